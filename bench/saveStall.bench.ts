// How long the page's main thread stops after a change of a large register: every long task
// (over 50 ms, PerformanceObserver "longtask") from the press until the save is confirmed, for
// registers of about 1, 5 and 20 MB, in Debian's Chromium on the built page (browser mode, the
// register in the indexed database) and, when the build has it, in the desktop binary. The change
// is pressing the active language button, which writes the language into the register and so
// saves it whole.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { openBrowserSession } from '../e2e/support/browser';
import { startDesktop, storageSettled, type Desktop } from '../e2e/support/desktop';
import { waitFor } from '../e2e/support/waitFor';
import { generateRegister } from './generator';
import { PAGE_NAME_HELPER, median, runBenchmark } from './measure';

const runs = Number(process.env.BENCH_RUNS ?? 7);
const warmUp = 1;

interface Change {
  longest: number;
  total: number;
  confirmed: number;
}

async function main(): Promise<void> {
  const session = await openBrowserSession();
  const rows: string[] = [];
  try {
    for (const megabytes of [1, 5, 20]) {
      const register = generateRegister({ employees: 20, years: 3, companies: 2, seed: 3, workTimeYears: 1, targetBytes: megabytes * 1024 * 1024 });
      const text = JSON.stringify(register);
      const context = await session.browser.newContext({ viewport: { width: 1440, height: 900 }, timezoneId: 'Europe/Zagreb' });
      await context.addInitScript(PAGE_NAME_HELPER);
      const page = await context.newPage();
      await page.goto(session.url);
      await page.locator('.saved-indicator--saved').waitFor();
      // The register goes where the page keeps it, then the page starts anew on it.
      await page.evaluate(
        (registerText) =>
          new Promise<void>((resolve, reject) => {
            const open = indexedDB.open('orventa-lumeta', 2);
            open.onerror = () => reject(open.error);
            open.onsuccess = () => {
              const tx = open.result.transaction('app-data', 'readwrite');
              tx.objectStore('app-data').put(JSON.parse(registerText), 'current');
              tx.oncomplete = () => {
                open.result.close();
                resolve();
              };
              tx.onerror = () => reject(tx.error);
            };
          }),
        text,
      );
      await page.reload();
      await page.locator('.saved-indicator--saved').waitFor({ timeout: 120_000 });
      await page.waitForTimeout(1000);
      await page.evaluate(() => {
        const tasks: number[] = [];
        (window as unknown as { __tasks: number[] }).__tasks = tasks;
        new PerformanceObserver((list) => {
          for (const entry of list.getEntries()) tasks.push(entry.duration);
        }).observe({ type: 'longtask', buffered: false });
      });
      const changes: Change[] = [];
      for (let i = 0; i < warmUp + runs; i++) {
        await page.evaluate(() => ((window as unknown as { __tasks: number[] }).__tasks.length = 0));
        // Saved again once the indicator has left "saved" and come back to it.
        const saved = page.evaluate(
          () =>
            new Promise<number>((resolve) => {
              const started = performance.now();
              let left = false;
              const check = () => {
                const shown = document.querySelector('.saved-indicator');
                if (!shown) return;
                if (!shown.classList.contains('saved-indicator--saved')) left = true;
                else if (left) {
                  observer.disconnect();
                  resolve(performance.now() - started);
                }
              };
              const observer = new MutationObserver(check);
              observer.observe(document.body, { subtree: true, attributes: true, attributeFilter: ['class'] });
            }),
        );
        await page.locator('.language-button[aria-pressed="true"]').click();
        const confirmed = await saved;
        // Long tasks are reported after they end: give the last one time to arrive.
        await page.waitForTimeout(300);
        const tasks = await page.evaluate(() => (window as unknown as { __tasks: number[] }).__tasks.slice());
        if (i >= warmUp) changes.push({ longest: Math.max(0, ...tasks), total: tasks.reduce((a, b) => a + b, 0), confirmed });
      }
      rows.push(
        `  ${(text.length / 1e6).toFixed(1).padStart(5)} MB   longest task: median ${median(changes.map((c) => c.longest)).toFixed(0)} ms` +
          `   all long tasks: median ${median(changes.map((c) => c.total)).toFixed(0)} ms   press → saved: median ${median(changes.map((c) => c.confirmed)).toFixed(0)} ms`,
      );
      await context.close();
    }
  } finally {
    await session.close();
  }
  console.log(`save stall: main-thread tasks over 50 ms after one change, browser mode (Chromium), ${runs} changes each; target: none over 50 ms at 20 MB`);
  for (const row of rows) console.log(row);
  const binary = join(process.env.DOVRIKA_BUILD_DIR ?? fileURLToPath(new URL('../build', import.meta.url)), 'host/app/dovrika');
  if (!existsSync(binary)) return;
  process.env.DOVRIKA_BIN = binary;
  console.log(`save stall in the desktop app (Qt WebEngine), ${runs} changes each`);
  for (const row of await desktopRows()) console.log(row);
}

/** The same change in the desktop binary, the register stored at the host. */
async function desktopRows(): Promise<string[]> {
  const rows: string[] = [];
  for (const megabytes of [1, 5, 20]) {
    const work = mkdtempSync(join(tmpdir(), 'dovrika-stall-'));
    const dataDir = join(work, 'data');
    let app: Desktop | undefined;
    try {
      app = await startDesktop({ dataDir });
      await storageSettled(app);
      await app.close();
      const register = generateRegister({ employees: 20, years: 3, companies: 2, seed: 3, workTimeYears: 1, targetBytes: megabytes * 1024 * 1024 });
      const file = join(work, 'register.json');
      const text = JSON.stringify(register);
      writeFileSync(file, text);
      execFileSync('sqlite3', ['-cmd', '.timeout 5000', join(dataDir, 'lumeta.sqlite3'), `UPDATE app_state SET data_json = readfile('${file}')`]);
      app = await startDesktop({ dataDir });
      const desktop = app;
      await waitFor(() => desktop.evaluate<boolean>(`document.querySelector('.saved-indicator--saved') !== null`), Boolean, 'the register saved once');
      await storageSettled(desktop);
      await desktop.evaluate(`(() => {
        window.__tasks = [];
        new PerformanceObserver((list) => { for (const e of list.getEntries()) window.__tasks.push(e.duration); }).observe({ type: 'longtask', buffered: false });
        return true;
      })()`);
      const changes: Change[] = [];
      for (let i = 0; i < warmUp + runs; i++) {
        const outcome = await desktop.evaluate<{ confirmed: number; tasks: number[] }>(`new Promise((resolve) => {
          window.__tasks.length = 0;
          const started = performance.now();
          let left = false;
          const observer = new MutationObserver(() => {
            const shown = document.querySelector('.saved-indicator');
            if (!shown) return;
            if (!shown.classList.contains('saved-indicator--saved')) left = true;
            else if (left) {
              observer.disconnect();
              const confirmed = performance.now() - started;
              setTimeout(() => resolve({ confirmed, tasks: window.__tasks.slice() }), 300);
            }
          });
          observer.observe(document.body, { subtree: true, attributes: true, attributeFilter: ['class'] });
          document.querySelector('.language-button[aria-pressed="true"]').click();
        })`);
        if (i >= warmUp) changes.push({ longest: Math.max(0, ...outcome.tasks), total: outcome.tasks.reduce((a, b) => a + b, 0), confirmed: outcome.confirmed });
      }
      rows.push(
        `  ${(text.length / 1e6).toFixed(1).padStart(5)} MB   longest task: median ${median(changes.map((c) => c.longest)).toFixed(0)} ms` +
          `   all long tasks: median ${median(changes.map((c) => c.total)).toFixed(0)} ms   press → saved: median ${median(changes.map((c) => c.confirmed)).toFixed(0)} ms`,
      );
    } finally {
      await app?.close();
      rmSync(work, { recursive: true, force: true });
    }
  }
  return rows;
}

runBenchmark(main);
