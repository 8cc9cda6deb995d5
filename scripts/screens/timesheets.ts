// Pictures of the timesheets: both modes, the day editor with a warning, the bulk dialog and a closed
// month, in Croatian and English at each window size.
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { forEachSeededPage } from './seededPages';
import { timesheetNow, timesheetRegister } from '../../e2e/support/timesheetRegister';

interface Size {
  name: string;
  width: number;
  height: number;
}

async function shoot(page: Page, outDir: string, prefix: string, scene: string): Promise<void> {
  await page.screenshot({ path: join(outDir, `${prefix}-${scene}.png`) });
}

async function captureOne(page: Page, outDir: string, prefix: string): Promise<void> {
  // The sidebar's fourth entry is the timesheets in either language.
  await page.getByRole('tab').nth(3).click();
  await page.locator('.ts-days').waitFor();
  await shoot(page, outDir, prefix, 'timesheets-daily');
  await page.locator('.ts-head__switch button').nth(1).click();
  await page.locator('.ts-overview .ts-row').first().waitFor();
  await shoot(page, outDir, prefix, 'timesheets-overview');
  await page.locator('.ts-overview .ts-row', { hasText: 'CVITA LUKIĆ' }).click();
  // A day after CVITA's departure shows the editor's warning.
  await page.locator('.ts-day').nth(11).click();
  await page.getByRole('dialog').waitFor();
  await shoot(page, outDir, prefix, 'timesheets-day-editor');
  await page.keyboard.press('Escape');
  await page.locator('.ts-head__actions .button').nth(0).click();
  await page.getByRole('dialog').waitFor();
  await page.getByRole('dialog').locator('.ts-bulk__select .button').first().click();
  await shoot(page, outDir, prefix, 'timesheets-bulk');
  await page.keyboard.press('Escape');
  await page.locator('.ts-head__actions .button').nth(1).click();
  await page.getByRole('alertdialog').locator('button').last().click();
  await page.locator('.ts-closed').waitFor();
  await shoot(page, outDir, prefix, 'timesheets-closed');
}

export async function captureTimesheetScreens(browser: Browser, url: string, outDir: string, sizes: readonly Size[]): Promise<void> {
  await forEachSeededPage(browser, url, sizes, JSON.stringify(timesheetRegister(14)), timesheetNow, async (page, size, language) => {
    await page.locator('.topbar').waitFor();
    await captureOne(page, outDir, `browser-${size.name}-${language}`);
  });
}
