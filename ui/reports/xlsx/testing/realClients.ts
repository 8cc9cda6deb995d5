// Opens workbooks in real spreadsheet clients for tests: LibreOffice converts to CSV, openpyxl reads the layout.
import { execFile } from 'node:child_process';
import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { promisify } from 'node:util';

const run = promisify(execFile);
// Debian's interpreter, where python3-openpyxl is installed, whatever python3 is first on the PATH.
const PYTHON = '/usr/bin/python3';
const READ_BACK = fileURLToPath(new URL('./readBack.py', import.meta.url));
// UTF-8, comma separated, double-quoted texts, every sheet into its own file.
const CSV_FILTER = 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1';

async function inTemporaryFolder<T>(work: (folder: string) => Promise<T>): Promise<T> {
  const folder = await mkdtemp(join(tmpdir(), 'dovrika-xlsx-'));
  try {
    return await work(folder);
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

/** Parses LibreOffice's CSV output (RFC 4180 quoting). */
function parseCsv(text: string): string[][] {
  const rows: string[][] = [];
  let row: string[] = [];
  let field = '';
  let quoted = false;
  for (let at = 0; at < text.length; at += 1) {
    const character = text[at]!;
    if (quoted) {
      if (character === '"' && text[at + 1] === '"') {
        field += '"';
        at += 1;
      } else if (character === '"') quoted = false;
      else field += character;
    } else if (character === '"') quoted = true;
    else if (character === ',') {
      row.push(field);
      field = '';
    } else if (character === '\n' || character === '\r') {
      if (character === '\r' && text[at + 1] === '\n') at += 1;
      row.push(field);
      rows.push(row);
      row = [];
      field = '';
    } else field += character;
  }
  if (field !== '' || row.length > 0) rows.push([...row, field]);
  return rows;
}

/** Every sheet of the workbook as LibreOffice Calc converts it to CSV, keyed by sheet name. */
export async function convertWithLibreOffice(bytes: Uint8Array): Promise<Map<string, string[][]>> {
  return inTemporaryFolder(async (folder) => {
    const input = join(folder, 'book.xlsx');
    await writeFile(input, bytes);
    const profile = pathToFileURL(join(folder, 'profile')).href;
    await run('soffice', [`-env:UserInstallation=${profile}`, '--headless', '--convert-to', CSV_FILTER, '--outdir', join(folder, 'csv'), input], {
      timeout: 120_000,
    });
    const sheets = new Map<string, string[][]>();
    const files = await readdir(join(folder, 'csv'));
    if (files.length === 0) throw new Error('LibreOffice wrote no CSV file: it could not open the workbook');
    for (const file of files) {
      const name = file.replace(/^book-/, '').replace(/\.csv$/, '');
      sheets.set(name, parseCsv(await readFile(join(folder, 'csv', file), 'utf8')));
    }
    return sheets;
  });
}

interface ClientCell {
  value: string | number | null;
  type: string;
  bold: boolean;
  size: number;
  font: string;
  color: string | null;
  fill: string | null;
  leftBorder: string | null;
  horizontal: string | null;
  vertical: string | null;
  wrap: boolean;
}

interface ClientSheet {
  name: string;
  merges: string[];
  frozen: string | null;
  filter: string | null;
  widths: Record<string, number>;
  heights: Record<string, number>;
  cells: Record<string, ClientCell>;
}

export interface ClientWorkbook {
  title: string | null;
  creator: string | null;
  sheets: ClientSheet[];
}

/** The workbook as openpyxl reads it: names, merges, pane, filter, widths, heights and cell looks. */
export async function readWithOpenpyxl(bytes: Uint8Array): Promise<ClientWorkbook> {
  return inTemporaryFolder(async (folder) => {
    const input = join(folder, 'book.xlsx');
    await writeFile(input, bytes);
    const { stdout } = await run(PYTHON, [READ_BACK, input], { timeout: 60_000, maxBuffer: 256 * 1024 * 1024 });
    return JSON.parse(stdout) as ClientWorkbook;
  });
}
