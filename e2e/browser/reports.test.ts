// The reports view in the browser mode: choosing, previewing, the report language, Excel export.
import { unzipSync, strFromU8 } from 'fflate';
import { readFile } from 'node:fs/promises';
import { afterAll, afterEach, beforeAll, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { generateRegister } from '../../bench/generator';
import type { AppState, CompanyData } from '../../ui/domain/types';
import { closePage, openBrowserSession, openPage, type BrowserSession, type OpenedPage } from '../support/browser';

let session: BrowserSession;
let opened: OpenedPage | undefined;
let page: Page;
let alerts: string[];
// Monday 16 March 2026, 09:30 in Zagreb.
const fixedNow = new Date('2026-03-16T08:30:00.000Z');
const hostileName = '<img src=x onerror=alert(1)>';

/** The generated register with a company called Kontrola and one employee with a name like markup. */
function register(change: (company: CompanyData) => CompanyData = (c) => c): AppState {
  const base = generateRegister({ employees: 8, years: 1, endYear: 2026, seed: 21, workTimeYears: 0 });
  const data = change({
    ...base.companies[0].data,
    companyDetails: { ...base.companies[0].data.companyDetails, shortName: 'Kontrola', legalName: 'Kontrola d.o.o.' },
    employees: base.companies[0].data.employees.map((e, i) => (i === 3 ? { ...e, name: hostileName } : e)),
  });
  return { ...base, ...data, companies: [{ id: base.companies[0].id, data }] };
}

/** A page of its own on `document`, in the reports; the page's alerts are dismissed. */
async function begin(document: AppState = register()) {
  opened = await openPage(session, { register: document, now: fixedNow, acceptDownloads: true, dialogs: 'dismiss' });
  page = opened.page;
  alerts = opened.alerts;
  await page.getByRole('tab', { name: 'Izvještaji' }).click();
}

beforeAll(async () => {
  session = await openBrowserSession();
});

afterEach(async () => {
  const done = opened;
  opened = undefined;
  await closePage(done);
});

afterAll(async () => {
  await session?.close();
});

const preview = () => page.locator('[data-report-scope]');
const languageButton = (name: 'HR' | 'EN') => page.getByRole('group', { name: 'Jezik izvještaja' }).getByRole('button', { name, exact: true });
const choose = (title: string) => page.getByRole('button', { name: new RegExp(`^${title}`) }).click();

/** The report language set to English, as the office sets it. */
async function inEnglish() {
  await languageButton('EN').click();
  await expect.poll(() => languageButton('EN').getAttribute('aria-pressed')).toBe('true');
}

it('offers the eleven reports and previews the first employee\'s record card', async () => {
  await begin();
  const titles = await page.locator('.reports__report strong').allTextContents();
  expect(titles).toEqual([
    'Karton radnika',
    'Odluka o godišnjem',
    'Zahtjev za neplaćeni dopust',
    'Zbirni pregled',
    'Mjesečni plan',
    'Evidencija odsutnosti',
    'Evidencija bolovanja',
    'Neopravdani izostanci',
    'Isplate neiskorištenog GO-a',
    'Izvoz za obračun plaće',
    'Prijenos godine',
  ]);
  expect(await preview().locator('h2').textContent()).toBe('Karton radnika');
  expect(await preview().locator('.report-doc__company strong').textContent()).toBe('Kontrola d.o.o.');
});

it('shows a name written like markup as text, never as an element', async () => {
  await begin();
  await page.getByLabel('Pretraži radnika').fill('<img');
  await expect.poll(() => preview().locator('.report-doc__info dd').first().textContent()).toBe(hostileName);
  expect(await preview().locator('img').count()).toBe(0);
  expect(alerts).toEqual([]);
  await page.getByLabel('Pretraži radnika').fill('');
});

it('opens the selected employee\'s record card from the picker', async () => {
  await begin();
  const name = await page.locator('.report-selected__name').textContent();
  await page.getByRole('button', { name: 'Otvori karton radnika' }).click();
  const panel = page.getByRole('complementary', { name: /./ });
  expect(await panel.getByRole('heading').first().textContent()).toBe(name);
  await panel.getByRole('button', { name: 'Zatvori' }).click();
});

it('translates the preview into the report language alone, keeping the office\'s data and the controls', async () => {
  await begin();
  await choose('Evidencija bolovanja');
  expect(await preview().locator('h2').textContent()).toBe('Evidencija bolovanja');
  await languageButton('EN').click();
  await expect.poll(() => preview().locator('h2').textContent()).toBe('Sick leave records');
  expect(await preview().locator('.report-doc__meta strong').textContent()).toBe('Sick leave records');
  expect(await preview().locator('.report-doc__company strong').textContent()).toBe('Kontrola d.o.o.');
  expect(await preview().locator('th').allTextContents()).toEqual(['Employee', 'From', 'To', 'Calendar days', 'Working days', 'Note']);
  expect(await page.locator('#reports-heading').textContent()).toBe('Centar za ispis');
  expect(await page.evaluate(() => localStorage.getItem('orventa_dovrika_report_language'))).toBe('en');
});

it('comes back on the record card with the report language kept, also after a reload', async () => {
  await begin();
  // The office looked at another report in English.
  await choose('Evidencija bolovanja');
  await inEnglish();
  await page.getByRole('tab', { name: /^Radnici/ }).click();
  await page.getByRole('tab', { name: 'Izvještaji' }).click();
  expect(await page.locator('.reports__report.is-selected strong').textContent()).toBe('Karton radnika');
  await page.reload();
  await page.getByRole('tab', { name: 'Izvještaji' }).click();
  await expect.poll(() => preview().locator('h2').textContent()).toBe('Employee record card');
  expect(await languageButton('EN').getAttribute('aria-pressed')).toBe('true');
});

it('exports the English record card as a workbook of eight sheets named in English', async () => {
  await begin();
  await inEnglish();
  const downloading = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Izvezi Excel' }).click();
  const download = await downloading;
  expect(download.suggestedFilename()).toBe('ORVENTA_employee_2026.xlsx');
  const parts = unzipSync(new Uint8Array(await readFile((await download.path())!)));
  const workbook = strFromU8(parts['xl/workbook.xml']);
  const names = [...workbook.matchAll(/<sheet [^>]*name="([^"]+)"/g)].map((m) => m[1]);
  expect(names).toEqual(['Employee record card', 'Annual Leave', 'Sick leave', 'Unexcused absences', 'Family leave', 'Paid and unpaid', 'Special absences', 'Annual leave payouts']);
});

it('summarises the payroll export instead of a preview and names its file by the month', async () => {
  await begin();
  await languageButton('HR').click();
  await choose('Izvoz za obračun plaće');
  expect(await preview().count()).toBe(0);
  await expect.poll(() => page.locator('.reports__payroll').textContent()).toMatch(/^Excel izvještaj je spreman\d+ radnika · 25 obračunskih stavki/);
  await page.getByRole('combobox', { name: 'Mjesec' }).selectOption('2');
  const downloading = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Izvezi Excel' }).click();
  expect((await downloading).suggestedFilename()).toBe('ORVENTA_payroll_2026-02.xlsx');
});

it('refuses to export for a company without an e-mail address and says why', async () => {
  await begin(register((c) => ({ ...c, companyDetails: { ...c.companyDetails, email: '' } })));
  let downloaded = false;
  page.on('download', () => (downloaded = true));
  await page.getByRole('button', { name: 'Izvezi Excel' }).click();
  await expect.poll(() => alerts).toEqual(['U Postavkama upišite ispravnu e-mail adresu firme prije izrade izvještaja.']);
  expect(downloaded).toBe(false);
  expect(opened!.errors).toEqual([]);
});
