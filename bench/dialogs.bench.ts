// Time from typing a new end date in the annual-leave dialog to the next painted frame, on the
// 500-employee register of two years (as much as the browser mode's key-value copy holds), in
// Debian's Chromium on the built page, in Croatian and in English. Each input recomputes the working days, the balance without the edited leave, the
// conflicts and the presence rule over the period, and repaints the dialog.
import { generateRegister } from './generator';
import { openBrowserSession } from '../e2e/support/browser';
import { PAGE_NAME_HELPER, median, runBenchmark } from './measure';
import { fixDate } from './fixedDate';

const runs = Number(process.env.BENCH_RUNS ?? 40);
const warmUp = 5;
const employees = 500;
const target = 50;

// End dates of the summer leave that starts on 10 August of the open year, with their counts.
function ends(year: number): Array<{ typed: string; workingDays: number }> {
  return [
    { typed: `14. 08. ${year}.`, workingDays: 5 },
    { typed: `21. 08. ${year}.`, workingDays: 10 },
    { typed: `28. 08. ${year}.`, workingDays: 15 },
    { typed: `18. 09. ${year}.`, workingDays: 30 },
  ];
}

async function main(): Promise<void> {
  const year = 2026;
  const register = generateRegister({ employees, years: 2, endYear: year, seed: 17, workTimeYears: 0 });
  // A presence limit, so that the rule is worked out over every day of the period.
  register.maxAbsentEmployees = 40;
  register.companies = register.companies.map((c) => (c.id === register.activeCompanyId ? { ...c, data: { ...c.data, maxAbsentEmployees: 40 } } : c));
  const text = JSON.stringify(register);
  const session = await openBrowserSession();
  const results: { language: string; median: number; min: number; max: number }[] = [];
  try {
    for (const language of ['hr', 'en'] as const) {
      const context = await session.browser.newContext({ viewport: { width: 1440, height: 900 }, timezoneId: 'Europe/Zagreb' });
      await context.addInitScript(
        ({ copy, lang }) => {
          if (!localStorage.getItem('orventa-go-proba-v2')) localStorage.setItem('orventa-go-proba-v2', copy);
          localStorage.setItem('orventa-go-language', lang);
        },
        { copy: text, lang: language },
      );
      await context.addInitScript(PAGE_NAME_HELPER);
      const page = await context.newPage();
      await fixDate(page, new Date(year, 2, 16, 9, 30));
      await page.goto(session.url);
      await page.locator('.topbar').waitFor();
      // the browser's key-value copy holds the register only while it fits there
      const listed = await page.locator('[role="tab"] .tab-count, [role="tab"]').nth(1).textContent();
      if (!listed?.includes(String(employees))) throw new Error(`the register did not load: ${listed}`);
      await page.locator('.topbar__actions .button--primary').first().click();
      await page.locator('.kind-chooser__item').first().click();
      const end = page.locator('.absence-dialog .date-field__input').nth(1);
      await end.waitFor();
      // From the input event to the first frame painted after it (the task that follows the frame).
      await page.evaluate(() => {
        const w = window as unknown as { __times: number[] };
        w.__times = [];
        document.addEventListener(
          'input',
          () => {
            const t0 = performance.now();
            requestAnimationFrame(() => setTimeout(() => w.__times.push(performance.now() - t0), 0));
          },
          true,
        );
      });
      const cases = ends(year);
      for (let i = 0; i < runs + warmUp; i++) {
        const next = cases[i % cases.length];
        await end.fill(next.typed);
        const shown = await page.locator('.absence-preview__title').textContent();
        const expected = language === 'en' ? `${next.workingDays} working days` : `${next.workingDays} radnih dana`;
        if (shown !== expected) throw new Error(`the preview shows ${shown}, expected ${expected} (from ${await page.locator('.absence-dialog .date-field__input').first().inputValue()} to ${await end.inputValue()})`);
        await page.evaluate(() => new Promise<void>((done) => requestAnimationFrame(() => setTimeout(done, 0))));
      }
      const times = (await page.evaluate(() => (window as unknown as { __times: number[] }).__times)).slice(warmUp);
      if (times.length < runs) throw new Error(`only ${times.length} inputs were timed`);
      results.push({ language, median: median(times), min: Math.min(...times), max: Math.max(...times) });
      await context.close();
    }
  } finally {
    await session.close();
  }
  console.log(`annual-leave dialog: new end date typed → next paint, ${employees} employees, 2 years (${(text.length / 1e6).toFixed(1)} MB register), Chromium, ${runs} runs`);
  for (const r of results) {
    console.log(`  ${r.language === 'hr' ? 'Croatian' : 'English '}  median ${r.median.toFixed(1)} ms (min ${r.min.toFixed(1)}, max ${r.max.toFixed(1)}; target ≤ ${target} ms)`);
  }
}

runBenchmark(main);
