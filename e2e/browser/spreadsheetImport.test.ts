// The import from the office's spreadsheet in a real browser: a workbook LibreOffice Calc wrote,
// its preview with every row's outcome, the confirmation, and the register as it is stored.
import { afterAll, afterEach, beforeAll, beforeEach, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { company, documentOf, employee } from '../../ui/domain/testing/fixtures';
import { readFile } from 'node:fs/promises';
import { readSpreadsheet } from '../../ui/import/readSpreadsheet';
import { xlsxFromCsv } from '../../ui/import/testing/libreOffice';
import { closePage, openBrowserSession, openPage, savesSettled, type BrowserSession, type OpenedPage } from '../support/browser';
import { readBrowserRegister, storedRegister } from '../support/storedRegister';
import { waitFor } from '../support/waitFor';

let session: BrowserSession;
let opened: OpenedPage | undefined;
let page: Page;
const workerless: string[] = [];

const register = documentOf({
  id: 'company-alfa',
  data: company({
    year: 2025,
    employees: [
      employee({ id: 'emp-ana', code: 'A1', name: 'ANA HORVAT', oib: '12345678903', workedForAnotherEmployerInStartYear: false, sixMonthWaitingApplies: true }),
    ],
  }),
});

const CSV = [
  'Šifra;Ime i prezime;OIB;Zaposlen od;Vrsta odsutnosti;Od;Do;Prijenos',
  'B7;<i>Marko</i> Marić;69435151530;01.03.2019.;;;;4',
  'B8;Iva Ivić;69435151530;01.03.2019.;;;;',
  'A1;Ana Horvat;12345678903;01.01.2020.;Bolovanje;10.02.2025.;12.02.2025.;',
].join('\n');
let workbook: Buffer;

beforeAll(async () => {
  workbook = Buffer.from(await xlsxFromCsv(CSV));
  session = await openBrowserSession();
}, 180_000);

afterAll(async () => {
  await session?.close();
});

beforeEach(async () => {
  workerless.length = 0;
  opened = await openPage(session, { register, now: new Date('2025-06-15T08:00:00.000Z'), acceptDownloads: true });
  page = opened.page;
  page.setDefaultTimeout(15_000);
  // The file is read in a worker; reading on the page is only the fallback.
  page.on('console', (m) => {
    if (m.type() === 'warning' && m.text().includes('no worker')) workerless.push(m.text());
  });
  await page.getByRole('tab', { name: /^Postavke/ }).click();
  await page.locator('.settings-view').waitFor();
});

afterEach(async () => {
  const read = [...workerless];
  const alerts = opened?.alerts ?? [];
  await closePage(opened);
  opened = undefined;
  expect(read).toEqual([]);
  expect(alerts).toEqual([]);
});

const dialog = () => page.getByTestId('import-dialog');
const count = (outcome: string) => page.getByTestId(`count-${outcome}`).locator('strong');

/** Chooses the workbook in the data panel and waits for its preview. */
async function chooseWorkbook(): Promise<void> {
  await page.getByTestId('spreadsheet-file').setInputFiles({ name: 'radnici.xlsx', mimeType: 'application/octet-stream', buffer: workbook });
  await dialog().waitFor();
  await page.getByTestId('count-new').waitFor();
}

/** Imports what the preview offers and closes the dialog once it says it is done. */
async function importOffered(): Promise<void> {
  await page.getByTestId('import-apply').click();
  await page.getByTestId('import-done').waitFor();
  await page.locator('.dialog__footer').getByRole('button', { name: 'Zatvori', exact: true }).click();
}

it('shows every row with its outcome and changes nothing until the office confirms', async () => {
  await chooseWorkbook();
  expect(await count('new').textContent()).toBe('1');
  expect(await count('added').textContent()).toBe('1');
  expect(await count('carryover').textContent()).toBe('1');
  expect(await count('refused').textContent()).toBe('1');
  const refusedRow = page.getByTestId('import-row').filter({ hasText: 'Odbijeno' });
  expect(await refusedRow.locator('.import-row__message').textContent()).toBe(
    'OIB 69435151530 već je u retku 2 ove datoteke (<I>MARKO</I> MARIĆ); uvozi se samo prvi redak.',
  );
  // The name's markup is text on the page, not an element.
  expect(await dialog().locator('i').count()).toBe(0);
  expect(await page.getByTestId('import-apply').textContent()).toBe('Uvezi ispravne retke');
  await savesSettled(page);
  const stored = await storedRegister(() => readBrowserRegister(page), () => true, 'the register stored at the start');
  expect(stored.employees.map((e) => e.code)).toEqual(['A1']);
});

it('imports the rest of the file after a manual backup, as one change with one audit entry', async () => {
  await chooseWorkbook();
  await page.getByTestId('import-apply').click();
  await page.getByTestId('import-done').waitFor();
  const stored = await storedRegister(() => readBrowserRegister(page), (r) => r.employees.length === 2, 'the imported employee stored');
  const marko = stored.employees.find((e) => e.code === 'B7')!;
  expect(marko).toMatchObject({ name: '<I>MARKO</I> MARIĆ', oib: '69435151530', employmentStart: '2019-03-01', carryover: 4 });
  const ana = stored.employees.find((e) => e.code === 'A1')!;
  expect(ana.sickLeaves).toMatchObject([{ start: '2025-02-10', end: '2025-02-12', note: 'Uvezeno iz Excela' }]);
  expect(stored.auditLog.filter((entry) => entry.action === 'Uvoz iz Excela')).toHaveLength(1);
  expect(stored.auditLog[0].detail).toBe('radnici.xlsx · novi radnici: 1, promijenjeni radnici: 0, dodana razdoblja: 1, prijenosi: 1, preskočeni retci: 1, odbijeni retci: 1');
  await page.locator('.dialog__footer').getByRole('button', { name: 'Zatvori', exact: true }).click();
  await waitFor(() => page.locator('.backup-list').textContent(), (text) => (text ?? '').includes('ručna'), 'the protective backup listed');
});

it('finds nothing left to import in the same file a second time, in English', async () => {
  await chooseWorkbook();
  await importOffered();
  await page.getByRole('button', { name: 'EN', exact: true }).click();
  await page.getByRole('tab', { name: /^Settings/ }).click();
  await page.getByTestId('spreadsheet-file').setInputFiles({ name: 'radnici.xlsx', mimeType: 'application/octet-stream', buffer: workbook });
  await page.getByTestId('count-new').waitFor();
  expect(await page.locator('.dialog__head h2').textContent()).toBe('Import from Excel or CSV');
  expect(await count('new').textContent()).toBe('0');
  expect(await page.getByText('The file brings no changes.').count()).toBe(1);
  expect(await page.getByTestId('import-apply').isDisabled()).toBe(true);
  const refusedRow = page.getByTestId('import-row').filter({ hasText: 'Refused' });
  expect(await refusedRow.locator('.import-row__message').textContent()).toBe(
    'OIB 69435151530 is already in row 2 of this file (<I>MARKO</I> MARIĆ); only the first row is imported.',
  );
  await page.getByRole('button', { name: 'Cancel', exact: true }).click();
});

it('offers the template workbook with a sheet each for employees, periods and carry-over', async () => {
  const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Preuzmi predložak', exact: true }).click()]);
  expect(download.suggestedFilename()).toBe('Dovrika_predlozak_za_uvoz.xlsx');
  const read = readSpreadsheet(new Uint8Array(await readFile((await download.path())!)), download.suggestedFilename());
  expect(read.ok && read.workbook.sheets.map((s) => [s.name, s.rows[2].cells.slice(0, 3)])).toEqual([
    ['Radnici', ['Šifra', 'Ime i prezime', 'OIB']],
    ['Odsutnosti', ['OIB', 'Šifra', 'Ime i prezime']],
    ['Prijenos', ['OIB', 'Šifra', 'Ime i prezime']],
  ]);
});
