// Building a 10 000-row × 26-column grouped workbook: our writer against exceljs with the same cells and styles.
import ExcelJS from 'exceljs';
import { performance } from 'node:perf_hooks';
import { buildWorkbook } from '../ui/reports/xlsx/buildWorkbook';
import { plannedRows, planSheet } from '../ui/reports/xlsx/sheetPlan';
import type { CellValue, HeaderGroup, ReportSheet } from '../ui/reports/xlsx/types';
import { launchBrowser } from '../e2e/support/browser';
import { writerScript } from '../e2e/support/writerModule';
import { PAGE_NAME_HELPER, median, runBenchmark } from './measure';

const ROWS = 10_000;
const RUNS = 5;
const WORK_COLUMNS = 10;
const ABSENCE_COLUMNS = 13;

const surnames = ['Horvat', 'Kovačević', 'Babić', 'Marić', 'Jurić', 'Novak', 'Knežević', 'Vuković', 'Šarić', 'Ćosić'];
const names = ['Ivana', 'Marko', 'Ana', 'Luka', 'Petra', 'Josip', 'Maja', 'Tomislav', 'Marija', 'Krešimir'];

// The payroll layout: name and OIB, work hours, absence hours, total.
function payrollSheet(realistic: boolean): ReportSheet {
  const headers = ['Radnik', 'OIB'];
  for (let i = 0; i < WORK_COLUMNS; i += 1) headers.push(`Rad ${i + 1}`);
  for (let i = 0; i < ABSENCE_COLUMNS; i += 1) headers.push(`Izostanak ${i + 1}`);
  headers.push('Ukupno');
  const headerGroups: HeaderGroup[] = [
    { label: 'Radnik', start: 0, end: 1, kind: 'identity' },
    { label: 'Evidencija sati', start: 2, end: 1 + WORK_COLUMNS, kind: 'work' },
    { label: 'Izostanci', start: 2 + WORK_COLUMNS, end: 1 + WORK_COLUMNS + ABSENCE_COLUMNS, kind: 'absence' },
    { label: 'Ukupno', start: headers.length - 1, end: headers.length - 1, kind: 'total' },
  ];
  let seed = 7;
  const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
  const pick = <T,>(values: readonly T[]) => values[Math.floor(random() * values.length)]!;
  const rows: CellValue[][] = [];
  for (let r = 0; r < ROWS; r += 1) {
    const row: CellValue[] = [`${surnames[r % 10]} ${names[Math.floor(r / 10) % 10]} ${r}`, String(10_000_000_000 + r * 7)];
    let total = 0;
    for (let c = 0; c < WORK_COLUMNS + ABSENCE_COLUMNS; c += 1) {
      let hours = 0;
      if (realistic) {
        // A month of payroll: regular hours, some overtime or night work in halves, absences in whole days.
        if (c === 0) hours = pick([136, 144, 152, 160, 168, 176]);
        else if (random() < 0.3) hours = c < WORK_COLUMNS ? pick([0.5, 1, 1.5, 2, 4, 6, 7.5, 8, 12, 16]) : 8 * (1 + Math.floor(random() * 5));
      } else if (random() >= 0.6) hours = Math.round(random() * 1760) / 10;
      total += hours;
      row.push(hours);
    }
    row.push(Math.round(total * 10) / 10);
    rows.push(row);
  }
  return { name: 'Obračun plaće', title: 'Izvoz za obračun plaće — siječanj 2026.', subtitle: 'Kontrola d.o.o. · OIB 12345678903', headers, rows, headerGroups };
}

// Our stylesheet's formats in exceljs terms.
const arial = (extra: Partial<ExcelJS.Font> = {}): Partial<ExcelJS.Font> => ({ name: 'Arial', family: 2, size: 10, ...extra });
const solid = (argb: string): ExcelJS.Fill => ({ type: 'pattern', pattern: 'solid', fgColor: { argb }, bgColor: { indexed: 64 } as Partial<ExcelJS.Color> });
const thin = { style: 'thin' as const, color: { argb: 'FFB7CADC' } };
const framed: Partial<ExcelJS.Borders> = { left: thin, right: thin, top: thin, bottom: thin };
const absenceEdge: Partial<ExcelJS.Borders> = { left: { style: 'medium', color: { argb: 'FFBA6258' } } };
const centre = (wrapText?: boolean): Partial<ExcelJS.Alignment> => ({ horizontal: 'center', vertical: 'middle', wrapText });
const white = arial({ bold: true, color: { argb: 'FFFFFFFF' } });
const green = arial({ bold: true, color: { argb: 'FF245C35' } });
const red = arial({ bold: true, color: { argb: 'FF8B3028' } });
const formats: Array<Partial<ExcelJS.Style>> = [
  { font: arial() },
  { font: arial({ bold: true, size: 14, color: { argb: 'FF173F68' } }), alignment: { vertical: 'middle' } },
  { font: arial({ color: { argb: 'FF5B6F84' } }) },
  { font: white, fill: solid('FF1F5F99'), border: framed, alignment: centre(true) },
  { font: white, fill: solid('FF1F5F99'), border: framed, alignment: centre() },
  { font: green, fill: solid('FFDFF3E5'), border: framed, alignment: centre() },
  { font: red, fill: solid('FFFDE5E2'), border: framed, alignment: centre() },
  { font: white, fill: solid('FF1F5F99'), border: framed, alignment: centre(true) },
  { font: green, fill: solid('FFDFF3E5'), border: framed, alignment: centre(true) },
  { font: red, fill: solid('FFFDE5E2'), border: framed, alignment: centre(true) },
  { font: arial(), border: absenceEdge, alignment: centre() },
  { font: arial(), fill: solid('FFFFF2CC'), alignment: centre() },
  { font: arial(), fill: solid('FFFFF2CC'), border: absenceEdge, alignment: centre() },
  { font: arial(), fill: solid('FFF2F4F7'), alignment: { vertical: 'middle' } },
  { font: arial(), alignment: centre() },
  { font: arial(), fill: solid('FFF2F4F7'), alignment: centre() },
  { font: arial(), fill: solid('FFF2F4F7'), border: absenceEdge, alignment: centre() },
];

async function buildWithExceljs(plan: ReturnType<typeof planSheet>): Promise<Uint8Array> {
  const workbook = new ExcelJS.Workbook();
  workbook.title = 'ORVENTA Dovrika';
  workbook.creator = 'ORVENTA';
  workbook.company = 'ORVENTA';
  const sheet = workbook.addWorksheet(plan.name, {
    views: [{ state: 'frozen', xSplit: 2, ySplit: 5, topLeftCell: 'C6', activeCell: 'C6' }],
  });
  sheet.columns = plan.widths.map((width) => ({ width }));
  for (const planned of plannedRows(plan)) {
    const row = sheet.getRow(planned.row);
    if (planned.height !== undefined) row.height = planned.height;
    for (const cell of planned.cells) {
      const target = row.getCell(cell.column + 1);
      target.value = cell.value;
      if (cell.format !== 0) target.style = formats[cell.format]!;
    }
  }
  for (const merge of plan.merges) sheet.mergeCells(merge);
  sheet.autoFilter = plan.filter;
  const buffer = await workbook.xlsx.writeBuffer({
    useStyles: true,
    useSharedStrings: true,
    zip: { compression: 'DEFLATE', compressionOptions: { level: 6 } },
  } as ExcelJS.XlsxWriteOptions);
  return new Uint8Array(buffer as ArrayBuffer);
}

async function timed(body: () => Promise<Uint8Array> | Uint8Array): Promise<{ ms: number; bytes: number }> {
  const start = performance.now();
  const bytes = await body();
  return { ms: performance.now() - start, bytes: bytes.length };
}

async function compare(label: string, sheet: ReportSheet): Promise<void> {
  const plan = planSheet(sheet, 'Obračun plaće');
  const ours: number[] = [];
  const theirs: number[] = [];
  let ourSize = 0;
  let theirSize = 0;
  await timed(() => buildWorkbook([sheet]));
  await timed(() => buildWithExceljs(plan));
  // Alternating runs, so that both see the same machine load.
  for (let run = 0; run < RUNS; run += 1) {
    const mine = await timed(() => buildWorkbook([sheet]));
    const other = await timed(() => buildWithExceljs(plan));
    ours.push(mine.ms);
    theirs.push(other.ms);
    ourSize = mine.bytes;
    theirSize = other.bytes;
  }
  const ourMedian = median(ours);
  const theirMedian = median(theirs);
  console.log(`${label}: ${ROWS} rows × ${sheet.headers.length} columns, grouped layout, median of ${RUNS}`);
  console.log(`  buildWorkbook: ${ourMedian.toFixed(1)} ms (${(ourSize / 1024).toFixed(0)} KiB)`);
  console.log(`  exceljs:       ${theirMedian.toFixed(1)} ms (${(theirSize / 1024).toFixed(0)} KiB)`);
  console.log(`  ratio:         ${(theirMedian / ourMedian).toFixed(1)}× faster (target ≥ 5×, under 400 ms)`);
}

// The same build inside Debian's Chromium, the engine the desktop web view is made of.
async function inChromium(sheets: Array<[string, ReportSheet]>): Promise<void> {
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.addScriptTag({ content: PAGE_NAME_HELPER });
    await page.addScriptTag({ content: await writerScript() });
    for (const [label, sheet] of sheets) {
      const times = await page.evaluate(
        async ({ sheet, runs }) => {
          const writer = (window as unknown as { dovrikaXlsx: { buildWorkbook(s: unknown[]): Promise<Uint8Array> } }).dovrikaXlsx;
          await writer.buildWorkbook([sheet]);
          // The page's own clock (the name `performance` would be this module's import).
          const clock = window.performance;
          const measured: number[] = [];
          for (let run = 0; run < runs; run += 1) {
            const start = clock.now();
            await writer.buildWorkbook([sheet]);
            measured.push(clock.now() - start);
          }
          return measured;
        },
        { sheet: sheet as unknown as never, runs: RUNS },
      );
      console.log(`  in Chromium, ${label}: buildWorkbook median ${median(times).toFixed(1)} ms`);
    }
  } finally {
    await browser.close();
  }
}

runBenchmark(async () => {
  const realistic = payrollSheet(true);
  const random = payrollSheet(false);
  await compare('payroll month (whole and half hours, absences in days)', realistic);
  await compare('random tenths of an hour (harder to compress)', random);
  await inChromium([
    ['payroll month', realistic],
    ['random tenths', random],
  ]);
});
