// Time from clearing the search, and from pressing a sort heading, to the next painted frame of the
// employee list of 500 employees, in Debian's Chromium on the built page (browser mode).
import { generateRegister } from './generator';
import { openBrowserSession } from '../e2e/support/browser';
import { PAGE_NAME_HELPER, median, runBenchmark } from './measure';

const runs = Number(process.env.BENCH_RUNS ?? 30);
const warmUp = 5;
const employees = 500;

/** Runs `act` in the page and resolves with the ms until the frame after it was painted. */
const timedInPage = `window.__timed = (act) => new Promise((done) => {
  const start = performance.now();
  act();
  requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0));
});
window.__typeSearch = (text) => {
  const input = document.querySelector('input[type="search"]');
  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, text);
  input.dispatchEvent(new Event('input', { bubbles: true }));
};`;

type TimedWindow = Window & { __timed(act: () => void): Promise<number>; __typeSearch(text: string): void };

async function main(): Promise<void> {
  const register = generateRegister({ employees, years: 2, endYear: 2026, seed: 11, workTimeYears: 0 });
  const text = JSON.stringify(register);
  const session = await openBrowserSession();
  const results: string[] = [];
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
      await context.addInitScript(timedInPage);
      const page = await context.newPage();
      await page.goto(session.url);
      await page.locator('[role="tab"]').nth(1).click();
      await page.locator('select.employee-list__filter').selectOption('all');
      await page.locator('tbody tr.employee-row').first().waitFor();
      const clear: number[] = [];
      const sort: number[] = [];
      for (let i = 0; i < runs + warmUp; i++) {
        await page.evaluate(() => (window as unknown as TimedWindow).__typeSearch('ana'));
        await page.waitForTimeout(20);
        const cleared = await page.evaluate(() => (window as unknown as TimedWindow).__timed(() => (window as unknown as TimedWindow).__typeSearch('')));
        await page.waitForTimeout(20);
        // alternates the balance column between ascending and descending
        const sorted = await page.evaluate(() =>
          (window as unknown as TimedWindow).__timed(() => document.querySelectorAll<HTMLButtonElement>('thead .sort-button')[7].click()),
        );
        await page.waitForTimeout(20);
        if (i >= warmUp) {
          clear.push(cleared);
          sort.push(sorted);
        }
      }
      const heading = await page.locator('#employee-list-heading').textContent();
      const expected = language === 'en' ? `${employees} employees shown` : `${employees} radnika u prikazu`;
      if (heading !== expected) throw new Error(`unexpected heading ${heading}`);
      const rendered = await page.locator('tbody tr.employee-row').count();
      results.push(
        `  ${language === 'hr' ? 'Croatian' : 'English '}  clear search: median ${median(clear).toFixed(0)} ms (max ${Math.max(...clear).toFixed(0)})` +
          `   sort a column: median ${median(sort).toFixed(0)} ms (max ${Math.max(...sort).toFixed(0)})   target ≤ 100 ms each; ${rendered} rows rendered`,
      );
      await context.close();
    }
  } finally {
    await session.close();
  }
  console.log(`employee list of ${employees} employees: input to the next painted frame, Chromium, ${runs} runs`);
  for (const line of results) console.log(line);
}

runBenchmark(main);
