// Pictures of the overview with its notices, alerts and every modal list, the calendar of a busy
// month and its day dialog, in Croatian and English at each window size.
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { forEachSeededPage } from './seededPages';
import { overviewNow, overviewRegister } from '../../e2e/support/overviewRegister';

interface Size {
  name: string;
  width: number;
  height: number;
}

// The overview's modals by the control that opens them, in the order of the page.
const MODALS: Array<[string, string]> = [
  ['history-this-year', '.overview-notice >> nth=0 >> button'],
  ['history-earlier', '.overview-notice >> nth=1 >> button'],
  ['today', '.stat-card >> nth=1'],
  ['leave-soon', '.stat-card >> nth=2'],
  ['attention', '.stat-card >> nth=3'],
  ['linked', '.stat-card >> nth=4'],
  ['sick-soon', '.office-item >> nth=2'],
  ['offboarding', '.office-item >> nth=3'],
  ['carryover', '.office-item >> nth=4'],
];

async function shoot(page: Page, outDir: string, prefix: string, scene: string): Promise<void> {
  await page.screenshot({ path: join(outDir, `${prefix}-${scene}.png`) });
}

async function captureOne(page: Page, outDir: string, prefix: string): Promise<void> {
  await page.locator('.overview').waitFor();
  await shoot(page, outDir, prefix, 'overview');
  // The view scrolls inside the window, not the document.
  await page.locator('main.view').evaluate((view) => view.scrollTo(0, view.scrollHeight));
  await shoot(page, outDir, prefix, 'overview-lower');
  for (const [scene, selector] of MODALS) {
    await page.locator(selector).click();
    await page.getByRole('dialog').waitFor();
    await shoot(page, outDir, prefix, `overview-${scene}`);
    await page.keyboard.press('Escape');
    await page.getByRole('dialog').waitFor({ state: 'detached' });
  }
  await page.getByRole('tab').nth(2).click();
  await page.locator('.calendar').waitFor();
  await shoot(page, outDir, prefix, 'calendar');
  await page.locator('.calendar-cell[data-date="2026-06-15"] .calendar-cell__day').click();
  await page.getByRole('dialog').waitFor();
  await shoot(page, outDir, prefix, 'calendar-day');
  await page.keyboard.press('Escape');
}

export async function captureOverviewScreens(browser: Browser, url: string, outDir: string, sizes: readonly Size[]): Promise<void> {
  await forEachSeededPage(browser, url, sizes, JSON.stringify(overviewRegister()), overviewNow, async (page, size, language) => {
    await captureOne(page, outDir, `browser-${size.name}-${language}`);
  });
}
