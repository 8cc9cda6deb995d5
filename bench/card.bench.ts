// Time from a click on an employee in the list of 500 to the painted record card, for the
// employee with the most records of a five-year register, in Debian's Chromium on the built
// page (browser mode), in Croatian and in English. Two measures: the page's own click on the
// name up to the frame painted after it, and a real mouse press from its input to the next paint
// (Event Timing where it reports the press, else the page's clock; the list's repaint included).
import type { Page } from 'playwright-core';
import { generateRegister } from './generator';
import { openBrowserSession } from '../e2e/support/browser';
import { PAGE_NAME_HELPER, median, runBenchmark } from './measure';
import { clickFigures, describeSources, readClicks, watchClicks, type ClickFigures } from './interactions';
import type { Employee } from '../ui/domain/types';

const runs = Number(process.env.BENCH_RUNS ?? 30);
const warmUp = 5;
const employees = 500;
const LISTS = ['leaves', 'sickLeaves', 'familyLeaves', 'approvedLeaves', 'specialAbsences', 'unexcusedAbsences'] as const;

const recordCount = (e: Employee) => LISTS.reduce((n, list) => n + (e[list]?.length ?? 0), 0);

/** Puts the register where the browser mode keeps it (too large for the key-value copy) and reloads. */
async function loadRegister(page: Page, text: string): Promise<void> {
  await page.locator('[role="tab"]').first().waitFor();
  // the first save of the new register must be over before it is replaced
  await page.waitForTimeout(1500);
  await page.evaluate(
    (json) =>
      new Promise<void>((resolve, reject) => {
        const open = indexedDB.open('orventa-lumeta', 2);
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const tx = open.result.transaction('app-data', 'readwrite');
          tx.objectStore('app-data').put(JSON.parse(json), 'current');
          tx.oncomplete = () => {
            open.result.close();
            localStorage.removeItem('orventa-go-proba-v2');
            resolve();
          };
          tx.onerror = () => reject(tx.error);
        };
      }),
    text,
  );
  await page.reload();
}

async function main(): Promise<void> {
  const register = generateRegister({ employees, years: 5, endYear: 2026, seed: 11, workTimeYears: 0 });
  const target = register.employees.reduce((best, e) => (recordCount(e) > recordCount(best) ? e : best));
  const text = JSON.stringify(register);
  const session = await openBrowserSession();
  const results: { language: string; median: number; min: number; max: number; pressed: ClickFigures }[] = [];
  try {
    for (const language of ['hr', 'en'] as const) {
      const context = await session.browser.newContext({ viewport: { width: 1440, height: 900 }, timezoneId: 'Europe/Zagreb' });
      await context.addInitScript((lang) => localStorage.setItem('orventa-go-language', lang), language);
      await context.addInitScript(PAGE_NAME_HELPER);
      const page = await context.newPage();
      await page.goto(session.url);
      await loadRegister(page, text);
      await page.locator('[role="tab"]').nth(1).click();
      await page.locator('select.employee-list__filter').selectOption('all');
      await page.locator('tbody tr.employee-row').first().waitFor();
      // The list renders only the rows in view: scroll until the employee's row is one of them.
      await page.evaluate(async (name) => {
        const frame = document.querySelector<HTMLElement>('.employee-table__frame')!;
        const shown = () => [...document.querySelectorAll<HTMLElement>('tbody .employee-cell__name')].some((e) => e.textContent === name);
        for (let top = 0; !shown(); top += 400) {
          if (top > frame.scrollHeight) throw new Error(`no row for ${name}`);
          frame.scrollTop = top;
          await new Promise<void>((done) => requestAnimationFrame(() => setTimeout(done, 0)));
        }
      }, target.name);
      const times: number[] = [];
      for (let i = 0; i < runs + warmUp; i++) {
        // From the click to the frame painted after it: the card's handlers, render, layout and
        // (in English) its translation all run before the next animation frame.
        const elapsed = await page.evaluate(async (name) => {
          const cell = [...document.querySelectorAll<HTMLElement>('tbody .employee-cell__name')].find((e) => e.textContent === name);
          if (!cell) throw new Error(`no row for ${name}`);
          const frame = () => new Promise<void>((done) => requestAnimationFrame(() => setTimeout(done, 0)));
          await frame();
          const t0 = performance.now();
          cell.click();
          await frame();
          const took = performance.now() - t0;
          if (!document.querySelector('aside.record-card .card-records--unexcused')) throw new Error('the card did not open');
          document.querySelector<HTMLElement>('.record-card__close')!.click();
          await frame();
          return took;
        }, target.name);
        if (i >= warmUp) times.push(elapsed);
      }
      await watchClicks(page, 'tbody');
      const cell = page.locator('tbody .employee-cell__name', { hasText: target.name });
      await cell.scrollIntoViewIfNeeded();
      for (let i = 0; i < runs + warmUp; i++) {
        await cell.click();
        await page.locator('aside.record-card .card-records--unexcused').waitFor();
        await page.locator('.record-card__close').click();
        await page.locator('aside.record-card').waitFor({ state: 'detached' });
      }
      const pressed = clickFigures(await readClicks(page), runs);
      results.push({ language, median: median(times), min: Math.min(...times), max: Math.max(...times), pressed });
      await context.close();
    }
  } finally {
    await session.close();
  }
  console.log(
    `record card: click in the list of ${employees} → painted card of ${target.name} (${recordCount(target)} records over 5 years; ${(text.length / 1e6).toFixed(1)} MB register), Chromium, ${runs} runs`,
  );
  for (const r of results) {
    console.log(
      `  ${r.language === 'hr' ? 'Croatian' : 'English '}  click → painted card: median ${r.median.toFixed(1)} ms (min ${r.min.toFixed(1)}, max ${r.max.toFixed(1)}; target ≤ 50 ms)` +
        `   mouse press → next paint: median ${median(r.pressed.times).toFixed(0)} ms`,
    );
    console.log(`            mouse presses ${describeSources(r.pressed)}; the page's clock alone: median ${r.pressed.pageClockMedian.toFixed(0)} ms`);
  }
}

runBenchmark(main);
