// The import of an office's workbook of 500 employees with five years of leave periods and their
// carry-over: reading, the preview and applying, in Node and on the built page in Chromium
// (from the chosen file to the painted preview, from the confirmation to the painted result).
import { generateRegister } from './generator';
import { fixDate } from './fixedDate';
import { PAGE_NAME_HELPER, measure, median, runBenchmark } from './measure';
import { openBrowserSession } from '../e2e/support/browser';
import { absenceLabel, ABSENCE_KINDS, absencesOfKind, EMPLOYMENT_TYPE_TEXTS, type AppState, type KindedAbsence } from '../ui/domain';
import { applyPlan } from '../ui/import/applyImport';
import { proposeMapping } from '../ui/import/mapping';
import { planImport } from '../ui/import/plan';
import { readSpreadsheet } from '../ui/import/readSpreadsheet';
import { buildWorkbook } from '../ui/reports/xlsx/buildWorkbook';
import type { ReportSheet } from '../ui/reports/xlsx/types';

const EMPLOYEES = 500;
const YEARS = 5;
const YEAR = 2026;
const NODE_RUNS = 7;
const PAGE_RUNS = Number(process.env.BENCH_RUNS ?? 5);
const PREVIEW_TARGET = 1000;
const APPLY_TARGET = 300;

const dmy = (iso: string | null | undefined) => (iso ? `${iso.slice(8, 10)}.${iso.slice(5, 7)}.${iso.slice(0, 4)}.` : '');
const answer = (value: boolean | undefined) => (value === undefined ? '' : value ? 'Da' : 'Ne');

/** The office's own workbook of the generated register: its employees, periods and carry-over. */
function officeWorkbook(register: AppState): Promise<Uint8Array> {
  const employees: ReportSheet = {
    name: 'Radnici',
    title: 'Radnici',
    headers: ['Šifra', 'Ime i prezime', 'OIB', 'Datum zaposlenja', 'Datum odjave', 'Vrsta zaposlenja', 'Sati tjedno', 'Radnih dana tjedno', 'Radio kod drugog poslodavca', 'Prvo zaposlenje ili prekid dulji od osam dana'],
    rows: register.employees.map((e) => [
      e.code,
      e.name,
      e.oib,
      dmy(e.employmentStart),
      dmy(e.employmentEnd),
      EMPLOYMENT_TYPE_TEXTS[e.employmentType],
      e.weeklyHours,
      e.workweekDays,
      answer(e.workedForAnotherEmployerInStartYear),
      answer(e.sixMonthWaitingApplies),
    ]),
  };
  const periods: ReportSheet = {
    name: 'Odsutnosti',
    title: 'Odsutnosti',
    headers: ['OIB', 'Vrsta odsutnosti', 'Od', 'Do', 'Sati', 'Napomena'],
    rows: register.employees.flatMap((e) =>
      ABSENCE_KINDS.flatMap((kind) =>
        absencesOfKind(e, kind).map((record) => [e.oib, absenceLabel({ kind, record } as KindedAbsence), dmy(record.start), dmy(record.end), (record as { hours?: number }).hours ?? null, (record as { note?: string }).note ?? '']),
      ),
    ),
  };
  const carryover: ReportSheet = { name: 'Prijenos', title: 'Prijenos', headers: ['OIB', 'Prijenos iz prethodne godine'], rows: register.employees.map((e) => [e.oib, e.carryover ?? 0]) };
  return buildWorkbook([employees, periods, carryover]);
}

/** The same company without its employees: the register of an office that starts with the program. */
function startingRegister(register: AppState): AppState {
  const active = register.companies.find((c) => c.id === register.activeCompanyId)!;
  const data = { ...active.data, employees: [], auditLog: [] };
  return { ...data, multiCompanyVersion: 1, activeCompanyId: active.id, companies: [{ id: active.id, data }] };
}

async function main(): Promise<void> {
  const source = generateRegister({ employees: EMPLOYEES, years: YEARS, endYear: YEAR, seed: 28, workTimeYears: 0 });
  const bytes = await officeWorkbook(source);
  const start = startingRegister(source);
  const context = { today: `${YEAR}-03-16`, now: new Date(YEAR, 2, 16, 9, 30), language: 'hr' as const, makeId: (p: string) => `${p}-${Math.random()}` };

  const read = readSpreadsheet(bytes, 'radnici.xlsx');
  if (!read.ok) throw new Error(read.message);
  const mappings = proposeMapping(read.workbook);
  const plan = planImport(start, read.workbook, mappings, context);
  const periodRows = read.workbook.sheets[1].rows.length - 1;
  console.log(`workbook: ${(bytes.length / 1024).toFixed(0)} KB, ${EMPLOYEES} employees, ${periodRows} periods; outcomes ${JSON.stringify(plan.counts)}`);

  const readMs = measure(NODE_RUNS, () => readSpreadsheet(bytes, 'radnici.xlsx'), 2);
  const planMs = measure(NODE_RUNS, () => planImport(start, read.workbook, mappings, context), 2);
  const applyMs = measure(NODE_RUNS, () => applyPlan(start, plan, context.now), 2);
  console.log(`node   read ${readMs.toFixed(0)} ms · preview ${planMs.toFixed(0)} ms · apply ${applyMs.toFixed(0)} ms (medians of ${NODE_RUNS})`);

  const session = await openBrowserSession();
  const previews: number[] = [];
  const applies: number[] = [];
  try {
    for (let run = 0; run < PAGE_RUNS; run += 1) {
      const browserContext = await session.browser.newContext({ viewport: { width: 1440, height: 900 }, timezoneId: 'Europe/Zagreb' });
      await browserContext.addInitScript((copy) => {
        if (!localStorage.getItem('orventa-go-proba-v2')) localStorage.setItem('orventa-go-proba-v2', copy);
      }, JSON.stringify(start));
      await browserContext.addInitScript(PAGE_NAME_HELPER);
      const page = await browserContext.newPage();
      await fixDate(page, context.now);
      await page.goto(session.url);
      await page.getByRole('tab', { name: /^Postavke/ }).click();
      await page.locator('.settings-view').waitFor();
      // From the chosen file to the first frame painted with the finished preview.
      await page.evaluate(() => {
        const w = window as unknown as { __mark(name: string): Promise<number> };
        w.__mark = (selector: string) =>
          new Promise((resolve) => {
            const t0 = performance.now();
            const check = () => {
              if (document.querySelector(selector)) requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - t0), 0));
              else requestAnimationFrame(check);
            };
            check();
          });
        document.addEventListener('change', () => ((window as unknown as { __preview: Promise<number> }).__preview = w.__mark('.import-counts')), true);
      });
      await page.getByTestId('spreadsheet-file').setInputFiles({ name: 'radnici.xlsx', mimeType: 'application/octet-stream', buffer: Buffer.from(bytes) });
      previews.push(await page.evaluate(() => (window as unknown as { __preview: Promise<number> }).__preview));
      const shown = await page.getByTestId('count-added').locator('strong').textContent();
      if (shown !== String(plan.counts.added)) throw new Error(`the preview shows ${shown} added periods, expected ${plan.counts.added}`);
      const clicked = performance.now();
      await page.getByTestId('import-apply').click();
      await page.getByTestId('import-done').waitFor({ timeout: 60_000 });
      applies.push(performance.now() - clicked);
      await browserContext.close();
    }
  } finally {
    await session.close();
  }
  const previewMs = median(previews);
  const applyPageMs = median(applies);
  console.log(`page   preview painted ${previewMs.toFixed(0)} ms (target ≤ ${PREVIEW_TARGET}) · apply with its protective backup, painted ${applyPageMs.toFixed(0)} ms (medians of ${PAGE_RUNS})`);
  console.log(`apply operation ${applyMs.toFixed(0)} ms (target ≤ ${APPLY_TARGET})`);
}

runBenchmark(main);
