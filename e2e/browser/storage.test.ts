import { afterAll, beforeAll, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import type { AppState } from '../../ui/domain';
import { generateRegister } from '../../bench/generator';
import { closePage, dailyBackupChecked, openBrowserSession, openPage, savesSettled, type BrowserSession } from '../support/browser';
import { readBrowserBackups, readKeyValueCopy, storedBrowserRegister, storedRegister } from '../support/storedRegister';
import { waitFor } from '../support/waitFor';

let session: BrowserSession;

beforeAll(async () => {
  session = await openBrowserSession();
});

afterAll(async () => {
  await session?.close();
});

const names = (register: AppState) => register.employees.map((e) => e.name);
const reasons = async (page: Page) => (await readBrowserBackups(page)).map((b) => b.reason);

async function addEmployee(page: Page, code: string, name: string, oib: string, started: string): Promise<void> {
  await page.getByRole('button', { name: '+ Dodaj zaposlenika' }).click();
  await page.getByLabel('Šifra radnika').fill(code);
  await page.getByLabel('Ime i prezime').fill(name);
  await page.getByLabel('OIB / osobni identifikator').fill(oib);
  await page.getByRole('textbox', { name: 'Datum zaposlenja' }).fill(started);
  await page.getByRole('group', { name: /radio kod drugog poslodavca/ }).getByRole('button', { name: 'Ne' }).click();
  await page.getByRole('group', { name: /prvo zaposlenje/ }).getByRole('button', { name: 'Da' }).click();
  await page.getByRole('button', { name: 'Spremi radnika' }).click();
  await page.getByRole('heading', { name: 'Dodaj radnika' }).waitFor({ state: 'detached' });
}

it('saves the first register at once, and a change is there after a reload', async () => {
  const context = await session.browser.newContext();
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(session.url);
  await page.getByText('Spremljeno').waitFor();

  // The new register is stored without any change, with its key-value copy, and the day's automatic backup is made.
  const first = await storedBrowserRegister(page, () => true, 'the new register');
  expect({ company: first.company, employees: names(first) }).toEqual({ company: 'Novo poduzeće 1', employees: [] });
  expect(names(await storedRegister(() => readKeyValueCopy(page), () => true, 'the key-value copy'))).toEqual([]);
  expect(await waitFor(() => reasons(page), (list) => list.length > 0, 'the automatic backup')).toEqual(['automatska']);

  await addEmployee(page, 'R-7', 'HORVAT ANA', '12345678903', '01. 03. 2020.');
  expect(names(await storedBrowserRegister(page, (r) => r.employees.length === 1, 'the added employee'))).toEqual(['HORVAT ANA']);
  expect(names(await storedRegister(() => readKeyValueCopy(page), (r) => r.employees.length === 1, 'the copy with the added employee'))).toEqual(['HORVAT ANA']);

  await page.reload();
  await page.getByRole('tab', { name: /Radnici/ }).click();
  await page.getByText('HORVAT ANA').first().waitFor();
  // The second start on the same day makes no second automatic backup.
  await savesSettled(page);
  await dailyBackupChecked(page);
  expect(await reasons(page)).toEqual(['automatska']);
  expect(errors).toEqual([]);
  await context.close();
});

it('keeps a change made just before a reload, and stores it after the reload', async () => {
  // A register of some megabytes: its save takes longer than the reload.
  const register = generateRegister({ employees: 10, years: 1, endYear: 2026, seed: 7, targetBytes: 4_000_000 });
  const opened = await openPage(session, { register, now: new Date('2026-06-15T08:30:00.000Z') });
  const { page } = opened;
  await savesSettled(page);
  await page.getByRole('tab', { name: /^Postavke/ }).click();
  const track = page.getByRole('switch', { name: /Voditi početak i završetak rada/ });
  expect(await track.isChecked()).toBe(false);

  // The reload is asked in the task of the change itself, so no part of its save can finish first.
  const reloaded = page.waitForEvent('load');
  await page.evaluate(() => {
    const switches = [...document.querySelectorAll<HTMLLabelElement>('.setting-switch')];
    switches.find((s) => s.textContent?.includes('Voditi početak'))!.querySelector('input')!.click();
    location.reload();
  });
  await reloaded;

  const stored = await storedBrowserRegister(page, (r) => r.trackWorkStartEnd === true, 'the change stored after the reload');
  expect(stored.auditLog[0]?.action).toBe('Promijenjena evidencija početka i završetka');
  await savesSettled(page);
  await page.getByRole('tab', { name: /^Postavke/ }).click();
  expect(await page.getByRole('switch', { name: /Voditi početak i završetak rada/ }).isChecked()).toBe(true);
  await closePage(opened);
});
