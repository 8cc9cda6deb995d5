// Readers of the workbook's parts: relationships, the sheet list, number formats, shared strings
// and the cells of one worksheet. Formulas are never evaluated: a formula cell gives its cached value.
import { dayNumber, isoFromDayNumber } from '../domain/calendar/dates';
import type { Cell, SheetRow } from './cells';
import { MOST_CELL_CHARACTERS, MOST_COLUMNS } from './limits';
import { ReadRefusal, TOO_MANY_ROWS } from './messages';
import type { XmlHandlers } from './xmlStream';

/** The attribute whose name is `name` or ends in `:name`, as relationship ids are written with any prefix. */
function attribute(attributes: Readonly<Record<string, string>>, name: string): string | undefined {
  if (name in attributes) return attributes[name];
  for (const key of Object.keys(attributes)) if (key.endsWith(`:${name}`)) return attributes[key];
  return undefined;
}

export interface Relationship {
  id: string;
  type: string;
  target: string;
}

export function relationshipsReader(into: Relationship[]): XmlHandlers {
  return {
    open(name, a) {
      if (name === 'Relationship' && a.Target) into.push({ id: a.Id ?? '', type: a.Type ?? '', target: a.Target });
    },
    text() {},
    close() {},
  };
}

/** A relationship's target as a package path, relative to the part that holds the relationships. */
export function resolvePartPath(base: string, target: string): string {
  if (target.startsWith('/')) return target.slice(1);
  const parts = base.split('/').slice(0, -1);
  for (const piece of target.split('/')) {
    if (piece === '..') parts.pop();
    else if (piece !== '.' && piece !== '') parts.push(piece);
  }
  return parts.join('/');
}

export interface SheetReference {
  name: string;
  relationshipId: string;
}

export interface WorkbookInfo {
  sheets: SheetReference[];
  date1904: boolean;
}

export function workbookReader(into: WorkbookInfo): XmlHandlers {
  return {
    open(name, a) {
      if (name === 'workbookPr') into.date1904 = a.date1904 === '1' || a.date1904 === 'true';
      // Hidden sheets hold the workbook's helpers, not the office's lists.
      if (name === 'sheet' && a.state !== 'hidden' && a.state !== 'veryHidden') {
        into.sheets.push({ name: a.name ?? '', relationshipId: attribute(a, 'id') ?? '' });
      }
    },
    text() {},
    close() {},
  };
}

// Built-in number formats that show a date (ECMA-376 18.8.30, with the East Asian ones).
const DATE_FORMAT_IDS = new Set([14, 15, 16, 17, 18, 19, 20, 21, 22, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 45, 46, 47, 50, 51, 52, 53, 54, 55, 56, 57, 58]);

/** Whether a custom format code shows a date: day or year parts outside quoted text and brackets. */
export function isDateFormatCode(code: string): boolean {
  const bare = code.replace(/"[^"]*"/g, '').replace(/\\./g, '').replace(/\[[^\]]*\]/g, '');
  if (/[dy]/i.test(bare)) return true;
  return /m/i.test(bare) && !/[hs]/i.test(bare) && !/[0#?]/.test(bare);
}

/** For each cell format index: whether its number format is a date. */
export function stylesReader(into: boolean[]): XmlHandlers {
  const customDates = new Map<number, boolean>();
  let inCellFormats = false;
  return {
    open(name, a) {
      if (name === 'numFmt') customDates.set(Number(a.numFmtId), isDateFormatCode(a.formatCode ?? ''));
      else if (name === 'cellXfs') inCellFormats = true;
      else if (name === 'xf' && inCellFormats) {
        const id = Number(a.numFmtId ?? 0);
        into.push(customDates.get(id) ?? DATE_FORMAT_IDS.has(id));
      }
    },
    text() {},
    close(name) {
      if (name === 'cellXfs') inCellFormats = false;
    },
  };
}

function capped(text: string): string {
  return text.length > MOST_CELL_CHARACTERS ? text.slice(0, MOST_CELL_CHARACTERS) : text;
}

/** The shared strings, each the text of its runs; phonetic guides are not part of the text. */
export function sharedStringsReader(into: string[]): XmlHandlers {
  let current: string[] | null = null;
  let inText = false;
  let phonetic = 0;
  return {
    open(name) {
      if (name === 'si') current = [];
      else if (name === 'rPh') phonetic += 1;
      else if (name === 't' && current && phonetic === 0) inText = true;
    },
    text(text) {
      if (inText && current) current.push(text);
    },
    close(name) {
      if (name === 't') inText = false;
      else if (name === 'rPh') phonetic -= 1;
      else if (name === 'si' && current) {
        into.push(capped(current.join('')));
        current = null;
      }
    },
  };
}

/** A spreadsheet serial day as a calendar date; Excel's 1900 system counts a 29 February 1900 that never was. */
export function serialDate(serial: number, date1904: boolean): string | undefined {
  if (!Number.isFinite(serial) || serial < 0 || serial > 2958465) return undefined;
  const whole = Math.floor(serial);
  if (date1904) return isoFromDayNumber(dayNumber(1904, 1, 1) + whole);
  if (whole === 0) return undefined;
  return isoFromDayNumber(dayNumber(1899, 12, whole < 60 ? 31 : 30) + whole);
}

function columnIndex(reference: string | undefined): number | undefined {
  if (!reference) return undefined;
  let index = 0;
  let i = 0;
  for (; i < reference.length; i += 1) {
    const code = reference.charCodeAt(i);
    if (code >= 65 && code <= 90) index = index * 26 + (code - 64);
    else if (code >= 97 && code <= 122) index = index * 26 + (code - 96);
    else break;
  }
  return i === 0 ? undefined : index - 1;
}

export interface SheetContext {
  sharedStrings: readonly string[];
  dateStyles: readonly boolean[];
  date1904: boolean;
  /** Rows still allowed, shared by all sheets of the file. */
  rowBudget: { left: number };
}

const ISO_DATE = /^(\d{4}-\d{2}-\d{2})(T|$)/;

/** The rows of one worksheet, each with its cells from column A on (gaps as empty text). */
export function worksheetReader(into: SheetRow[], context: SheetContext): XmlHandlers {
  let rowNumber = 0;
  let cells: Cell[] | null = null;
  let column = -1;
  let type = '';
  let style = 0;
  let value: string[] | null = null;
  let inline: string[] | null = null;
  let reading: 'v' | 't' | null = null;
  let phonetic = 0;

  const finishCell = () => {
    if (!cells || column < 0 || column >= MOST_COLUMNS) return;
    const raw = value?.join('') ?? '';
    let cell: Cell | undefined;
    if (type === 'inlineStr') cell = inline?.join('') ?? raw;
    else if (raw === '') cell = undefined;
    else if (type === 's') cell = context.sharedStrings[Number(raw)] ?? '';
    else if (type === 'str' || type === 'e') cell = raw;
    else if (type === 'b') cell = raw === '1' ? 'TRUE' : 'FALSE';
    else if (type === 'd') {
      const iso = ISO_DATE.exec(raw);
      cell = iso ? { date: iso[1] } : raw;
    } else {
      const n = Number(raw);
      if (!Number.isFinite(n)) cell = raw;
      else if (context.dateStyles[style]) {
        const date = serialDate(n, context.date1904);
        cell = date ? { date } : n;
      } else cell = n;
    }
    if (cell === undefined) return;
    while (cells.length < column) cells.push('');
    cells[column] = typeof cell === 'string' ? capped(cell) : cell;
  };

  return {
    open(name, a) {
      if (name === 'row') {
        const stated = Number(a.r);
        rowNumber = Number.isInteger(stated) && stated > 0 ? stated : rowNumber + 1;
        cells = [];
        column = -1;
      } else if (name === 'c' && cells) {
        column = columnIndex(a.r) ?? column + 1;
        type = a.t ?? 'n';
        style = Number(a.s ?? 0) || 0;
        value = null;
        inline = null;
      } else if (name === 'v') {
        value = [];
        reading = 'v';
      } else if (name === 'is') inline = [];
      else if (name === 'rPh') phonetic += 1;
      else if (name === 't' && inline && phonetic === 0) reading = 't';
    },
    text(text) {
      if (reading === 'v') value?.push(text);
      else if (reading === 't') inline?.push(text);
    },
    close(name) {
      if (name === 'v' || name === 't') reading = null;
      else if (name === 'rPh') phonetic -= 1;
      else if (name === 'c') finishCell();
      else if (name === 'row' && cells) {
        if (cells.length > 0) {
          context.rowBudget.left -= 1;
          if (context.rowBudget.left < 0) throw new ReadRefusal(TOO_MANY_ROWS);
          into.push({ number: rowNumber, cells });
        }
        cells = null;
      }
    },
  };
}
