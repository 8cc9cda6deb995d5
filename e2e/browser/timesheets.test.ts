// The timesheets view in a real browser: proposals, a day's edit and delete, an absence day turned into
// work, a bulk fill with its question, closing and reopening a month, and the Excel exports.
import { unzipSync, strFromU8 } from 'fflate';
import { readFile } from 'node:fs/promises';
import { afterAll, afterEach, beforeAll, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import type { AppState } from '../../ui/domain/types';
import { entry } from '../../ui/domain/testing/fixtures';
import { closePage, openBrowserSession, openPage, type BrowserSession, type OpenedPage } from '../support/browser';
import { timesheetNow, timesheetRegister } from '../support/timesheetRegister';

let session: BrowserSession;
let opened: OpenedPage | undefined;
let page: Page;
let alerts: string[];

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

/** A page of its own on `document`, in the timesheets. */
async function begin(document: AppState = timesheetRegister()) {
  opened = await openPage(session, { register: document, now: timesheetNow, acceptDownloads: true });
  page = opened.page;
  alerts = opened.alerts;
  await page.getByRole('tab', { name: 'Evidencije' }).click();
  await page.locator('.timesheets').waitFor();
}

/** The register with ANA HORVAT's 3 March entered by hand, as the editor stores it. */
function withEnteredDay(): AppState {
  const document = timesheetRegister();
  const enter = (employees: AppState['employees']) =>
    employees.map((e) => (e.id === 'emp-ana' ? { ...e, workTimeEntries: [...e.workTimeEntries, entry('2026-03-03', { id: 'w-ana-03', regularHours: 6, note: 'Raniji odlazak' })] } : e));
  return {
    ...document,
    employees: enter(document.employees),
    companies: document.companies.map((c) => (c.id === document.activeCompanyId ? { ...c, data: { ...c.data, employees: enter(c.data.employees) } } : c)),
  };
}

const question = () => page.getByRole('alertdialog');
const editor = () => page.getByRole('dialog');
const day = (date: string) => page.locator('.ts-day', { hasText: date });
const cells = async (date: string) => (await day(date).locator('td').allTextContents()).map((t) => t.trim());

async function answer(button: string, expected?: string) {
  if (expected) expect(await question().textContent()).toContain(expected);
  await question().getByRole('button', { name: button }).click();
  await question().waitFor({ state: 'detached' });
}

/** The proposals up to today confirmed, as the office does first. */
async function confirmProposals() {
  await page.getByRole('button', { name: 'Potvrdi prijedloge do danas' }).click();
  await answer('Potvrdi');
  await page.locator('.ts-day', { hasText: 'Potvrđeni redovni sati' }).first().waitFor();
}

/** The monthly overview of all employees instead of one employee's days. */
async function overviewMode() {
  await page.getByRole('button', { name: 'Pregled radnika' }).click();
  await page.locator('.ts-overview').waitFor();
}

it('opens in daily mode on today with the first employee by name', async () => {
  await begin();
  expect(await page.locator('.ts-date-nav__date').textContent()).toBe('16. 03. 2026.');
  expect(await page.locator('.ts-card h3').textContent()).toBe('ANA HORVAT');
  expect((await cells('02. 03. 2026.')).at(-1)).toBe('Nije obrađeno');
  expect(await day('11. 03. 2026.').textContent()).toContain('Godišnji odmor');
});

it('confirms the proposals up to today after the linked-company question', async () => {
  await begin();
  await page.getByRole('button', { name: 'Potvrdi prijedloge do danas' }).click();
  await answer('Potvrdi', 'Lumeta: evidentirana je odsutnost za isti dan.');
  await page.locator('.ts-day', { hasText: 'Potvrđeni redovni sati' }).first().waitFor();
  expect((await cells('02. 03. 2026.')).slice(1, 2)).toEqual(['8']);
  expect((await cells('02. 03. 2026.')).at(-1)).toBe('Potvrđeni redovni sati');
  expect((await cells('17. 03. 2026.')).at(-1)).toBe('Nije obrađeno');
});

it('refuses hours over 24 in the editor, then edits the day', async () => {
  await begin();
  await day('03. 03. 2026.').click();
  expect(await editor().getByRole('heading').textContent()).toBe('03. 03. 2026.');
  const regular = editor().getByLabel('Redovni rad');
  await regular.fill('25');
  await editor().getByRole('button', { name: 'Spremi dnevnu evidenciju' }).click();
  expect(await editor().getByRole('alert').textContent()).toBe('Svaka kategorija sati mora biti između 0 i 24.');
  await regular.fill('6');
  await editor().getByLabel('Napomena').fill('Raniji odlazak');
  await editor().getByRole('button', { name: 'Spremi dnevnu evidenciju' }).click();
  await editor().waitFor({ state: 'detached' });
  expect((await cells('03. 03. 2026.')).slice(1, 2)).toEqual(['6']);
  expect((await cells('03. 03. 2026.')).at(-1)).toBe('Raniji odlazak');
});

it('takes hours typed with a decimal comma in the editor', async () => {
  await begin();
  await day('04. 03. 2026.').click();
  await editor().getByLabel('Redovni rad').fill('7,5');
  await editor().getByRole('button', { name: 'Spremi dnevnu evidenciju' }).click();
  await editor().waitFor({ state: 'detached' });
  expect((await cells('04. 03. 2026.')).slice(1, 2)).toEqual(['7.5']);
});

it('reads a negative figure in the editor as 0 and refuses a mistyped number instead of dropping it', async () => {
  await begin();
  await day('05. 03. 2026.').click();
  const regular = editor().getByLabel('Redovni rad');
  const save = editor().getByRole('button', { name: 'Spremi dnevnu evidenciju' });
  await regular.fill('-3');
  expect(await regular.inputValue()).toBe('-3');
  await save.click();
  expect(await editor().getByRole('alert').textContent()).toBe('Prazan dnevni unos nije moguće spremiti. Upišite sate ili evidentirajte odsutnost.');
  for (const typed of ['1.000,5', '8,0,1']) {
    await regular.fill(typed);
    await save.click();
    await page.waitForFunction(() => document.querySelector('[role="dialog"] [role="alert"]')?.textContent === 'Svaka kategorija sati mora biti između 0 i 24.');
  }
  await regular.fill('8');
  await editor().getByLabel('Prekovremeni').fill('1.000,5');
  await save.click();
  await page.waitForFunction(() => document.querySelector('[role="dialog"] [role="alert"]')?.textContent === 'Svaka kategorija sati mora biti između 0 i 24.');
  await editor().getByRole('button', { name: 'Odustani' }).click();
  await editor().waitFor({ state: 'detached' });
  expect((await cells('05. 03. 2026.')).at(-1)).toBe('Nije obrađeno');
});

it('deletes a stored day after its question, and the proposal shows again', async () => {
  await begin(withEnteredDay());
  await day('03. 03. 2026.').click();
  await editor().getByRole('button', { name: 'Obriši unos za ovaj dan' }).click();
  await answer('Obriši dnevni unos', 'Obrisati ručno unesenu evidenciju za 03. 03. 2026.?');
  await editor().waitFor({ state: 'detached' });
  expect((await cells('03. 03. 2026.')).at(-1)).toBe('Nije obrađeno');
});

it('turns a day of annual leave into a work day and leaves the other leave days', async () => {
  await begin();
  await day('12. 03. 2026.').click();
  await editor().getByLabel('Redovni rad').fill('9');
  await editor().getByRole('button', { name: 'Spremi dnevnu evidenciju' }).click();
  await answer('Zamijeni izostanak satima', 'Za 12. 03. 2026. evidentiran je godišnji odmor.');
  await editor().waitFor({ state: 'detached' });
  expect((await cells('12. 03. 2026.')).slice(1, 2)).toEqual(['9']);
  expect(await day('11. 03. 2026.').textContent()).toContain('Godišnji odmor');
  expect(await day('13. 03. 2026.').textContent()).toContain('Godišnji odmor');
});

// Today's entry of ANA HORVAT, confirmed first, and BRANKO KOVAČ's entered day are kept.
it('fills a week in bulk on the free days only, after its question', async () => {
  await begin();
  await confirmProposals();
  await page.getByRole('button', { name: 'Grupno uređivanje' }).click();
  const dialog = page.getByRole('dialog');
  await dialog.getByRole('button', { name: 'Primijeni grupni unos' }).click();
  expect(await dialog.getByRole('alert').textContent()).toBe('Odaberite najmanje jednog radnika.');
  await dialog.getByRole('button', { name: 'Odaberi sve' }).click();
  expect(await dialog.textContent()).toContain('3 odabranih radnika');
  await dialog.getByRole('textbox', { name: 'Od datuma' }).fill('16. 03. 2026.');
  await dialog.getByRole('textbox', { name: 'Do datuma' }).fill('20. 03. 2026.');
  await dialog.getByRole('textbox', { name: 'Do datuma' }).press('Tab');
  expect(await dialog.textContent()).toContain('Odabrano razdoblje prelazi datum odjave za 1 radnika');
  await dialog.getByRole('button', { name: 'Primijeni grupni unos' }).click();
  await answer('Popuni slobodne dane', 'Popuniti zadane sate samo na 7 slobodnih radnih dana?');
  await dialog.waitFor({ state: 'detached' });
  await expect.poll(() => alerts.at(-1)).toBe(
    'Grupni unos je završen. Upisano je 7 zapisa. Preskočeno: 1 zbog odsutnosti, 2 zbog postojećih sati i 5 izvan trajanja zaposlenja.',
  );
  expect(await page.locator('.ts-date-nav__date').textContent()).toBe('16. 03. 2026.');
  expect((await cells('20. 03. 2026.')).slice(1, 2)).toEqual(['8']);
  await page.locator('.ts-person', { hasText: 'BRANKO KOVAČ' }).click();
  expect((await cells('17. 03. 2026.')).slice(1, 2)).toEqual(['7']);
  expect(await day('19. 03. 2026.').textContent()).toContain('Godišnji odmor');
});

it('closes the month for payroll, disabling changes, and reopens it', async () => {
  await begin();
  await page.getByRole('button', { name: 'Zaključi mjesec' }).click();
  await answer('Potvrdi', 'radnih dana još koristi automatski prijedlog. Zaključiti razdoblje za obračun plaće?');
  await page.getByText('Mjesec je zaključen za obračun plaće.').waitFor();
  expect(await page.getByRole('button', { name: 'Grupno uređivanje' }).isDisabled()).toBe(true);
  expect(await page.getByRole('button', { name: 'Potvrdi prijedloge do danas' }).isDisabled()).toBe(true);
  await day('18. 03. 2026.').click({ force: true });
  expect(await page.getByRole('dialog').count()).toBe(0);
  await page.getByRole('button', { name: 'Pregled radnika' }).click();
  expect(await page.locator('.ts-status').allTextContents()).toEqual(['Zaključano', 'Zaključano', 'Zaključano']);
  await page.getByRole('button', { name: 'Ponovno otvori' }).click();
  await answer('Potvrdi', 'Ponovno otvoriti obračunsko razdoblje za izmjene?');
  await page.getByRole('button', { name: 'Zaključi mjesec' }).waitFor();
  expect(await page.locator('.ts-status').allTextContents()).not.toContain('Zaključano');
});

it('sorts and filters the overview, and a click opens the daily record', async () => {
  await begin();
  await overviewMode();
  const names = () => page.locator('.ts-overview .ts-name').allTextContents();
  expect(await names()).toEqual(['ANA HORVAT', 'BRANKO KOVAČ', 'CVITA LUKIĆ']);
  await page.getByRole('button', { name: /^Radnik/ }).click();
  expect(await names()).toEqual(['CVITA LUKIĆ', 'BRANKO KOVAČ', 'ANA HORVAT']);
  await page.getByPlaceholder('Pretraži radnika…').fill('bran');
  expect(await names()).toEqual(['BRANKO KOVAČ']);
  await page.getByPlaceholder('Pretraži radnika…').fill('');
  await page.locator('.ts-overview .ts-row', { hasText: 'CVITA LUKIĆ' }).click();
  expect(await page.locator('.ts-card h3').textContent()).toBe('CVITA LUKIĆ');
  await page.getByRole('button', { name: 'Pregled radnika' }).click();
});

async function exported(): Promise<{ name: string; sheet: string }> {
  const downloading = page.waitForEvent('download', { timeout: 5000 }).catch((e) => {
    throw new Error(`${e.message}; alerts: ${alerts.join(' | ')}`);
  });
  await page.getByRole('button', { name: 'Excel', exact: true }).click();
  const download = await downloading;
  const parts = unzipSync(new Uint8Array(await readFile((await download.path())!)));
  return { name: download.suggestedFilename(), sheet: strFromU8(parts['xl/sharedStrings.xml']) };
}

it('exports the overview, one employee and the payroll of all to Excel', async () => {
  await begin();
  await overviewMode();
  const overview = await exported();
  expect(overview.name).toBe('ORVENTA_Dovrika_obracun_place_pregled_radnika_2026-03.xlsx');
  expect(overview.sheet).toContain('Mjesečni pregled evidencija · ožujak 2026.');
  await page.locator('.ts-overview .ts-row', { hasText: 'BRANKO KOVAČ' }).click();
  const one = await exported();
  expect(one.name).toBe('ORVENTA_Dovrika_obracun_place_BRANKO_KOVAČ_2026-03.xlsx');
  expect(one.sheet).toContain('Evidencija radnog vremena · BRANKO KOVAČ');
  await page.getByLabel('Opseg izvoza').selectOption('all');
  const all = await exported();
  expect(all.name).toBe('ORVENTA_Dovrika_obracun_place_svi_radnici_2026-03.xlsx');
  expect(all.sheet).toContain('Podaci za obračun plaće · ožujak 2026.');
  expect(all.sheet).toContain('Ukupno nenazočnost');
});
