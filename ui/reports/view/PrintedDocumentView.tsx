// Renders a printed document: the page of the preview and of the print. The office's data is
// marked so that translation passes it by; React escapes every text, none is read as markup.
import { Fragment, memo } from 'react';
import { EMPTY_TABLE_TEXT, SIGNATURE_LABELS, type DocumentBlock, type Inline, type PrintedDocument, type TableCell } from '../printedDocument';
import { isDataText, type ReportText } from '../text';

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

function Cell({ cell }: { cell: TableCell }) {
  return typeof cell === 'number' ? <td className="report-table__number">{String(cell)}</td> : <td><Text text={cell} /></td>;
}

function Table({ headers, rows, compact }: { headers: readonly string[]; rows: readonly (readonly TableCell[])[]; compact?: boolean }) {
  return (
    <table className={`report-table${compact ? ' report-table--compact' : ''}`}>
      <thead>
        <tr>
          {headers.map((header) => (
            <th key={header}>{header}</th>
          ))}
        </tr>
      </thead>
      <tbody>
        {rows.length === 0 ? (
          <tr>
            <td className="report-table__empty" colSpan={headers.length}>
              {EMPTY_TABLE_TEXT}
            </td>
          </tr>
        ) : (
          rows.map((row, index) => (
            <tr key={index}>
              {row.map((cell, column) => (
                <Cell key={column} cell={cell} />
              ))}
            </tr>
          ))
        )}
      </tbody>
    </table>
  );
}

function Block({ block }: { block: DocumentBlock }) {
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
      return <Table headers={block.headers} rows={block.rows} compact={block.compact} />;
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

export const PrintedDocumentView = memo(function PrintedDocumentView({ document }: { document: PrintedDocument }) {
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
          <Block block={block} />
        </Fragment>
      ))}
    </article>
  );
});
