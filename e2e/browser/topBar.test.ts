// The top bar's company, year and three actions stay inside the smallest window in both languages.
import { afterAll, beforeAll, expect, it } from 'vitest';
import { openBrowserSession, type BrowserSession } from '../support/browser';

let session: BrowserSession;

beforeAll(async () => {
  session = await openBrowserSession();
});

afterAll(async () => {
  await session?.close();
});

it.each(['hr', 'en'])('fits every top-bar control into a 1050 px window in %s', async (language) => {
  const context = await session.browser.newContext({ viewport: { width: 1050, height: 700 } });
  await context.addInitScript((lang) => localStorage.setItem('orventa-go-language', lang), language);
  const page = await context.newPage();
  await page.goto(session.url);
  await page.locator('.topbar button').first().waitFor();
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
