import { afterAll, beforeAll, expect, it } from 'vitest';
import { openBrowserSession, type BrowserSession } from '../support/browser';

let session: BrowserSession;

beforeAll(async () => {
  session = await openBrowserSession();
});

afterAll(async () => {
  await session?.close();
});

it('opens the page without the host and names the application', async () => {
  const page = await session.browser.newPage();
  const errors: string[] = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(session.url);
  await expect(page.title()).resolves.toBe('ORVENTA Dovrika');
  await page.getByRole('heading', { name: 'ORVENTA Dovrika' }).waitFor();
  expect(await page.evaluate(() => 'dovrikaHost' in window)).toBe(false);
  expect(errors).toEqual([]);
});

it.each([
  ['app.js', 200],
  ['..%2F..%2Fpackage.json', 404],
  ['%E0%A4%A', 400],
])('answers %s with %i and serves nothing outside the bundle', async (path, status) => {
  const response = await fetch(`${session.url}${path}`);
  expect(response.status).toBe(status);
});
