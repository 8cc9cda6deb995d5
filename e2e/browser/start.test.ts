import { afterAll, beforeAll, expect, it } from 'vitest';
import type { Browser } from 'playwright-core';
import { launchBrowser, servePage, type PageServer } from '../support/browser';

let server: PageServer;
let browser: Browser;

beforeAll(async () => {
  server = await servePage();
  browser = await launchBrowser();
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

it('opens the page without the host and names the application', async () => {
  const page = await browser.newPage();
  const errors: string[] = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(server.url);
  await expect(page.title()).resolves.toBe('ORVENTA Dovrika');
  await page.getByRole('heading', { name: 'ORVENTA Dovrika' }).waitFor();
  expect(await page.evaluate(() => 'dovrikaHost' in window)).toBe(false);
  expect(errors).toEqual([]);
});
