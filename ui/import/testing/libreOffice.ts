// Fixture workbooks written by a real client: LibreOffice Calc converts CSV text to .xlsx, and
// .xlsx to CSV in Windows-1250, as a Croatian office's Excel would save it.
import { execFile } from 'node:child_process';
import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';

const run = promisify(execFile);
// Separator ";", double quotes, UTF-8 (76), from line 1, Croatian locale (1050) so that dates
// become date cells, formulas not evaluated (so that "=1+2" stays the text it is).
const CSV_IN = 'CSV:59,34,76,1,,1050,false,true,false,false,false,false,false';
// The same, with dates left as the text they are (the Windows-1250 export would write them in
// LibreOffice's own short form, with two-digit years).
const CSV_IN_DATES_AS_TEXT = 'CSV:59,34,76,1,,1050,false,false,false,false,false,false,false';
// Separator ";", double quotes, Windows-1250 (33).
const CSV_OUT_1250 = 'csv:Text - txt - csv (StarCalc):59,34,33,1';

async function inFolder<T>(work: (folder: string) => Promise<T>): Promise<T> {
  const folder = await mkdtemp(join(tmpdir(), 'dovrika-import-'));
  try {
    return await work(folder);
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

async function convert(folder: string, input: string, args: string[]): Promise<Uint8Array> {
  const profile = pathToFileURL(join(folder, 'profile')).href;
  const out = join(folder, 'out');
  await run('soffice', [`-env:UserInstallation=${profile}`, '--headless', ...args, '--outdir', out, input], { timeout: 120_000 });
  const files = await readdir(out);
  if (files.length !== 1) throw new Error(`LibreOffice wrote ${files.length} files for ${input}`);
  return new Uint8Array(await readFile(join(out, files[0])));
}

/** The CSV text (";" separated, UTF-8) as LibreOffice Calc saves it as .xlsx. */
export function xlsxFromCsv(csv: string, options: { datesAsText?: boolean } = {}): Promise<Uint8Array> {
  return inFolder(async (folder) => {
    const input = join(folder, 'tablica.csv');
    await writeFile(input, csv, 'utf8');
    return convert(folder, input, [`--infilter=${options.datesAsText ? CSV_IN_DATES_AS_TEXT : CSV_IN}`, '--convert-to', 'xlsx']);
  });
}

/** The workbook's first sheet as LibreOffice Calc saves it as CSV in Windows-1250. */
export function windows1250CsvFromXlsx(xlsx: Uint8Array): Promise<Uint8Array> {
  return inFolder(async (folder) => {
    const input = join(folder, 'tablica.xlsx');
    await writeFile(input, xlsx);
    return convert(folder, input, ['--convert-to', CSV_OUT_1250]);
  });
}
