// Medians of the reports on a 500-employee register: the payroll export of a month (sheet and
// workbook) and the absence register of a whole year (built, and previewed in Chromium).
import { buildReportSheets } from '../ui/reports/build';
import { buildWorkbook } from '../ui/reports/xlsx';
import type { ReportInputs } from '../ui/reports/inputs';
import { initialReportsState } from '../ui/reports/view/reportsState';
import { buildPrintedDocument } from '../ui/reports/build';
import { openBrowserSession } from '../e2e/support/browser';
import { generateRegister } from './generator';
import { PAGE_NAME_HELPER, measure, median, runBenchmark } from './measure';
import { fixDate } from './fixedDate';

const EMPLOYEES = 500;
const TODAY = '2025-09-15';
const runs = Number(process.env.BENCH_RUNS ?? 20);

/** The median of `runs` awaited calls after three that are not counted. */
async function measureAsync(runs: number, body: () => Promise<unknown>): Promise<number> {
  for (let i = 0; i < 3; i += 1) await body();
  const times: number[] = [];
  for (let i = 0; i < runs; i += 1) {
    const start = performance.now();
    await body();
    times.push(performance.now() - start);
  }
  return median(times);
}

async function main(): Promise<void> {
  // Daily work-time entries for the open year, as a register in use has them.
  const register = generateRegister({ employees: EMPLOYEES, years: 2, seed: 13, workTimeYears: 1 });
  const state = initialReportsState(register, TODAY);
  const inputs: ReportInputs = { company: register, today: TODAY, parameters: { ...state.parameters, month: '2025-06' }, language: 'hr', dateLanguage: 'hr' };
  const english = { ...inputs, language: 'en' as const };

  let sink = 0;
  const payrollSheet = measure(runs, () => (sink += buildReportSheets('payroll', inputs)[0].rows.length));
  const payrollWorkbook = await measureAsync(runs, async () => (sink += (await buildWorkbook(buildReportSheets('payroll', inputs))).length));
  const payrollEnglish = await measureAsync(runs, async () => (sink += (await buildWorkbook(buildReportSheets('payroll', english))).length));
  // The page keeps its register in local storage here, which holds no year of daily entries.
  const light = generateRegister({ employees: EMPLOYEES, years: 2, seed: 13, workTimeYears: 0 });
  const records = buildReportSheets('absence', { ...inputs, company: light })[0].rows.length;
  const absenceDocument = measure(runs, () => (sink += buildPrintedDocument('absence', { ...inputs, company: light })!.blocks.length));
  console.log(`register: ${register.employees.length} employees, business year ${register.year}; absence register of the year: ${records} records`);
  console.log(`payroll export of June, sheet built: median ${payrollSheet.toFixed(1)} ms`);
  console.log(`payroll export of June, sheet and workbook bytes: median ${payrollWorkbook.toFixed(1)} ms (English: ${payrollEnglish.toFixed(1)} ms)`);
  console.log(`absence register of the year, printed document built: median ${absenceDocument.toFixed(1)} ms`);

  // In the page: from pressing the report to the painted preview of the year's absence register.
  const session = await openBrowserSession();
  try {
    for (const language of ['hr', 'en'] as const) {
      const context = await session.browser.newContext({ viewport: { width: 1440, height: 900 }, timezoneId: 'Europe/Zagreb' });
      await context.addInitScript(
        ({ text, lang }) => {
          if (!localStorage.getItem('orventa-go-proba-v2')) localStorage.setItem('orventa-go-proba-v2', text);
          localStorage.setItem('orventa_dovrika_report_language', lang);
        },
        { text: JSON.stringify(light), lang: language },
      );
      await context.addInitScript(PAGE_NAME_HELPER);
      const page = await context.newPage();
      await fixDate(page, new Date(`${TODAY}T08:00:00Z`));
      await page.goto(session.url);
      await page.getByRole('tab', { name: 'Izvještaji' }).click();
      const painted: number[] = [];
      const complete: number[] = [];
      for (let i = 0; i < runs + 3; i += 1) {
        await page.getByRole('button', { name: /^Zbirni pregled/ }).click();
        await page.locator('.report-doc__heading').filter({ hasText: /Zbirni pregled radnika|Employee summary/ }).waitFor();
        // From the press to the painted preview, and to the last of its rows in the page.
        const [first, all] = await page.evaluate(
          (expected) =>
            new Promise<number[]>((done) => {
              const button = [...document.querySelectorAll<HTMLElement>('.reports__report')].find((b) => b.textContent?.startsWith('Evidencija odsutnosti'))!;
              const start = performance.now();
              button.click();
              requestAnimationFrame(() =>
                setTimeout(() => {
                  const paintedAt = performance.now() - start;
                  const poll = () => {
                    if (document.querySelectorAll('[data-report-scope] tbody tr').length === expected) done([paintedAt, performance.now() - start]);
                    else setTimeout(poll, 5);
                  };
                  poll();
                }, 0),
              );
            }),
          records,
        );
        if (i >= 3) {
          painted.push(first);
          complete.push(all);
        }
      }
      console.log(`absence register of the year, preview (${language}): painted median ${median(painted).toFixed(1)} ms, all ${records} rows in the page median ${median(complete).toFixed(1)} ms`);
      await context.close();
    }
  } finally {
    await session.close();
  }
  if (sink === -1) console.log('');
}

runBenchmark(main);
