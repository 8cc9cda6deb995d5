// The settings in a real browser on a register of 1 December 2025: the rules taking effect,
// non-working days, a second company linked, backups, the register file, the year opening, reset.
import { afterAll, afterEach, beforeAll, expect, it } from 'vitest';
import { readFile } from 'node:fs/promises';
import type { Page } from 'playwright-core';
import type { AppState, CompanyData } from '../../ui/domain/types';
import { publicHolidays } from '../../ui/domain/calendar/holidays';
import { company, documentOf, employee } from '../../ui/domain/testing/fixtures';
import { closePage, openBrowserSession, openPage, savesSettled, type BrowserSession, type OpenedPage } from '../support/browser';
import { readBrowserBackups, storedBrowserRegister } from '../support/storedRegister';
import { waitFor } from '../support/waitFor';

let session: BrowserSession;
let opened: OpenedPage | undefined;
let page: Page;
// Monday 1 December 2025, 10:00 in Zagreb: the first day the next year may be opened.
const fixedNow = new Date('2025-12-01T09:00:00.000Z');

const details = {
  shortName: 'Alfa',
  legalName: 'Alfa d.o.o.',
  oib: '69435151530',
  address: 'Ilica 1',
  postalCode: '10000',
  city: 'Zagreb',
  email: 'ured@alfa.hr',
  phone: '',
  iban: '',
};
/** Alfa with two employees in 2025; `changes` stand for the settings an earlier step made. */
function register(changes: Partial<CompanyData> = {}): AppState {
  return documentOf({
    id: 'company-alfa',
    data: company({
      year: 2025,
      companyDetails: details,
      holidays: publicHolidays(2025),
      enabledModules: { leave: true, sick: true, timesheets: true },
      employees: [
        employee({ id: 'emp-ana', code: 'A1', name: 'ANA HORVAT', oib: '11111111111', leaves: [{ id: 'l1', start: '2025-12-15', end: '2025-12-19', note: 'Godišnji odmor', status: 'planirano' }] }),
        employee({ id: 'emp-borna', code: 'B1', name: 'BORNA KOS', oib: '22222222222' }),
      ],
      ...changes,
    }),
  });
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

/** A page of its own on `document`, in the settings. */
async function begin(document = register(), locale?: string) {
  opened = await openPage(session, { register: document, now: fixedNow, acceptDownloads: true, locale });
  page = opened.page;
  await page.getByRole('tab', { name: /^Postavke/ }).click();
  await page.locator('.settings-view').waitFor();
}

const panel = (title: string) => page.getByRole('region', { name: title, exact: true });
const question = () => page.locator('.confirm-box');

async function confirm(text: string) {
  expect(await question().locator('.confirm-text').textContent()).toBe(text);
  await question().getByRole('button', { name: 'Potvrdi' }).click();
  await question().waitFor({ state: 'detached' });
}

/** The alert that `action` brings; fails when none comes. */
async function alertAfter(action: () => Promise<void>): Promise<string> {
  const alerts = opened!.alerts;
  const count = alerts.length;
  await action();
  const arrived = await waitFor(() => alerts.slice(count), (list) => list.length > 0, 'an alert');
  return arrived[0];
}

it('stores a rule when the field is left, and the annual-leave dialog warns by it', async () => {
  await begin();
  const field = panel('Minimalna prisutnost').getByLabel('Najviše odsutnih radnika');
  await field.fill('1');
  await field.press('Enter');
  let doc = await storedBrowserRegister(page, (d) => d.maxAbsentEmployees === 1, 'the presence rule stored');
  expect(doc.auditLog[0]).toMatchObject({ action: 'Promijenjeno pravilo prisutnosti', detail: 'Najviše 1 odsutnih' });

  const days = panel('Izračun prava').getByLabel('Puno godišnje pravo');
  await days.fill('15');
  await days.blur();
  expect(await days.inputValue()).toBe('20');
  await days.fill('25');
  await days.blur();
  doc = await storedBrowserRegister(page, (d) => d.defaultAnnualDays === 25, 'the annual entitlement stored');
  expect(doc.monthlyRate).toBeCloseTo(25 / 12);

  await page.getByRole('button', { name: '+ Dodaj odsutnost' }).click();
  await page.locator('.kind-chooser').getByRole('button', { name: /^Godišnji odmor/ }).click();
  const dialog = page.locator('.absence-dialog');
  await dialog.getByLabel('Pretraži radnika').fill('borna');
  await dialog.getByRole('textbox', { name: 'Od' }).fill('15. 12. 2025.');
  await dialog.getByRole('textbox', { name: 'Do' }).fill('16. 12. 2025.');
  await page.waitForFunction(() => document.querySelector('.absence-dialog')?.textContent?.includes('2 dana ne zadovoljava pravilo minimalne prisutnosti.'));
  await dialog.getByRole('button', { name: 'Odustani' }).click();
  await dialog.waitFor({ state: 'detached' });
});

it('reads "7,5" hours a day with the interface\'s comma on an English system', async () => {
  await begin(register(), 'en-US');
  const hours = page.getByLabel('Standardni broj sati dnevno');
  await hours.click();
  await hours.press('ControlOrMeta+a');
  await hours.pressSequentially('7,5');
  await hours.press('Tab');
  const doc = await storedBrowserRegister(page, (d) => d.auditLog[0]?.action === 'Promijenjen standard radnog dana', 'the daily hours stored');
  expect(doc.standardDailyHours).toBe(7.5);
  expect(await hours.inputValue()).toBe('7,5');
});

it('refuses to switch annual leave off while a closed payroll month holds leave hours', async () => {
  await begin(register({ closedWorkTimeMonths: [{ month: '2025-12', closedAt: '2025-12-01T08:00:00.000Z' }] }));
  const leave = panel('Aktivne kategorije').getByRole('switch', { name: /^Godišnji odmori/ });
  const alert = await alertAfter(() => leave.click());
  expect(alert).toBe('Promjena mijenja obračun zaključanih mjeseci 2025-12. Prvo ih ponovno otvorite u Evidencijama.');
  await savesSettled(page);
  expect(await leave.isChecked()).toBe(true);
  const doc = await storedBrowserRegister(page, (d) => d.year === 2025, 'the register stored');
  expect(doc.enabledModules.leave).toBe(true);
  expect(doc.auditLog.some((e) => e.action === 'Promijenjene aktivne kategorije')).toBe(false);
  // The timesheets switch changes no figure, so it still goes through.
  await panel('Aktivne kategorije').getByRole('switch', { name: /^Evidencija radnog vremena/ }).uncheck();
  await storedBrowserRegister(page, (d) => d.enabledModules.timesheets === false, 'the timesheets switched off');
});

it('hides a timesheet field and shows all again', async () => {
  await begin();
  const work = panel('Postavke obračuna sati');
  await work.getByRole('checkbox', { name: 'Bolovanje' }).check();
  let doc = await storedBrowserRegister(page, (d) => d.visibleWorkTimeFields.includes('sickHours'), 'the field shown');
  expect(doc.auditLog[0].detail).toBe('Bolovanje: prikazano');
  await work.getByRole('checkbox', { name: 'Bolovanje' }).uncheck();
  doc = await storedBrowserRegister(page, (d) => d.auditLog[0]?.detail === 'Bolovanje: skriveno', 'the field hidden');
  expect(doc.auditLog[0].detail).toBe('Bolovanje: skriveno');
  await work.getByRole('button', { name: 'Odaberi sve' }).click();
  await storedBrowserRegister(page, (d) => d.visibleWorkTimeFields.length === 21, 'all fields shown');
  expect(await work.getByRole('checkbox', { name: 'Bolovanje' }).isChecked()).toBe(true);
});

it('adds a non-working day, refuses a second on the same date, and removes it after the question', async () => {
  await begin();
  const days = panel('Praznici 2025.');
  const dialog = page.getByRole('dialog', { name: 'Dodaj neradni dan' });
  await days.getByRole('button', { name: '+ Novi neradni dan' }).click();
  await dialog.getByRole('textbox', { name: 'Datum' }).fill('24. 12. 2025.');
  await dialog.getByLabel('Naziv').fill('Badnjak');
  await dialog.getByRole('button', { name: 'Spremi' }).click();
  await dialog.waitFor({ state: 'detached' });
  expect(await days.locator('.holiday-card', { hasText: 'Badnjak' }).locator('.holiday-card__date').textContent()).toBe('24. 12. 2025.');

  await days.getByRole('button', { name: '+ Novi neradni dan' }).click();
  expect(await dialog.getByRole('textbox', { name: 'Datum' }).inputValue()).toBe('24. 12. 2025.');
  await dialog.getByLabel('Naziv').fill('Drugi');
  await dialog.getByRole('button', { name: 'Spremi' }).click();
  expect(await dialog.getByRole('alert').textContent()).toBe('Za taj datum već postoji neradni dan.');
  await dialog.getByRole('button', { name: 'Odustani' }).click();

  await days.getByRole('button', { name: 'Ukloni Badnjak' }).click();
  await confirm('Ukloniti Badnjak (24. 12. 2025.)?');
  const doc = await storedBrowserRegister(page, (d) => d.auditLog[0]?.action === 'Uklonjen neradni dan', 'the non-working day removed');
  expect(doc.auditLog[0]).toMatchObject({ action: 'Uklonjen neradni dan', detail: '24. 12. 2025. · Badnjak' });
});

it('refuses a wrong OIB, adds a second company and links it', async () => {
  await begin();
  const form = panel('Firma i razdoblje');
  await form.getByLabel('OIB firme *').fill('694 3515 1531');
  expect(await form.getByLabel('OIB firme *').inputValue()).toBe('69435151531');
  await form.getByRole('button', { name: 'Spremi podatke firme' }).click();
  expect(await form.getByRole('alert').textContent()).toBe('OIB firme nije ispravan. Upišite 11 znamenki s važećom kontrolnom znamenkom.');
  await form.getByLabel('OIB firme *').fill('69435151530');

  await form.getByRole('button', { name: '+ Dodaj poduzeće' }).click();
  const values: Array<[string, string]> = [
    ['Kratki naziv firme *', 'Beta'],
    ['Puni pravni naziv *', 'Beta d.o.o.'],
    ['OIB firme *', '69435151530'],
    ['Ulica i kućni broj *', 'Vukovarska 2'],
    ['Poštanski broj *', '21000'],
    ['Sjedište / grad *', 'Split'],
    ['E-mail *', 'ured@beta.hr'],
  ];
  for (const [label, value] of values) await form.getByLabel(label, { exact: true }).fill(value);
  await form.getByRole('button', { name: 'Spremi novo poduzeće' }).click();
  expect(await form.getByRole('alert').textContent()).toBe('Poduzeće s tim OIB-om već postoji.');
  await form.getByLabel('OIB firme *').fill('12345678903');
  await form.getByRole('button', { name: 'Spremi novo poduzeće' }).click();
  let doc = await storedBrowserRegister(page, (d) => d.companies.length === 2, 'the second company stored');
  expect(doc.company).toBe('Beta');
  expect(doc.linkedCompanies).toEqual([]);
  expect(doc.employees).toEqual([]);

  const links = panel('Povezana poduzeća');
  await links.getByLabel('Povezano poduzeće').selectOption({ label: 'Alfa' });
  await links.getByRole('switch', { name: 'Uključi povezana poduzeća' }).check();
  doc = await storedBrowserRegister(page, (d) => d.linkedCompanies[0]?.enabled === true, 'the link stored');
  expect(doc.linkedCompanies[0]).toMatchObject({ companyId: 'company-alfa', role: 'dodatni', syncLeave: true });
  const alfa = doc.companies.find((c) => c.id === 'company-alfa')!;
  expect(alfa.data.linkedCompanies[0]).toMatchObject({ companyId: doc.activeCompanyId, role: 'maticni', enabled: true });
  // Back to the first company for what follows.
  await page.getByLabel('Odaberi poduzeće').selectOption('company-alfa');
  await storedBrowserRegister(page, (d) => d.activeCompanyId === 'company-alfa', 'the first company active again');
});

it('makes a backup now and restores it', async () => {
  // The presence rule was set to one already.
  await begin(register({ maxAbsentEmployees: 1 }));
  const backups = panel('Sigurno spremanje podataka');
  await backups.getByRole('button', { name: 'Napravi kopiju sada' }).click();
  await backups.locator('.backup-list li', { hasText: 'ručna' }).first().waitFor();
  await storedBrowserRegister(page, (d) => d.auditLog[0]?.action === 'Napravljena ručna sigurnosna kopija', 'the backup noted');
  const presence = panel('Minimalna prisutnost').getByLabel('Najviše odsutnih radnika');
  await presence.fill('3');
  await presence.press('Enter');
  await storedBrowserRegister(page, (d) => d.maxAbsentEmployees === 3, 'the changed rule stored');

  await backups.locator('.backup-list li').last().getByRole('button', { name: 'Vrati ovu kopiju' }).click();
  expect(await question().locator('.confirm-text').textContent()).toMatch(/^Vratiti podatke iz kopije .+\? Trenutačno stanje bit će zamijenjeno\.$/);
  await question().getByRole('button', { name: 'Potvrdi' }).click();
  const doc = await storedBrowserRegister(page, (d) => d.auditLog[0]?.action === 'Vraćena lokalna sigurnosna kopija', 'the restored register stored');
  expect(doc.maxAbsentEmployees).toBe(1);
  expect(await presence.inputValue()).toBe('1');
});

it('tells the office\'s backup from the protective one made by restoring it', async () => {
  // The page's own clock: each backup gets the moment it was made.
  opened = await openPage(session, { register: register() });
  page = opened.page;
  await page.getByRole('tab', { name: /^Postavke/ }).click();
  const backups = panel('Sigurno spremanje podataka');
  await backups.getByRole('button', { name: 'Napravi kopiju sada' }).click();
  const items = backups.locator('.backup-list li', { hasText: 'ručna' });
  await items.first().waitFor();
  await items.first().getByRole('button', { name: 'Vrati ovu kopiju' }).click();
  await question().getByRole('button', { name: 'Potvrdi' }).click();
  await backups.locator('.backup-list li', { hasText: 'prije vraćanja kopije' }).waitFor();

  const shown = (await items.allTextContents()).map((text) => text.replace('Vrati ovu kopiju', ''));
  expect(shown).toHaveLength(2);
  expect(shown[0]).toMatch(/^ručnaprije vraćanja kopije\d\d\. \d\d\. \d{4}\. \d\d:\d\d:\d\d$/);
  expect(shown[1]).toMatch(/^ručna\d\d\. \d\d\. \d{4}\. \d\d:\d\d:\d\d$/);
  const stored = await waitFor(() => readBrowserBackups(page), (list) => list.length >= 2, 'both backups stored');
  expect(stored.filter((b) => b.reason === 'ručna')).toHaveLength(2);
});

it('opens the next business year on 1 December, with the amounts carried', async () => {
  // The full entitlement was raised to 25 days already.
  await begin(register({ defaultAnnualDays: 25, monthlyRate: 25 / 12 }));
  const opening = panel('Otvori 2026. godinu');
  await opening.getByRole('button', { name: 'Pregledaj prijenos' }).click();
  const dialog = page.getByRole('dialog', { name: 'Otvaranje 2026. godine' });
  expect(await dialog.locator('.opening-figures').textContent()).toBe('Aktivnih2Dana za prijenos45Arhiva2025');
  expect(await dialog.locator('.opening-list li').allTextContents()).toEqual(['ANA HORVAT20 dana', 'BORNA KOS25 dana']);
  await dialog.getByRole('button', { name: 'Potvrdi i otvori 2026.' }).click();
  await confirm('Zaključati 2025. godinu i prenijeti samo pozitivni neiskorišteni ostatak u 2026.? Prije promjene napravit će se sigurnosna kopija.');
  await dialog.waitFor({ state: 'detached' });
  const doc = await storedBrowserRegister(page, (d) => d.year === 2026, 'the opened year stored');
  expect(doc.employees.map((e) => e.carryover)).toEqual([20, 25]);
  expect(await panel('Arhiva (1)').locator('.archive-button').textContent()).toContain('2025.2 radnika');
  // Still in December, the new year's figures are those of its first day, not zero.
  await page.getByRole('tab', { name: /^Radnici/ }).click();
  const cells = page.locator('tbody tr', { hasText: 'BORNA KOS' }).locator('td');
  expect(await cells.nth(3).textContent()).toBe('25');
  await page.getByRole('tab', { name: /^Postavke/ }).click();
});

it('downloads the register as a file and loads it back; a file that is not a register is refused', async () => {
  // The year 2026 is open already.
  await begin(register({ year: 2026, holidays: publicHolidays(2026), defaultAnnualDays: 25, monthlyRate: 25 / 12 }));
  const backups = panel('Sigurno spremanje podataka');
  const [download] = await Promise.all([page.waitForEvent('download'), backups.getByRole('button', { name: 'Preuzmi datoteku' }).click()]);
  expect(download.suggestedFilename()).toBe('ORVENTA_Dovrika_backup_2026_2025-12-01.json');
  const text = await readFile((await download.path())!, 'utf8');
  expect(JSON.parse(text)).toMatchObject({ year: 2026, company: 'Alfa' });

  await savesSettled(page);
  const before = await storedBrowserRegister(page, () => true, 'the register');
  const refused = await alertAfter(() =>
    page.getByTestId('register-file').setInputFiles({ name: 'drugo.json', mimeType: 'application/json', buffer: Buffer.from('{"name":"package"}') }),
  );
  expect(refused).toBe('Odabrana datoteka nije ispravna sigurnosna kopija ove aplikacije.');
  expect(await question().count()).toBe(0);
  // Nothing was stored for the refused file.
  await savesSettled(page);
  expect((await storedBrowserRegister(page, () => true, 'the register')).auditLog[0]).toEqual(before.auditLog[0]);

  await page.getByTestId('register-file').setInputFiles({ name: 'registar.json', mimeType: 'application/json', buffer: Buffer.from(text) });
  await confirm('Učitati podatke iz odabrane sigurnosne kopije? Trenutačni podaci bit će zamijenjeni.');
  const doc = await storedBrowserRegister(page, (d) => d.auditLog[0]?.action === 'Vraćena sigurnosna kopija', 'the loaded register stored');
  expect(doc.auditLog[0].detail).toBe('registar.json');
  expect(doc.year).toBe(2026);
});

it('resets to an empty register after the question', async () => {
  await begin();
  await panel('Vraćanje praznog početnog stanja').getByRole('button', { name: 'Vrati početne podatke' }).click();
  await confirm('Izbrisati sve unesene podatke i vratiti program na prazno početno stanje? Prije brisanja izradit će se sigurnosna kopija.');
  const doc = await storedBrowserRegister(page, (d) => d.employees?.length === 0 && d.companies.length === 1, 'the empty register stored');
  expect(doc.company).toBe('Novo poduzeće 1');
  expect(await panel('Sigurno spremanje podataka').locator('.backup-list li').count()).toBeGreaterThan(0);
});
