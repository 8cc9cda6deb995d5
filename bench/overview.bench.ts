// The overview and the calendar on 500 employees with five years of records, in Debian's Chromium:
// computing all overview lists, a register change to the repainted overview, and a month switch.
import { fileURLToPath } from 'node:url';
import { resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { openBrowserSession } from '../e2e/support/browser';
import { generateRegister } from './generator';
import { PAGE_NAME_HELPER, bundleForPage, median, runBenchmark } from './measure';
import { fixDate } from './fixedDate';
import { clickFigures, describeSources, readClicks, watchClicks, type ClickFigures } from './interactions';

const here = fileURLToPath(new URL('.', import.meta.url));
const runs = Number(process.env.BENCH_RUNS ?? 30);
const warmUp = 5;
const employees = 500;
// A Monday in June of the open year: the June alerts apply and the month has plenty of absences.
const fixedNow = new Date('2026-06-15T07:30:00.000Z');
const today = '2026-06-15';

// Runs inside the page; the modules are on window.dovrikaOverview.
function computeInPage(options: { text: string; today: string; runs: number; warmUp: number }) {
  const m = (window as unknown as { dovrikaOverview: typeof import('./overviewEntry') }).dovrikaOverview;
  const document = JSON.parse(options.text);
  const rows = document.employees.map((employee: never) => ({ employee, calc: m.computeEntitlement(employee, document, options.today) }));
  const lists: number[] = [];
  const month: number[] = [];
  let alerts = 0;
  for (let i = 0; i < options.warmUp + options.runs; i++) {
    // Each change is a new document, so nothing cached per document helps.
    const changed = { ...document, employees: [...document.employees] };
    let t = performance.now();
    alerts += m.computeOverview(changed, rows, options.today).alerts.length;
    if (i >= options.warmUp) lists.push(performance.now() - t);
    t = performance.now();
    alerts += m.monthView(changed, options.today.slice(0, 7), options.today).records.length;
    if (i >= options.warmUp) month.push(performance.now() - t);
  }
  // A register just read: no record list has been seen before.
  const cold: number[] = [];
  for (let i = 0; i < 5; i++) {
    const fresh = JSON.parse(options.text);
    const freshRows = fresh.employees.map((employee: never) => ({ employee, calc: m.computeEntitlement(employee, fresh, options.today) }));
    const t = performance.now();
    alerts += m.computeOverview(fresh, freshRows, options.today).alerts.length;
    cold.push(performance.now() - t);
  }
  return { lists, month, cold, alerts };
}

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

const nextFrame = (page: Page) => page.evaluate(() => new Promise<void>((done) => requestAnimationFrame(() => setTimeout(done, 0))));

function shown(figures: ClickFigures): string {
  return `median ${median(figures.times).toFixed(0)} ms (max ${Math.max(...figures.times).toFixed(0)}`;
}

async function main(): Promise<void> {
  // Five years of records and the open year's daily work-time entries.
  const text = JSON.stringify(generateRegister({ employees, years: 5, endYear: 2026, seed: 21, workTimeYears: Number(process.env.BENCH_WORK_YEARS ?? 1) }));
  const script = await bundleForPage(resolve(here, 'overviewEntry.ts'), 'dovrikaOverview');
  const session = await openBrowserSession();
  try {
    const page = await session.browser.newPage({ bypassCSP: true }); // the benchmark injects its own script into the page
    await page.goto(session.url);
    await page.addScriptTag({ content: PAGE_NAME_HELPER });
    await page.addScriptTag({ content: script });
    const computed = await page.evaluate(computeInPage, { text, today, runs, warmUp });
    await page.close();

    const context = await session.browser.newContext({ viewport: { width: 1440, height: 900 }, timezoneId: 'Europe/Zagreb' });
    await context.addInitScript(PAGE_NAME_HELPER);
    await fixDate(context, fixedNow);
    const app = await context.newPage();
    await app.goto(session.url);
    await app.locator('.overview').waitFor();
    // Too large for local storage: the register goes where the browser mode keeps it, then the page starts again.
    await app.evaluate(seedIndexedDb, text);
    await app.reload();
    await app.locator('.overview .alert-row').first().waitFor();

    // The change a user makes by pressing the active language button: it writes the language
    // into the register, so the shell recomputes every employee's figures and the overview repaints.
    await watchClicks(app, '.language-button');
    const active = app.locator('.language-button[aria-pressed="true"]');
    for (let i = 0; i < runs + warmUp; i++) {
      await nextFrame(app);
      await active.click();
    }
    const change = clickFigures(await readClicks(app), runs);
    // Each change above saves the whole register; let those saves finish before timing the calendar.
    await app.waitForTimeout(5000);

    await app.getByRole('tab', { name: 'Kalendar' }).click();
    await app.locator('.calendar-cell').first().waitFor();
    await watchClicks(app, '.calendar__nav');
    const next = app.getByRole('button', { name: 'Sljedeći mjesec' });
    const previous = app.getByRole('button', { name: 'Prethodni mjesec' });
    for (let i = 0; i < runs + warmUp; i++) {
      await nextFrame(app);
      await (i % 2 === 0 ? next : previous).click();
    }
    const switching = clickFigures(await readClicks(app), runs);
    const entries = await app.locator('.calendar-entry').count();
    await context.close();

    console.log(
      `overview and calendar: ${employees} employees, 5 years of records and a year of work time (${(text.length / 1e6).toFixed(1)} MB), reference ${today}, Chromium, ${runs} runs`,
    );
    console.log(`  compute all overview lists:            median ${median(computed.lists).toFixed(1)} ms (target ≤ 30 ms)`);
    console.log(`    … on a register just read (5 runs):  median ${median(computed.cold).toFixed(1)} ms`);
    console.log(`  compute one calendar month:            median ${median(computed.month).toFixed(1)} ms`);
    console.log(`  register change → repainted overview:  ${shown(change)}; target ≤ 100 ms)`);
    console.log(`    ${describeSources(change)}; the page's clock alone: median ${change.pageClockMedian.toFixed(0)} ms`);
    console.log(`  calendar month switch → repainted:     ${shown(switching)}; ${entries} entries shown; target ≤ 100 ms)`);
    console.log(`    ${describeSources(switching)}; the page's clock alone: median ${switching.pageClockMedian.toFixed(0)} ms`);
  } finally {
    await session.close();
  }
}

runBenchmark(main);
