// Renders a printed document: the page of the preview and of the print. The office's data is
// marked so that translation passes it by; React escapes every text, none is read as markup.
import { Fragment, memo, useDeferredValue, useMemo, type ReactNode } from 'react';
import { EMPTY_TABLE_TEXT, SIGNATURE_LABELS, type DocumentBlock, type Inline, type PrintedDocument, type TableCell } from '../printedDocument';
import { isDataText, type ReportText } from '../text';
import { chunksOf, columnShares, FIRST_CHUNKS, ROWS_PER_CHUNK } from './tableLayout';

function Text({ text }: { text: ReportText }) {
  if (typeof text === 'string') return <>{text}</>;
  if (isDataText(text)) return text.data === '' ? null : <span data-no-translate="">{text.data}</span>;
  return (
    <>
      {(text as readonly ReportText[]).map((piece, index) => (
        <Text key={index} text={piece} />
      ))}
    </>
  );
}

function Parts({ parts }: { parts: readonly Inline[] }) {
  return (
    <>
      {parts.map((part, index) =>
        typeof part === 'object' && part !== null && 'bold' in part ? (
          <strong key={index}>
            <Text text={part.bold} />
          </strong>
        ) : (
          <Text key={index} text={part as ReportText} />
        ),
      )}
    </>
  );
}

/** Dates, codes and other short texts keep to one line. */
const SHORT_TEXT = 13;

function Cell({ cell }: { cell: TableCell }) {
  if (typeof cell === 'number') return <td className="report-table__number">{String(cell)}</td>;
  // A cell of data alone carries the mark itself: one element less for each of thousands of cells.
  if (isDataText(cell)) {
    return (
      <td data-no-translate="" className={cell.data.length <= SHORT_TEXT ? 'report-table__short' : undefined}>
        {cell.data}
      </td>
    );
  }
  return (
    <td>
      <Text text={cell} />
    </td>
  );
}

const Rows = memo(function Rows({ rows }: { rows: readonly (readonly TableCell[])[] }) {
  return (
    <>
      {rows.map((row, index) => (
        <tr key={index}>
          {row.map((cell, column) => (
            <Cell key={column} cell={cell} />
          ))}
        </tr>
      ))}
    </>
  );
});

interface TableProps {
  headers: readonly string[];
  rows: readonly (readonly TableCell[])[];
  compact?: boolean;
  /** While printing, one whole table: its headings repeat on every page. */
  whole: boolean;
}

function Table({ headers, rows, compact, whole }: TableProps) {
  const className = `report-table${compact ? ' report-table--compact' : ''}`;
  const head = (
    <thead>
      <tr>
        {headers.map((header) => (
          <th key={header}>{header}</th>
        ))}
      </tr>
    </thead>
  );
  if (rows.length === 0) {
    return (
      <table className={className}>
        {head}
        <tbody>
          <tr>
            <td className="report-table__empty" colSpan={headers.length}>
              {EMPTY_TABLE_TEXT}
            </td>
          </tr>
        </tbody>
      </table>
    );
  }
  if (whole || rows.length <= ROWS_PER_CHUNK) {
    return (
      <table className={className}>
        {head}
        <tbody>
          <Rows rows={rows} />
        </tbody>
      </table>
    );
  }
  return <ChunkedTable className={className} head={head} headers={headers} rows={rows} />;
}

function ChunkedTable({ className, head, headers, rows }: { className: string; head: ReactNode; headers: readonly string[]; rows: readonly (readonly TableCell[])[] }) {
  const chunks = useMemo(() => chunksOf(rows), [rows]);
  const shares = useMemo(() => columnShares(headers, rows, className.includes('compact')), [headers, rows, className]);
  // The first chunks paint at once; the rest follow in a render that does not hold up the paint.
  const shown = useDeferredValue(chunks.length, Math.min(FIRST_CHUNKS, chunks.length));
  // Chunks of one fixed column layout line up as one table; unseen chunks cost no layout.
  const columns = (
    <colgroup>
      {shares.map((share, index) => (
        <col key={index} style={{ width: `${share}%` }} />
      ))}
    </colgroup>
  );
  return (
    <div className="report-table-chunks">
      {chunks.slice(0, shown).map((chunk, index) => (
        <div key={index} className="report-table-chunk">
          <table className={`${className} report-table--fixed`}>
            {columns}
            {index === 0 && head}
            <tbody>
              <Rows rows={chunk} />
            </tbody>
          </table>
        </div>
      ))}
    </div>
  );
}

function Block({ block, whole }: { block: DocumentBlock; whole: boolean }) {
  switch (block.kind) {
    case 'label':
      return <p className="report-doc__label"><Text text={block.text} /></p>;
    case 'heading':
      return <h2 className="report-doc__heading"><Text text={block.text} /></h2>;
    case 'subtitle':
      return <p className="report-doc__subtitle"><Text text={block.text} /></p>;
    case 'section':
      return <h3 className="report-doc__section">{block.title}</h3>;
    case 'info':
      return (
        <dl className="report-doc__info">
          {block.pairs.map(([label, value]) => (
            <div key={label} className="report-doc__info-item">
              <dt>{label}</dt>
              <dd><Text text={value} /></dd>
            </div>
          ))}
        </dl>
      );
    case 'summary':
      return (
        <dl className="report-doc__summary">
          {block.figures.map(([label, value]) => (
            <div key={label} className="report-doc__figure">
              <dt>{label}</dt>
              <dd>{String(value)}</dd>
            </div>
          ))}
        </dl>
      );
    case 'paragraph':
      return <p className="report-doc__paragraph"><Parts parts={block.parts} /></p>;
    case 'note':
      return <p className="report-doc__note"><Parts parts={block.parts} /></p>;
    case 'total':
      return <p className="report-doc__total"><Parts parts={block.parts} /></p>;
    case 'table':
      return <Table headers={block.headers} rows={block.rows} compact={block.compact} whole={whole} />;
    case 'lines':
      return (
        <div className="report-doc__lines">
          {block.lines.map(([label, value], index) => (
            <p key={index}>
              <span className="report-doc__line-label"><Text text={label} /></span> <Text text={value} />
            </p>
          ))}
        </div>
      );
    case 'reason':
      return (
        <div className="report-doc__reason">
          <p className="report-doc__line-label"><Text text={block.label} /></p>
          <p className="report-doc__reason-text"><Text text={block.text} /></p>
        </div>
      );
    case 'signature':
      return (
        <div className="report-doc__signatures">
          {SIGNATURE_LABELS[block.variant].map((label) => (
            <div key={label} className="report-doc__signature">
              <span className="report-doc__signature-line" />
              <span>{label}</span>
            </div>
          ))}
        </div>
      );
  }
}

export const PrintedDocumentView = memo(function PrintedDocumentView({ document, printing = false }: { document: PrintedDocument; printing?: boolean }) {
  const { header } = document;
  return (
    <article className="report-doc">
      <header className="report-doc__header">
        <div className="report-doc__company">
          <strong data-no-translate="">{header.companyName}</strong>
          {header.otherCompanyLines.map((line, index) => (
            <span key={index} data-no-translate="">
              {line}
            </span>
          ))}
        </div>
        <div className="report-doc__meta">
          <strong>{header.title}</strong>
          <span>
            {'Izrađeno '}
            <span data-no-translate="">{header.createdOn}</span>
          </span>
        </div>
      </header>
      {document.blocks.map((block, index) => (
        <Fragment key={index}>
          <Block block={block} whole={printing} />
        </Fragment>
      ))}
    </article>
  );
});
