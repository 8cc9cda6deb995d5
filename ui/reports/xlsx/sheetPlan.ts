// Lays a sheet out as the house grid: rows, cells with their formats, merges, filter, widths, pane.
import { cellRef, columnName } from './cellRef';
import { groupColumnFormats, groupLabelFormat, type WrittenGroup } from './headerGroups';
import { resolveCell, resolveText } from './sheetText';
import { CellFormat, type CellFormatIndex } from './styles';
import type { ReportSheet } from './types';
import { dropForbiddenCharacters } from './xmlText';

export interface PlannedCell {
  column: number;
  value: string | number;
  format: CellFormatIndex;
}

export interface PlannedRow {
  row: number;
  height?: number;
  cells: PlannedCell[];
}

export interface SheetPlan {
  name: string;
  rows: PlannedRow[];
  merges: string[];
  filter: string;
  widths: number[];
  frozen: boolean;
}

const TITLE_HEIGHT = 22;
const SUBTITLE_HEIGHT = 17;
const GROUP_ROW_HEIGHT = 18;
const HEADING_HEIGHT = 20;
const MIN_WIDTH = 11;
const MAX_WIDTH = 38;

function writtenText(text: Parameters<typeof resolveText>[0]): string {
  return dropForbiddenCharacters(resolveText(text));
}

function writtenValue(value: Parameters<typeof resolveCell>[0]): string | number | undefined {
  const resolved = resolveCell(value);
  if (typeof resolved === 'string') return dropForbiddenCharacters(resolved);
  // NaN and infinities have no spreadsheet form; they are written as absent values.
  return resolved === undefined || Number.isFinite(resolved) ? resolved : undefined;
}

function rangeRef(fromColumn: number, fromRow: number, toColumn: number, toRow: number): string {
  return `${cellRef(fromColumn, fromRow)}:${cellRef(toColumn, toRow)}`;
}

/** Groups that lie inside the grid, with their labels as written; the rest cannot be laid out. */
function usableGroups(sheet: ReportSheet, columns: number): WrittenGroup[] {
  return (sheet.headerGroups ?? [])
    .filter((group) => Number.isInteger(group.start) && Number.isInteger(group.end) && group.start >= 0 && group.start <= group.end && group.start < columns)
    .map((group) => ({ ...group, label: writtenText(group.label), end: Math.min(group.end, columns - 1) }));
}

export function planSheet(sheet: ReportSheet, name: string): SheetPlan {
  const headers = sheet.headers.map(writtenText);
  const columns = Math.max(headers.length, 1);
  const groups = usableGroups(sheet, columns);
  const grouped = groups.length > 0;
  const headingRow = grouped ? 5 : 4;
  const rows: PlannedRow[] = [
    { row: 1, height: TITLE_HEIGHT, cells: [{ column: 0, value: writtenText(sheet.title), format: CellFormat.title }] },
    {
      row: 2,
      height: SUBTITLE_HEIGHT,
      cells: [{ column: 0, value: sheet.subtitle === undefined ? '' : writtenText(sheet.subtitle), format: CellFormat.subtitle }],
    },
  ];
  // A merge of one cell is reported as damaged content by Excel.
  const merges = columns > 1 ? [rangeRef(0, 1, columns - 1, 1), rangeRef(0, 2, columns - 1, 2)] : [];

  const data = sheet.rows.map((row) => row.map(writtenValue));
  let widest = columns;
  for (const row of data) if (row.length > widest) widest = row.length;
  const formats = grouped ? groupColumnFormats(groups, widest) : undefined;

  if (grouped) {
    const groupCells: PlannedCell[] = [];
    for (let column = 0; column < columns; column += 1) groupCells.push({ column, value: '', format: CellFormat.default });
    for (const group of groups) {
      groupCells[group.start] = { column: group.start, value: group.label, format: groupLabelFormat(group) };
      if (group.end > group.start) merges.push(rangeRef(group.start, 4, group.end, 4));
    }
    rows.push({ row: 4, height: GROUP_ROW_HEIGHT, cells: groupCells });
  }
  rows.push({
    row: headingRow,
    height: HEADING_HEIGHT,
    cells: headers.map((value, column) => ({ column, value, format: formats ? formats.heading[column]! : CellFormat.plainHeading })),
  });

  const longest = headers.map((heading) => heading.length);
  data.forEach((values, index) => {
    const cells: PlannedCell[] = [];
    for (let column = 0; column < values.length; column += 1) {
      const value = values[column];
      if (value === undefined) continue;
      const text = typeof value === 'number' ? String(value) : value;
      if (column < longest.length && text.length > longest[column]!) longest[column] = text.length;
      let format: CellFormatIndex = CellFormat.default;
      if (formats) {
        format = typeof value === 'string' ? formats.text[column]! : value === 0 ? formats.zeroNumber[column]! : formats.nonZeroNumber[column]!;
      }
      cells.push({ column, value, format });
    }
    rows.push({ row: headingRow + 1 + index, cells });
  });

  return {
    name,
    rows,
    merges,
    filter: `A${headingRow}:${columnName(columns - 1)}${headingRow + data.length}`,
    widths: longest.map((length) => Math.min(MAX_WIDTH, Math.max(MIN_WIDTH, length + 2))),
    frozen: grouped,
  };
}
