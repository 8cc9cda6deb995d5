// A CSV file as one sheet of text cells. Its encoding is told apart by the content (a byte-order
// mark, valid UTF-8, or else Windows-1250, which Croatian Excel writes), its separator by the rows.
import Papa from 'papaparse';
import type { Sheet, SheetRow } from './cells';
import { MOST_CELL_CHARACTERS, MOST_COLUMNS, MOST_ROWS } from './limits';
import { ReadRefusal, TOO_MANY_ROWS, UNKNOWN_ENCODING } from './messages';

// Control characters other than tab, line feed and carriage return never stand in a table's text;
// C1 controls are what Windows-1250 makes of bytes it does not define.
// eslint-disable-next-line no-control-regex -- control characters are what this looks for
const IMPLAUSIBLE = /[\u0000-\u0008\u000b\u000c\u000e-\u001f\u007f-\u009f\ufffd]/;

export type CsvEncoding = 'utf-8' | 'utf-16le' | 'utf-16be' | 'windows-1250';

export function detectEncoding(bytes: Uint8Array): { encoding: CsvEncoding; skip: number } {
  if (bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf) return { encoding: 'utf-8', skip: 3 };
  if (bytes[0] === 0xff && bytes[1] === 0xfe) return { encoding: 'utf-16le', skip: 2 };
  if (bytes[0] === 0xfe && bytes[1] === 0xff) return { encoding: 'utf-16be', skip: 2 };
  try {
    new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    return { encoding: 'utf-8', skip: 0 };
  } catch {
    return { encoding: 'windows-1250', skip: 0 };
  }
}

/** The file's text, or a refusal when it decodes to something no table holds. */
export function decodeCsv(bytes: Uint8Array): string {
  const { encoding, skip } = detectEncoding(bytes);
  const text = new TextDecoder(encoding).decode(bytes.subarray(skip));
  if (IMPLAUSIBLE.test(text)) throw new ReadRefusal(UNKNOWN_ENCODING);
  return text;
}

const SEPARATORS = [';', ',', '\t'] as const;

/** The separator that splits the first lines into the most equal, widest rows; Excel's "sep=" line decides first. */
export function detectSeparator(text: string): string {
  const hint = /^sep=(.)\r?\n/i.exec(text);
  if (hint) return hint[1];
  const sample = text.slice(0, 64 * 1024);
  let best: string = SEPARATORS[0];
  let bestScore = -1;
  for (const separator of SEPARATORS) {
    const rows = Papa.parse<string[]>(sample, { delimiter: separator, preview: 20, skipEmptyLines: true }).data;
    if (rows.length === 0) continue;
    const widths = rows.map((r) => r.length);
    const first = widths[0];
    const steady = widths.filter((w) => w === first).length / widths.length;
    const score = first > 1 ? first * steady : 0;
    if (score > bestScore) {
      best = separator;
      bestScore = score;
    }
  }
  return best;
}

export function readCsv(bytes: Uint8Array, name: string): Sheet {
  let text = decodeCsv(bytes);
  const separator = detectSeparator(text);
  // Excel's separator line is no row of the table, but it still counts in the row numbers.
  const hinted = /^sep=.\r?\n/i.test(text);
  if (hinted) text = text.replace(/^sep=.\r?\n/i, '');
  const parsed = Papa.parse<string[]>(text, { delimiter: separator, skipEmptyLines: false });
  if (parsed.data.length > MOST_ROWS) throw new ReadRefusal(TOO_MANY_ROWS);
  const rows: SheetRow[] = [];
  parsed.data.forEach((cells, i) => {
    if (cells.length === 1 && cells[0] === '') return;
    rows.push({
      number: i + 1 + (hinted ? 1 : 0),
      cells: cells.slice(0, MOST_COLUMNS).map((cell) => (cell.length > MOST_CELL_CHARACTERS ? cell.slice(0, MOST_CELL_CHARACTERS) : cell)),
    });
  });
  return { name, rows };
}
