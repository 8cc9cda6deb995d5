// Time from a change of the register to the repainted employee list of 500 employees, in
// Debian's Chromium on the built page (browser mode), in Croatian and in English.
// The change is the one a user makes by pressing the active language button: it writes the
// language into the register, so the shell recomputes every employee's figures, the list
// renders again, the page is translated (English) and the register is saved.
import { generateRegister } from './generator';
import { openBrowserSession } from '../e2e/support/browser';
import { PAGE_NAME_HELPER, median, runBenchmark } from './measure';
import { clickFigures, describeSources, readClicks, watchClicks, type ClickFigures } from './interactions';

const runs = Number(process.env.BENCH_RUNS ?? 30);
const warmUp = 5;
const employees = 500;

async function main(): Promise<void> {
  const register = generateRegister({ employees, years: 2, endYear: 2026, seed: 11, workTimeYears: 0 });
  const text = JSON.stringify(register);
  const session = await openBrowserSession();
  const results: { language: string; pressed: ClickFigures; rows: number; settled: number }[] = [];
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
      await page.goto(session.url);
      await page.locator('[role="tab"]').nth(1).click();
      await page.locator('select.employee-list__filter').selectOption('all');
      await page.locator('tbody tr.employee-row').first().waitFor();
      // Each press is timed from its input to the next frame painted after its handlers; the save
      // that follows the paint is measured separately, up to the moment the page is idle again.
      await watchClicks(page, '.language-button');
      await page.evaluate(() =>
        document.addEventListener('click', (event) => ((window as unknown as { __pressedAt: number }).__pressedAt = event.timeStamp), true),
      );
      const active = page.locator('.language-button[aria-pressed="true"]');
      const settled: number[] = [];
      for (let i = 0; i < runs + warmUp; i++) {
        await page.evaluate(() => new Promise<void>((done) => requestAnimationFrame(() => setTimeout(done, 0))));
        await active.click();
        const idle = await page.evaluate(
          () =>
            new Promise<number>((done) =>
              // two frames later the save queued after the paint has run as well
              requestAnimationFrame(() =>
                requestAnimationFrame(() => setTimeout(() => done(performance.now() - (window as unknown as { __pressedAt: number }).__pressedAt), 0)),
              ),
            ),
        );
        if (i >= warmUp) settled.push(idle);
      }
      const pressed = clickFigures(await readClicks(page), runs);
      const shown = await page.evaluate(() => ({
        rows: document.querySelectorAll('tbody tr.employee-row').length,
        heading: document.getElementById('employee-list-heading')?.textContent,
      }));
      // only the rows in view are rendered; the heading counts them all
      if (shown.rows === 0) throw new Error('no rows were rendered');
      const expected = language === 'en' ? `${employees} employees shown` : `${employees} radnika u prikazu`;
      if (shown.heading !== expected) throw new Error(`unexpected heading ${shown.heading}`);
      results.push({ language, pressed, rows: shown.rows, settled: median(settled) });
      await context.close();
    }
  } finally {
    await session.close();
  }
  console.log(`employee list: register change → repainted list of ${employees} employees (${(text.length / 1e6).toFixed(1)} MB register), Chromium, ${runs} runs`);
  for (const r of results) {
    const target = r.language === 'hr' ? 100 : 150;
    const times = r.pressed.times;
    console.log(
      `  ${r.language === 'hr' ? 'Croatian' : 'English '}  repainted: median ${median(times).toFixed(0)} ms (min ${Math.min(...times).toFixed(0)}, max ${Math.max(...times).toFixed(0)}; target ≤ ${target} ms)` +
        `   save finished too (up to two frames of waiting included): median ${r.settled.toFixed(0)} ms`,
    );
    console.log(`            ${describeSources(r.pressed)}; the page's clock alone: median ${r.pressed.pageClockMedian.toFixed(0)} ms`);
  }
}

runBenchmark(main);
