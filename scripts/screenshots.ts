// Pictures of the employee list, the open employee form and the form showing a refusal, in
// Croatian and in English, in the browser mode and (when the binary is given) in the desktop app.
// Usage: npx tsx ../scripts/screenshots.ts <outDir> [dovrika binary]
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { captureCardScenes } from './screens/card';
import { captureSettingsScenes } from './screens/settings';
import { generateRegister } from '../bench/generator';
import { launchBrowser, servePage } from '../e2e/support/browser';
import { startDesktop, storageSettled, type Desktop } from '../e2e/support/desktop';
import { captureDialogs } from './screens/dialogs';
import { capturePrintedDocuments, captureReports } from './screens/reports';
import { captureOverviewScreens } from './screens/overview';
import { captureDataScenes } from './screens/data';
import { captureTimesheetScreens } from './screens/timesheets';

const outDir = process.argv[2] ?? 'build/screenshots';
const desktopBinary = process.argv[3];
const fixedNow = new Date(2026, 11, 1, 9, 30); // 1 December 2026, local time
const register = generateRegister({ employees: 40, years: 2, endYear: 2026, seed: 3, workTimeYears: 0, companies: 2 });
const registerText = JSON.stringify(register);

interface Shot {
  name: string;
  width: number;
  height: number;
}

const sizes: Shot[] = [
  { name: '1440x900', width: 1440, height: 900 },
  { name: '1050x700', width: 1050, height: 700 },
];

/** The three pictures of one language on a page that shows the loaded register. */
async function captureStates(page: Page, prefix: string, language: 'hr' | 'en'): Promise<void> {
  const t = language === 'hr'
    ? { employees: /^Radnici/, add: '+ Novi radnik', save: 'Spremi radnika', close: 'Odustani', name: 'Ime i prezime' }
    : { employees: /^Employees/, add: '+ New employee', save: 'Save employee', close: 'Cancel', name: 'Full name' };
  await page.getByRole('tab', { name: t.employees }).click();
  await page.locator('tbody tr').first().waitFor();
  await page.screenshot({ path: join(outDir, `${prefix}-${language}-list.png`) });
  await page.getByRole('button', { name: t.add }).click();
  await page.getByRole('dialog').waitFor();
  await page.screenshot({ path: join(outDir, `${prefix}-${language}-form.png`) });
  await page.getByLabel(t.name).fill('novak ivana');
  await page.getByRole('button', { name: t.save }).click();
  await page.getByRole('alert').waitFor();
  await page.screenshot({ path: join(outDir, `${prefix}-${language}-form-refusal.png`) });
  await page.getByRole('button', { name: t.close }).click();
}

async function browserMode(): Promise<void> {
  const server = await servePage();
  const browser = await launchBrowser();
  try {
    for (const size of sizes) {
      for (const language of ['hr', 'en'] as const) {
        const context = await browser.newContext({ viewport: { width: size.width, height: size.height }, locale: language === 'hr' ? 'hr-HR' : 'en-GB', timezoneId: 'Europe/Zagreb' });
        await context.addInitScript(
          ({ text, language: lang }) => {
            if (!localStorage.getItem('orventa-go-proba-v2')) localStorage.setItem('orventa-go-proba-v2', text);
            localStorage.setItem('orventa-go-language', lang);
          },
          { text: registerText, language },
        );
        const page = await context.newPage();
        await page.clock.setFixedTime(fixedNow);
        await page.goto(server.url);
        await captureStates(page, `browser-${size.name}`, language);
        await captureDialogs(page, outDir, `browser-${size.name}`, language);
        await captureReports(page, outDir, `browser-${size.name}`, language);
        await context.close();
      }
    }
    await captureOverviewScreens(browser, server.url, outDir, sizes);
    await captureCardScenes(browser, server.url, outDir, sizes);
    await captureSettingsScenes(browser, server.url, outDir, sizes);
    await captureTimesheetScreens(browser, server.url, outDir, sizes);
  } finally {
    await browser.close();
    await server.close();
  }
}

// In the desktop app the page is driven over the DevTools protocol, so the steps are page scripts.
const pause = (ms: number) => new Promise((ok) => setTimeout(ok, ms));

async function desktopStep(app: Desktop, script: string): Promise<void> {
  await app.evaluate(`(async () => {
    const press = (text, selector = 'button, [role="tab"]') => {
      const target = [...document.querySelectorAll(selector)].find((b) => b.textContent.trim().startsWith(text));
      if (!target) throw new Error('no button ' + text);
      target.click();
    };
    const fill = (label, value) => {
      const input = document.getElementById([...document.querySelectorAll('label')].find((l) => l.textContent.trim() === label).htmlFor);
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, value);
      input.dispatchEvent(new Event('input', { bubbles: true }));
    };
    ${script}
    return true;
  })()`);
  await pause(400);
}

async function desktopMode(binary: string): Promise<void> {
  process.env.DOVRIKA_BIN = binary;
  const dataDir = mkdtempSync(join(tmpdir(), 'dovrika-screenshots-'));
  try {
    const app = await startDesktop({ dataDir });
    try {
      // the page's own first save and backup must be over before the register is put in place
      await storageSettled(app);
      await app.evaluate(`window.dovrikaHost.invoke('save_app_state', { data: ${registerText} }).then(() => true)`);
      await app.reload();
      await pause(1000);
      for (const size of sizes) {
        await app.client.Emulation.setDeviceMetricsOverride({ width: size.width, height: size.height, deviceScaleFactor: 1, mobile: false });
        for (const language of ['hr', 'en'] as const) {
          const t = language === 'hr'
            ? { employees: 'Radnici', add: '+ Novi radnik', save: 'Spremi radnika', close: 'Odustani', name: 'Ime i prezime' }
            : { employees: 'Employees', add: '+ New employee', save: 'Save employee', close: 'Cancel', name: 'Full name' };
          await desktopStep(app, `press(${JSON.stringify(language.toUpperCase())}, '.language-button');`);
          await desktopStep(app, `press(${JSON.stringify(t.employees)});`);
          const prefix = join(outDir, `desktop-${size.name}-${language}`);
          await app.screenshot(`${prefix}-list.png`);
          await desktopStep(app, `press(${JSON.stringify(t.add)});`);
          await app.screenshot(`${prefix}-form.png`);
          await desktopStep(app, `fill(${JSON.stringify(t.name)}, 'novak ivana'); await new Promise((ok) => setTimeout(ok, 50)); press(${JSON.stringify(t.save)});`);
          await app.screenshot(`${prefix}-form-refusal.png`);
          await desktopStep(app, `press(${JSON.stringify(t.close)});`);
        }
      }
    } finally {
      await app.close();
    }
  } finally {
    rmSync(dataDir, { recursive: true, force: true });
  }
}

async function main(): Promise<void> {
  mkdirSync(outDir, { recursive: true });
  await browserMode();
  await captureDataScenes(outDir);
  if (desktopBinary) await desktopMode(desktopBinary);
  if (desktopBinary) await capturePrintedDocuments(desktopBinary, outDir, registerText);
  writeFileSync(join(outDir, 'README.txt'), 'Employee list (40 employees), employee form, form with a refusal; hr and en; browser-* and desktop-*.\n');
  console.log(`screenshots in ${outDir}`);
}

main().catch((error: unknown) => {
  console.error(error);
  process.exit(1);
});
