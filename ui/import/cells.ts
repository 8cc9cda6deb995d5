// What the readers hand on: sheets of rows of cell values, exactly as stored; nothing is evaluated.
import type { IsoDate } from '../domain';
import { wellFormedText } from '../domain/register/wellFormed';

/** A number stored with a date format: the spreadsheet's own date. */
export interface SpreadsheetDate {
  date: IsoDate;
}

/** Text (also the cached text of a formula), a number, or a date; an empty cell is the empty text. */
export type Cell = string | number | SpreadsheetDate;

export interface SheetRow {
  /** The row's number in the spreadsheet, counted from 1. */
  number: number;
  cells: Cell[];
}

export interface Sheet {
  name: string;
  rows: SheetRow[];
}

export interface Workbook {
  fileName: string;
  sheets: Sheet[];
}

export type ReadResult = { ok: true; workbook: Workbook } | { ok: false; message: string };

export function isSpreadsheetDate(cell: Cell | undefined): cell is SpreadsheetDate {
  return typeof cell === 'object' && cell !== null;
}

/** The cell as the office sees it written: dates in the Croatian short form. */
export function cellText(cell: Cell | undefined): string {
  if (cell === undefined) return '';
  // A cut emoji in a cell would stop every later save.
  if (typeof cell === 'string') return wellFormedText(cell);
  if (typeof cell === 'number') return Number.isFinite(cell) ? String(cell).replace('.', ',') : '';
  const [y, m, d] = cell.date.split('-');
  return `${d}. ${m}. ${y}.`;
}

export function isBlankRow(row: SheetRow): boolean {
  return row.cells.every((cell) => typeof cell === 'string' && cell.trim() === '');
}
