// Pictures of where the register stands: the top bar with a change not saved, the register open
// in another tab, and a tab whose register another tab took over; hr and en, both window sizes.
import { join } from 'node:path';
import type { Browser, BrowserContext } from 'playwright-core';
import { generateRegister } from '../../bench/generator';
import { launchBrowser, servePage } from '../../e2e/support/browser';

const sizes = [
  { name: '1440x900', width: 1440, height: 900 },
  { name: '1050x700', width: 1050, height: 700 },
];
const fixedNow = new Date(2026, 11, 1, 9, 30);
const registerText = JSON.stringify(generateRegister({ employees: 12, years: 1, endYear: 2026, seed: 4, workTimeYears: 0 }));

async function contextFor(browser: Browser, size: (typeof sizes)[number], language: 'hr' | 'en', withoutDatabase: boolean): Promise<BrowserContext> {
  const context = await browser.newContext({ viewport: { width: size.width, height: size.height }, locale: language === 'hr' ? 'hr-HR' : 'en-GB', timezoneId: 'Europe/Zagreb' });
  // A script text: a function would arrive with the helpers tsx adds to it, which the page lacks.
  await context.addInitScript(`
    ${withoutDatabase ? "Object.defineProperty(window, 'indexedDB', { configurable: true, get: function () { return undefined; } });" : ''}
    if (!localStorage.getItem('orventa-go-proba-v2')) localStorage.setItem('orventa-go-proba-v2', ${JSON.stringify(registerText)});
    localStorage.setItem('orventa-go-language', '${language}');
  `);
  return context;
}

export async function captureDataScenes(outDir: string): Promise<void> {
  const server = await servePage();
  const browser = await launchBrowser();
  try {
    for (const size of sizes) {
      for (const language of ['hr', 'en'] as const) {
        const prefix = join(outDir, `data-${size.name}-${language}`);
        const t = language === 'hr'
          ? { notSaved: 'Nije spremljeno', takeOver: 'Preuzmi evidenciju ovdje', taken: 'Evidencija je preuzeta u drugoj kartici' }
          : { notSaved: 'Not saved', takeOver: 'Take the register over here', taken: 'The register has been taken over in another tab' };

        const blocked = await contextFor(browser, size, language, true);
        const unsaved = await blocked.newPage();
        await unsaved.clock.setFixedTime(fixedNow);
        await unsaved.goto(server.url);
        await unsaved.getByText(t.notSaved).waitFor();
        await unsaved.screenshot({ path: `${prefix}-not-saved.png` });
        await blocked.close();

        const context = await contextFor(browser, size, language, false);
        const first = await context.newPage();
        await first.clock.setFixedTime(fixedNow);
        await first.goto(server.url);
        // (the narrow top bar leaves the saved indicator out)
        await first.locator('.saved-indicator--saved').waitFor({ state: 'attached' });
        const second = await context.newPage();
        await second.goto(server.url);
        await second.getByRole('button', { name: t.takeOver }).waitFor();
        await second.screenshot({ path: `${prefix}-other-tab.png` });
        await second.getByRole('button', { name: t.takeOver }).click();
        await first.getByRole('heading', { name: t.taken }).waitFor();
        await first.screenshot({ path: `${prefix}-taken-over.png` });
        await context.close();
      }
    }
  } finally {
    await browser.close();
    await server.close();
  }
}
