// Writes one planned sheet as its worksheet part. Texts go through the shared strings, never as formulas.
import { ByteWriter } from './byteWriter';
import { cellRef, columnName } from './cellRef';
import type { SharedStrings } from './sharedStrings';
import { dataFormat, type PlannedRow, type SheetPlan } from './sheetPlan';
import type { CellFormatIndex } from './styles';

const FROZEN_PANE =
  '<pane xSplit="2" ySplit="5" topLeftCell="C6" activePane="bottomRight" state="frozen"/>' +
  '<selection pane="topRight"/><selection pane="bottomLeft"/>' +
  '<selection pane="bottomRight" activeCell="C6" sqref="C6"/>';

const encoder = new TextEncoder();
const styleAttribute = (format: number) => (format === 0 ? '' : ` s="${format}"`);
// The opening of a cell that directly follows its left neighbour, per format: such a cell needs
// no reference, and leaving the ever-changing references out halves the time to compress the part.
const NUMBER_OPEN = Array.from({ length: 17 }, (_, format) => encoder.encode(`<c${styleAttribute(format)}><v>`));
const TEXT_OPEN = Array.from({ length: 17 }, (_, format) => encoder.encode(`<c${styleAttribute(format)} t="s"><v>`));
const CELL_CLOSE = encoder.encode('</v></c>');

function writeCell(out: ByteWriter, plan: SheetPlan, strings: SharedStrings, row: number, column: number, follows: boolean, value: string | number, format: CellFormatIndex): void {
  const text = typeof value === 'string';
  if (follows) out.bytes(text ? TEXT_OPEN[format]! : NUMBER_OPEN[format]!);
  else out.ascii(`<c r="${cellRef(column, row)}"${styleAttribute(format)}${text ? ' t="s"' : ''}><v>`);
  if (text) out.integer(strings.indexOf(value));
  else out.ascii(plan.numberText(value));
  out.bytes(CELL_CLOSE);
}

/** Whole numeric cells by format and value: payroll hours repeat, so most cells are one lookup and one copy. */
class CellBytes {
  private readonly known: Array<Map<number, Uint8Array>> = Array.from({ length: 17 }, () => new Map());
  private size = 0;

  constructor(private readonly plan: SheetPlan) {}

  number(format: CellFormatIndex, value: number): Uint8Array {
    const byValue = this.known[format]!;
    let bytes = byValue.get(value);
    if (bytes === undefined) {
      bytes = encoder.encode(`<c${styleAttribute(format)}><v>${this.plan.numberText(value)}</v></c>`);
      if (this.size < 1 << 16) {
        byValue.set(value, bytes);
        this.size += 1;
      }
    }
    return bytes;
  }
}

function writeRowOpen(out: ByteWriter, row: number, height: number | undefined): void {
  out.ascii(height === undefined ? `<row r="${row}">` : `<row r="${row}" ht="${height}" customHeight="1">`);
}

function writeHeadRow(out: ByteWriter, plan: SheetPlan, strings: SharedStrings, row: PlannedRow): void {
  writeRowOpen(out, row.row, row.height);
  let previous = -1;
  for (const cell of row.cells) {
    writeCell(out, plan, strings, row.row, cell.column, cell.column === previous + 1, cell.value, cell.format);
    previous = cell.column;
  }
  out.ascii('</row>');
}

function lastColumn(plan: SheetPlan): number {
  let last = 0;
  for (const row of plan.headRows) for (const cell of row.cells) if (cell.column > last) last = cell.column;
  for (const row of plan.dataRows) if (row.length - 1 > last) last = row.length - 1;
  return last;
}

/** The worksheet part; everything in it is ASCII because texts live in the shared strings. */
export function worksheetXml(plan: SheetPlan, strings: SharedStrings, selected: boolean): Uint8Array {
  const out = new ByteWriter(1 << 20);
  out.ascii(
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n' +
      '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" ' +
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">',
  );
  const lastRow = plan.firstDataRow - 1 + plan.dataRows.length;
  out.ascii(`<dimension ref="A1:${columnName(lastColumn(plan))}${lastRow}"/>`);
  const tab = selected ? ' tabSelected="1"' : '';
  out.ascii(
    plan.frozen
      ? `<sheetViews><sheetView${tab} workbookViewId="0">${FROZEN_PANE}</sheetView></sheetViews>`
      : `<sheetViews><sheetView${tab} workbookViewId="0"/></sheetViews>`,
  );
  out.ascii('<sheetFormatPr defaultRowHeight="12.75"/>');
  if (plan.widths.length > 0) {
    out.ascii('<cols>');
    plan.widths.forEach((width, index) => out.ascii(`<col min="${index + 1}" max="${index + 1}" width="${width}" customWidth="1"/>`));
    out.ascii('</cols>');
  }
  out.ascii('<sheetData>');
  for (const row of plan.headRows) writeHeadRow(out, plan, strings, row);
  const cells = new CellBytes(plan);
  plan.dataRows.forEach((values, index) => {
    const row = plan.firstDataRow + index;
    writeRowOpen(out, row, undefined);
    let follows = true;
    for (let column = 0; column < values.length; column += 1) {
      const value = values[column];
      if (value === undefined) {
        follows = false;
        continue;
      }
      const format = dataFormat(plan, column, value);
      if (follows && typeof value === 'number') out.bytes(cells.number(format, value));
      else writeCell(out, plan, strings, row, column, follows, value, format);
      follows = true;
    }
    out.ascii('</row>');
  });
  out.ascii('</sheetData>');
  out.ascii(`<autoFilter ref="${plan.filter}"/>`);
  if (plan.merges.length > 0) {
    out.ascii(`<mergeCells count="${plan.merges.length}">`);
    for (const merge of plan.merges) out.ascii(`<mergeCell ref="${merge}"/>`);
    out.ascii('</mergeCells>');
  }
  out.ascii('<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>');
  out.ascii('</worksheet>');
  return out.result();
}
