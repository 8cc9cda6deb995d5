// The top bar's company, year, three actions and a not-saved warning stay inside the smallest window in both languages.
import { afterAll, beforeAll, expect, it } from 'vitest';
import { openBrowserSession, type BrowserSession } from '../support/browser';

let session: BrowserSession;

beforeAll(async () => {
  session = await openBrowserSession();
});

afterAll(async () => {
  await session?.close();
});

it.each([
  ['hr', false],
  ['en', false],
  // without the browser's database nothing is stored for good, and the indicator must stay in view
  ['hr', true],
  ['en', true],
])('fits every top-bar control into a 1050 px window in %s (not saved: %s)', async (language, unsaved) => {
  const context = await session.browser.newContext({ viewport: { width: 1050, height: 700 } });
  await context.addInitScript((lang) => localStorage.setItem('orventa-go-language', lang), language);
  if (unsaved) await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { configurable: true, get: () => undefined }));
  const page = await context.newPage();
  await page.goto(session.url);
  await page.locator('.topbar button').first().waitFor();
  if (unsaved) {
    const indicator = page.locator('.saved-indicator--unsaved');
    await indicator.waitFor();
    const box = (await indicator.boundingBox())!;
    expect(box.width).toBeGreaterThan(10);
    expect(box.x + box.width).toBeLessThanOrEqual(1050);
    expect(await indicator.getAttribute('title')).toBeTruthy();
  }
  const fit = await page.evaluate(() => {
    const bar = document.querySelector('.topbar')!;
    return {
      overflow: bar.scrollWidth - bar.clientWidth,
      outside: [...bar.querySelectorAll('button, select')].filter((c) => c.getBoundingClientRect().right > window.innerWidth).map((c) => c.textContent),
    };
  });
  expect(fit).toEqual({ overflow: 0, outside: [] });
  await context.close();
});
