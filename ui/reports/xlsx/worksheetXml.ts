// Writes one planned sheet as its worksheet part. Texts go through the shared strings, never as formulas.
import { cellRef, columnName } from './cellRef';
import type { SharedStrings } from './sharedStrings';
import type { SheetPlan } from './sheetPlan';

const FROZEN_PANE =
  '<pane xSplit="2" ySplit="5" topLeftCell="C6" activePane="bottomRight" state="frozen"/>' +
  '<selection pane="topRight"/><selection pane="bottomLeft"/>' +
  '<selection pane="bottomRight" activeCell="C6" sqref="C6"/>';

export function worksheetXml(plan: SheetPlan, strings: SharedStrings, selected: boolean): string {
  const parts: string[] = [
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n',
    '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" ',
    'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">',
  ];
  const lastRow = plan.rows[plan.rows.length - 1]!.row;
  let lastColumn = 0;
  for (const row of plan.rows) for (const cell of row.cells) if (cell.column > lastColumn) lastColumn = cell.column;
  parts.push(`<dimension ref="A1:${columnName(lastColumn)}${lastRow}"/>`);
  const tab = selected ? ' tabSelected="1"' : '';
  parts.push(plan.frozen ? `<sheetViews><sheetView${tab} workbookViewId="0">${FROZEN_PANE}</sheetView></sheetViews>` : `<sheetViews><sheetView${tab} workbookViewId="0"/></sheetViews>`);
  parts.push('<sheetFormatPr defaultRowHeight="12.75"/>');
  if (plan.widths.length > 0) {
    parts.push('<cols>');
    plan.widths.forEach((width, index) => parts.push(`<col min="${index + 1}" max="${index + 1}" width="${width}" customWidth="1"/>`));
    parts.push('</cols>');
  }
  parts.push('<sheetData>');
  for (const row of plan.rows) {
    const height = row.height === undefined ? '' : ` ht="${row.height}" customHeight="1"`;
    let xml = `<row r="${row.row}"${height}>`;
    for (const cell of row.cells) {
      const style = cell.format === 0 ? '' : ` s="${cell.format}"`;
      const ref = cellRef(cell.column, row.row);
      xml +=
        typeof cell.value === 'number'
          ? `<c r="${ref}"${style}><v>${cell.value}</v></c>`
          : `<c r="${ref}"${style} t="s"><v>${strings.indexOf(cell.value)}</v></c>`;
    }
    parts.push(xml, '</row>');
  }
  parts.push('</sheetData>');
  parts.push(`<autoFilter ref="${plan.filter}"/>`);
  if (plan.merges.length > 0) {
    parts.push(`<mergeCells count="${plan.merges.length}">`);
    for (const merge of plan.merges) parts.push(`<mergeCell ref="${merge}"/>`);
    parts.push('</mergeCells>');
  }
  parts.push('<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>');
  parts.push('</worksheet>');
  return parts.join('');
}
