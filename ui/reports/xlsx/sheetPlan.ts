// Lays a sheet out as the house grid: rows, cell formats, merges, filter, widths, pane.
import { cellRef, columnName } from './cellRef';
import { groupColumnFormats, groupLabelFormat, type GroupColumnFormats, type WrittenGroup } from './headerGroups';
import { resolveCell, resolveText } from './sheetText';
import { CellFormat, type CellFormatIndex } from './styles';
import type { CellValue, ReportSheet, SheetText } from './types';
import { dropForbiddenCharacters } from './xmlText';

/** A value as written: a text, a finite number, or nothing (no cell). */
type WrittenValue = string | number | undefined;

interface PlannedCell {
  column: number;
  value: string | number;
  format: CellFormatIndex;
}

/** Rows 1 to the heading row, every cell spelled out. */
export interface PlannedRow {
  row: number;
  height?: number;
  cells: PlannedCell[];
}

export interface SheetPlan {
  name: string;
  headRows: PlannedRow[];
  /** Data rows from `firstDataRow` on, value i in column i; their formats come from `dataFormat`. */
  dataRows: WrittenValue[][];
  firstDataRow: number;
  /** Group sheets only: the per-column formats of data cells. */
  columnFormats?: GroupColumnFormats;
  merges: string[];
  filter: string;
  widths: number[];
  frozen: boolean;
  /** The decimal form of a number, as the width rule and the worksheet both write it. */
  numberText: (value: number) => string;
}

const TITLE_HEIGHT = 22;
const SUBTITLE_HEIGHT = 17;
const GROUP_ROW_HEIGHT = 18;
const HEADING_HEIGHT = 20;
const MIN_WIDTH = 11;
const MAX_WIDTH = 38;
const CACHED_NUMBERS = 1 << 16;

function writtenText(text: SheetText): string {
  return dropForbiddenCharacters(resolveText(text));
}

function writtenValue(value: CellValue): WrittenValue {
  const resolved = resolveCell(value);
  if (typeof resolved === 'string') return dropForbiddenCharacters(resolved);
  // NaN and infinities have no spreadsheet form; they are written as absent values.
  return resolved === undefined || Number.isFinite(resolved) ? resolved : undefined;
}

// Hours and day counts repeat a lot; converting each distinct number once saves most of the work.
function numberTexts(): (value: number) => string {
  const known = new Map<number, string>();
  return (value) => {
    let text = known.get(value);
    if (text === undefined) {
      text = String(value);
      if (known.size < CACHED_NUMBERS) known.set(value, text);
    }
    return text;
  };
}

function rangeRef(fromColumn: number, fromRow: number, toColumn: number, toRow: number): string {
  return `${cellRef(fromColumn, fromRow)}:${cellRef(toColumn, toRow)}`;
}

/** Groups that lie inside the grid, with their labels as written; the rest cannot be laid out. */
function usableGroups(sheet: ReportSheet, columns: number): WrittenGroup[] {
  return (sheet.headerGroups ?? [])
    .filter(
      (group) =>
        Number.isInteger(group.start) && Number.isInteger(group.end) && group.start >= 0 && group.start <= group.end && group.start < columns,
    )
    .map((group) => ({ ...group, label: writtenText(group.label), end: Math.min(group.end, columns - 1) }));
}

/** The format of an existing data cell: none in plain sheets, banded and coloured in group sheets. */
export function dataFormat(plan: SheetPlan, column: number, value: string | number): CellFormatIndex {
  const formats = plan.columnFormats;
  if (!formats) return CellFormat.default;
  if (typeof value === 'string') return formats.text[column]!;
  return value === 0 ? formats.zeroNumber[column]! : formats.nonZeroNumber[column]!;
}

export function planSheet(sheet: ReportSheet, name: string): SheetPlan {
  const headers = sheet.headers.map(writtenText);
  const columns = Math.max(headers.length, 1);
  const groups = usableGroups(sheet, columns);
  const grouped = groups.length > 0;
  const headingRow = grouped ? 5 : 4;
  const headRows: PlannedRow[] = [
    { row: 1, height: TITLE_HEIGHT, cells: [{ column: 0, value: writtenText(sheet.title), format: CellFormat.title }] },
    {
      row: 2,
      height: SUBTITLE_HEIGHT,
      cells: [{ column: 0, value: sheet.subtitle === undefined ? '' : writtenText(sheet.subtitle), format: CellFormat.subtitle }],
    },
  ];
  // A merge of one cell is reported as damaged content by Excel.
  const merges = columns > 1 ? [rangeRef(0, 1, columns - 1, 1), rangeRef(0, 2, columns - 1, 2)] : [];

  const dataRows = sheet.rows.map((row) => row.map(writtenValue));
  let widest = columns;
  for (const row of dataRows) if (row.length > widest) widest = row.length;
  const columnFormats = grouped ? groupColumnFormats(groups, widest) : undefined;

  if (grouped) {
    const groupCells: PlannedCell[] = [];
    for (let column = 0; column < columns; column += 1) groupCells.push({ column, value: '', format: CellFormat.default });
    // Excel reports one-cell and overlapping merges as damaged content; such groups keep their label unmerged.
    const merged: boolean[] = [];
    for (const group of groups) {
      groupCells[group.start] = { column: group.start, value: group.label, format: groupLabelFormat(group) };
      let free = group.end > group.start;
      for (let column = group.start; free && column <= group.end; column += 1) free = !merged[column];
      if (!free) continue;
      for (let column = group.start; column <= group.end; column += 1) merged[column] = true;
      merges.push(rangeRef(group.start, 4, group.end, 4));
    }
    headRows.push({ row: 4, height: GROUP_ROW_HEIGHT, cells: groupCells });
  }
  headRows.push({
    row: headingRow,
    height: HEADING_HEIGHT,
    cells: headers.map((value, column) => ({ column, value, format: columnFormats ? columnFormats.heading[column]! : CellFormat.plainHeading })),
  });

  const numberText = numberTexts();
  const longest = headers.map((heading) => heading.length);
  for (const row of dataRows) {
    const measured = Math.min(row.length, longest.length);
    for (let column = 0; column < measured; column += 1) {
      const value = row[column];
      if (value === undefined) continue;
      const length = typeof value === 'number' ? numberText(value).length : value.length;
      if (length > longest[column]!) longest[column] = length;
    }
  }

  return {
    name,
    headRows,
    dataRows,
    firstDataRow: headingRow + 1,
    columnFormats,
    merges,
    filter: `A${headingRow}:${columnName(columns - 1)}${headingRow + dataRows.length}`,
    widths: longest.map((length) => Math.min(MAX_WIDTH, Math.max(MIN_WIDTH, length + 2))),
    frozen: grouped,
    numberText,
  };
}

/** Every row of the plan with its cells spelled out (for reading the grid, not for writing it). */
export function plannedRows(plan: SheetPlan): PlannedRow[] {
  const data = plan.dataRows.map((values, index) => {
    const cells: PlannedCell[] = [];
    values.forEach((value, column) => {
      if (value !== undefined) cells.push({ column, value, format: dataFormat(plan, column, value) });
    });
    return { row: plan.firstDataRow + index, cells };
  });
  return [...plan.headRows, ...data];
}
