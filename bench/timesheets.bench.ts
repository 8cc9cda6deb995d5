// The timesheets view on 500 employees with a year of daily work-time entries, in Debian's Chromium:
// a month switch in overview mode, opening one employee's daily mode, and a bulk fill of a month for all.
import type { Page } from 'playwright-core';
import { openBrowserSession } from '../e2e/support/browser';
import { generateRegister } from './generator';
import { PAGE_NAME_HELPER, median, runBenchmark } from './measure';
import { fixDate } from './fixedDate';

const runs = Number(process.env.BENCH_RUNS ?? 20);
const bulkRuns = Number(process.env.BENCH_BULK_RUNS ?? 9);
const warmUp = 3;
const employees = 500;
const fixedNow = new Date('2026-06-15T07:30:00.000Z');

// Runs inside the page: the browser mode's own store of the register.
function seedIndexedDb(text: string): Promise<void> {
  return new Promise((done, fail) => {
    const request = indexedDB.open('orventa-lumeta', 2);
    request.onerror = () => fail(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction('app-data', 'readwrite');
      transaction.objectStore('app-data').put(JSON.parse(text), 'current');
      transaction.oncomplete = () => {
        db.close();
        done();
      };
      transaction.onerror = () => fail(transaction.error);
    };
  });
}

/**
 * Runs inside the page: performs the input and answers the time until the frame after it has its
 * layout done (React commits the store's change synchronously, before that frame).
 */
interface TimedInput {
  kind: string;
  selector: string;
  value?: string;
  text?: string;
}

function timeInput(action: TimedInput): Promise<number> {
  const target = [...document.querySelectorAll<HTMLElement>(action.selector)].find((e) => !action.text || e.textContent?.includes(action.text));
  if (!target) throw new Error(`nothing at ${action.selector}`);
  const start = performance.now();
  if (action.kind === 'select') {
    (target as HTMLSelectElement).value = action.value ?? '';
    target.dispatchEvent(new Event('change', { bubbles: true }));
  } else {
    target.click();
  }
  return new Promise((done) =>
    requestAnimationFrame(() => {
      void document.body.offsetHeight;
      done(performance.now() - start);
    }),
  );
}

const settle = (page: Page) => page.evaluate(() => new Promise<void>((done) => requestAnimationFrame(() => setTimeout(done, 30))));

async function main(): Promise<void> {
  const text = JSON.stringify(generateRegister({ employees, years: 2, endYear: 2026, seed: 21, workTimeYears: 1 }));
  const session = await openBrowserSession();
  try {
    const context = await session.browser.newContext({ viewport: { width: 1440, height: 900 }, timezoneId: 'Europe/Zagreb' });
    await context.addInitScript(PAGE_NAME_HELPER);
    const app = await context.newPage();
    app.on('dialog', (dialog) => void dialog.dismiss());
    await fixDate(app, fixedNow);
    await app.goto(session.url);
    await app.locator('.overview').waitFor();
    await app.evaluate(seedIndexedDb, text);
    await app.reload();
    await app.getByRole('tab', { name: 'Evidencije' }).click();
    await app.locator('.ts-days').waitFor();
    await app.getByRole('button', { name: 'Pregled radnika' }).click();
    await app.locator('.ts-overview .ts-row').first().waitFor();

    const switching: number[] = [];
    for (let i = 0; i < runs + warmUp; i++) {
      const value = i % 2 === 0 ? '5' : '6';
      const ms = await app.evaluate(timeInput, { kind: 'select', selector: '.ts-head .month-picker__month', value });
      if (i >= warmUp) switching.push(ms);
      await settle(app);
    }
    const rows = await app.locator('.ts-overview .ts-row').count();

    const opening: number[] = [];
    for (let i = 0; i < runs + warmUp; i++) {
      const ms = await app.evaluate(timeInput, { kind: 'click', selector: '.ts-overview .ts-row' });
      if (i >= warmUp) opening.push(ms);
      await app.locator('.ts-days').waitFor();
      await settle(app);
      await app.getByRole('button', { name: 'Pregled radnika' }).click();
      await app.locator('.ts-overview .ts-row').first().waitFor();
    }

    // Each fill goes into a month of the next year, which has no entries yet.
    await app.getByRole('button', { name: 'Dnevni unos' }).click();
    await app.getByRole('combobox', { name: 'Godina' }).selectOption('2027');
    const filling: number[] = [];
    let written = 0;
    for (let i = 0; i < bulkRuns + 1; i++) {
      const month = String(i + 1).padStart(2, '0');
      await app.locator('.ts-head .month-picker__month').selectOption(String(i + 1));
      await app.getByRole('button', { name: 'Grupno uređivanje' }).click();
      const dialog = app.getByRole('dialog');
      await dialog.getByRole('button', { name: 'Odaberi sve' }).click();
      const last = new Date(2027, i + 1, 0).getDate();
      await dialog.getByRole('textbox', { name: 'Do datuma' }).fill(`${last}. ${month}. 2027.`);
      await dialog.getByRole('textbox', { name: 'Do datuma' }).press('Tab');
      // A month without records asks nothing: the fill applies on the click.
      const ms = await app.evaluate(timeInput, { kind: 'click', selector: '.ts-bulk button[type="submit"]' });
      if (i >= 1) filling.push(ms);
      await dialog.waitFor({ state: 'detached' });
      written += await app.locator('.ts-day.is-stored').count();
      // Every fill saves the whole register; let it finish before the next one.
      await app.waitForTimeout(1500);
    }
    await context.close();

    console.log(`timesheets: ${employees} employees with a year of daily work time (${(text.length / 1e6).toFixed(1)} MB), reference 2026-06-15, Chromium`);
    console.log(`  overview month switch → painted table:  median ${median(switching).toFixed(1)} ms (${runs} runs, ${rows} rows rendered; target ≤ 150 ms)`);
    console.log(`  open one employee's daily mode:         median ${median(opening).toFixed(1)} ms (${runs} runs; target ≤ 100 ms)`);
    console.log(`  bulk fill of a month for all → painted: median ${median(filling).toFixed(1)} ms (${bulkRuns} runs; ${written} stored days shown; target ≤ 300 ms)`);
  } finally {
    await session.close();
  }
}

runBenchmark(main);
