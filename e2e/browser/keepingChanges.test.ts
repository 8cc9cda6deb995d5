// The page in a real browser never loses a change: a second tab does not write over the first,
// and a full local storage keeps the last register that was stored.
import { afterAll, beforeAll, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import type { AppState } from '../../ui/domain';
import { openBrowserSession, savesSettled, type BrowserSession } from '../support/browser';
import { readKeyValueCopy, storedBrowserRegister, storedRegister } from '../support/storedRegister';
import { waitFor } from '../support/waitFor';

let session: BrowserSession;

beforeAll(async () => {
  session = await openBrowserSession();
});

afterAll(async () => {
  await session?.close();
});

async function addEmployee(page: Page, code: string, name: string, oib: string): Promise<void> {
  await page.getByRole('button', { name: '+ Dodaj zaposlenika' }).click();
  await page.getByLabel('Šifra radnika').fill(code);
  await page.getByLabel('Ime i prezime').fill(name);
  await page.getByLabel('OIB / osobni identifikator').fill(oib);
  await page.getByRole('textbox', { name: 'Datum zaposlenja' }).fill('01. 03. 2020.');
  await page.getByRole('group', { name: /radio kod drugog poslodavca/ }).getByRole('button', { name: 'Ne' }).click();
  await page.getByRole('group', { name: /prvo zaposlenje/ }).getByRole('button', { name: 'Da' }).click();
  await page.getByRole('button', { name: 'Spremi radnika' }).click();
  await page.getByRole('heading', { name: 'Dodaj radnika' }).waitFor({ state: 'detached' });
}

const names = (register: AppState) => register.employees.map((e) => e.name);

/** The register in the page's database once it holds `count` employees. */
const storedWith = (page: Page, count: number) => storedBrowserRegister(page, (r) => r.employees.length === count, `${count} employees stored`);

it('lets one tab write the register: a second one says so, takes it over on request, and the first stops saving', async () => {
  const context = await session.browser.newContext();
  const first = await context.newPage();
  await first.goto(session.url);
  await first.getByText('Spremljeno').waitFor();
  await addEmployee(first, 'R-1', 'PRVA ANA', '12345678903');
  expect(names(await storedWith(first, 1))).toEqual(['PRVA ANA']);

  const second = await context.newPage();
  await second.goto(session.url);
  await second.getByRole('heading', { name: 'Evidencija je otvorena u drugoj kartici' }).waitFor();
  // The first tab goes on working, and the second writes nothing over it. The office works in
  // the tab in front; one behind it draws no frames.
  await first.bringToFront();
  await addEmployee(first, 'R-2', 'DRUGI IVO', '98765432106');
  expect(names(await storedWith(first, 2))).toEqual(['PRVA ANA', 'DRUGI IVO']);
  await savesSettled(first);
  // The second tab waits for the register and has no storage at work that could write.
  await waitFor(
    () => second.evaluate(() => navigator.locks.query()),
    (locks) => (locks.pending ?? []).some((lock) => lock.name === 'orventa-lumeta-register'),
    'the second tab waiting for the register',
  );
  expect(await second.evaluate(() => document.documentElement.dataset.saveState)).toBeUndefined();
  expect(names(await storedWith(second, 2))).toEqual(['PRVA ANA', 'DRUGI IVO']);

  await second.bringToFront();
  await second.getByRole('button', { name: 'Preuzmi evidenciju ovdje' }).click();
  await first.getByRole('heading', { name: 'Evidencija je preuzeta u drugoj kartici' }).waitFor();
  await second.getByText('Spremljeno').waitFor();
  await second.getByRole('tab', { name: /Radnici/ }).click();
  await second.getByText('DRUGI IVO').first().waitFor();
  await addEmployee(second, 'R-3', 'TREĆA EVA', '11111111119');
  expect(names(await storedWith(second, 3))).toEqual(['PRVA ANA', 'DRUGI IVO', 'TREĆA EVA']);
  // The tab that lost the register offers no way to change it.
  expect(await first.getByRole('button', { name: '+ Dodaj zaposlenika' }).count()).toBe(0);

  // And it can take it back, with what the other tab saved.
  await first.bringToFront();
  await first.getByRole('button', { name: 'Nastavi u ovoj kartici' }).click();
  await second.getByRole('heading', { name: 'Evidencija je preuzeta u drugoj kartici' }).waitFor();
  await first.getByRole('tab', { name: /Radnici/ }).click();
  await first.getByText('TREĆA EVA').first().waitFor();
  await context.close();
});

it('takes the register from a tab that does not answer, after waiting for it', async () => {
  const context = await session.browser.newContext();
  // A page of the same origin that holds the register and never lets go (frozen, or an older page).
  const silent = await context.newPage();
  await silent.goto(`${session.url}app.css`);
  await silent.evaluate(() => {
    void navigator.locks.request('orventa-lumeta-register', () => new Promise(() => undefined)).catch(() => undefined);
  });
  const page = await context.newPage();
  await page.goto(session.url);
  await page.getByRole('button', { name: 'Preuzmi evidenciju ovdje' }).click();
  await page.getByText('Spremljeno').waitFor({ timeout: 30_000 });
  expect(await silent.evaluate(() => navigator.locks.query().then((state) => state.held?.length ?? 0))).toBe(1);
  await context.close();
});

it('keeps the last stored register when the browser has no database and its local storage is full', async () => {
  const context = await session.browser.newContext();
  // The browser refuses the indexed database (as a privacy setting can).
  await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { configurable: true, get: () => undefined }));
  const page = await context.newPage();
  await page.goto(session.url);
  // Without the browser's database nothing is stored for good, and the indicator says so.
  await page.getByText('Nije spremljeno').waitFor();
  await addEmployee(page, 'R-1', 'PRVA ANA', '12345678903');
  const copy = await storedRegister(() => readKeyValueCopy(page), (r) => r.employees.length === 1, 'the copy with the first employee');
  expect(names(copy)).toEqual(['PRVA ANA']);

  await page.evaluate(() => {
    let n = 0;
    for (let size = 512 * 1024; size >= 8; size = Math.floor(size / 2)) {
      const filler = 'x'.repeat(size);
      try {
        for (;;) localStorage.setItem(`filler-${(n += 1)}`, filler);
      } catch {
        // this size no longer fits: go on with a smaller one
      }
    }
  });
  await addEmployee(page, 'R-2', 'DRUGI IVO', '98765432106');
  // The change has reached the storage, which could not keep it anywhere.
  await savesSettled(page, 'unsaved');
  expect(names((await readKeyValueCopy(page))!)).toEqual(['PRVA ANA']);
  await page.getByText('Nije spremljeno').waitFor();

  await page.reload();
  await page.getByRole('tab', { name: /Radnici/ }).click();
  await page.getByText('PRVA ANA').first().waitFor();
  expect(await page.getByText('DRUGI IVO').count()).toBe(0);
  await context.close();
});
