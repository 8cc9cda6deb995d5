import { afterAll, beforeAll, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { openBrowserSession, type BrowserSession } from '../support/browser';

let session: BrowserSession;

beforeAll(async () => {
  session = await openBrowserSession();
});

afterAll(async () => {
  await session?.close();
});

interface StoredHere {
  company: string | null;
  employees: string[];
  backups: string[];
  copyEmployees: string[] | null;
}

/** What the page keeps in its own storage: the register under "current", the backups, the key-value copy. */
function storedHere(page: Page): Promise<StoredHere> {
  return page.evaluate(
    () =>
      new Promise<StoredHere>((resolve, reject) => {
        const open = indexedDB.open('orventa-lumeta', 2);
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const db = open.result;
          const tx = db.transaction(['app-data', 'backups'], 'readonly');
          const current = tx.objectStore('app-data').get('current');
          const backups = tx.objectStore('backups').getAll();
          tx.oncomplete = () => {
            db.close();
            const names = (doc: { employees?: Array<{ name: string }> } | null | undefined) => (doc?.employees ?? []).map((e) => e.name);
            const copy = localStorage.getItem('orventa-go-proba-v2');
            resolve({
              company: current.result?.company ?? null,
              employees: names(current.result),
              backups: (backups.result as Array<{ reason: string }>).map((b) => b.reason),
              copyEmployees: copy === null ? null : names(JSON.parse(copy)),
            });
          };
          tx.onerror = () => reject(tx.error);
        };
      }),
  );
}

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

  // The new register is stored without any change, and the day's automatic backup is made.
  await expect.poll(() => storedHere(page)).toEqual({ company: 'Novo poduzeće 1', employees: [], backups: ['automatska'], copyEmployees: [] });

  await addEmployee(page, 'R-7', 'HORVAT ANA', '12345678903', '01. 03. 2020.');
  await expect.poll(() => storedHere(page)).toMatchObject({ employees: ['HORVAT ANA'], copyEmployees: ['HORVAT ANA'] });

  await page.reload();
  await page.getByRole('tab', { name: /Radnici/ }).click();
  await page.getByText('HORVAT ANA').first().waitFor();
  // The second start on the same day makes no second automatic backup.
  await page.waitForTimeout(300);
  expect((await storedHere(page)).backups).toEqual(['automatska']);
  expect(errors).toEqual([]);
  await context.close();
});
