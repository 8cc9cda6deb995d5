// The employee record card in a real browser: opened from the list, a record deleted, the
// carry-over corrected, a payout recorded and a departed employee archived, in the stored register.
import { afterAll, afterEach, beforeAll, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { closePage, openBrowserSession, openPage, type BrowserSession, type OpenedPage } from '../support/browser';
import { readBrowserBackups, storedBrowserRegister } from '../support/storedRegister';
import { waitFor } from '../support/waitFor';
import { newRegister, publicHolidays, type AppState, type Employee } from '../../ui/domain';
import { employee } from '../../ui/domain/testing/fixtures';

let session: BrowserSession;
let opened: OpenedPage | undefined;
let page: Page;
// Monday 16 March 2026, 09:30 in Zagreb.
const fixedNow = new Date('2026-03-16T08:30:00.000Z');

/** Three employees; `ivana` changes HORVAT IVANA as an earlier step would have. */
function register(ivana: Partial<Employee> = {}): AppState {
  const base = newRegister('2026-03-16');
  const people: Employee[] = [
    employee({
      id: 'emp-ivana',
      name: 'HORVAT IVANA',
      code: 'R1',
      oib: '12345678903',
      employmentStart: '2018-04-01',
      carryover: 5,
      leaves: [{ id: 'leave-feb', start: '2026-02-09', end: '2026-02-11', note: 'Zimski', status: 'planirano' }],
      sickLeaves: [{ id: 'sick-jan', start: '2026-01-12', end: '2026-01-14', note: 'Gripa' }],
      ...ivana,
    }),
    employee({
      id: 'emp-long',
      name: 'KOVAČEVIĆ-HORVAT-BRNČIĆ-ŠTEFANČIĆ-PRPIĆ-VUČKOVIĆ ANA-MARIJA-KATARINA',
      code: 'R3',
      oib: '11111111111',
      employmentStart: '2019-05-06',
    }),
    employee({ id: 'emp-marko', name: 'BABIĆ MARKO', code: 'R2', oib: '98765432106', employmentStart: '2015-01-01', employmentEnd: '2026-02-27' }),
  ];
  const data = { ...base, holidays: publicHolidays(2026), employees: people };
  return { ...data, companies: base.companies.map((c) => (c.id === base.activeCompanyId ? { ...c, data: { ...c.data, holidays: data.holidays, employees: people } } : c)) };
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

/** A page of its own on `document`, showing every employee in the list. */
async function begin(document = register()) {
  opened = await openPage(session, { register: document, now: fixedNow });
  page = opened.page;
  await page.getByRole('tab', { name: /^Radnici/ }).click();
  await page.getByRole('combobox', { name: 'Filtar popisa' }).selectOption('all');
}

const person = (register: AppState, id: string) => register.employees.find((e) => e.id === id);

const card = () => page.locator('aside.record-card');
const figure = (label: string) => card().locator('.card-figure', { hasText: label }).locator('.card-figure__value');
const figures = async () =>
  Object.fromEntries(
    await Promise.all(
      ['Pravo', 'Preneseno', 'Iskorišteno', 'Rezervirano', 'Preostalo 2026.', 'Ukupno raspoloživo'].map(async (label) => [label, await figure(label).textContent()]),
    ),
  );

/** Answers the application's own question, checking its text. */
async function confirm(text: string) {
  const prompt = page.getByRole('alertdialog');
  await expect(prompt.locator('.confirm-text').textContent()).resolves.toBe(text);
  await prompt.getByRole('button', { name: 'Potvrdi' }).click();
  await prompt.waitFor({ state: 'detached' });
}

/** A click on the name: the middle of the row is the carry-over button. */
async function openRow(name: string) {
  await page.locator('tbody tr .employee-cell__name', { hasText: name }).click();
  await card().waitFor();
}

it('opens the card from the list and gives the focus back when it closes', async () => {
  await begin();
  const row = page.locator('tbody tr', { hasText: 'HORVAT IVANA' });
  await openRow('HORVAT IVANA');
  await expect(card().getByRole('heading', { level: 2 }).textContent()).resolves.toBe('HORVAT IVANA');
  await expect(figures()).resolves.toEqual({
    Pravo: '20', Preneseno: '5', Iskorišteno: '3', Rezervirano: '0', 'Preostalo 2026.': '20', 'Ukupno raspoloživo': '22',
  });
  await expect(card().getByText('Preostali prijenos: 2 dana. Rok korištenja je 30. lipnja.').count()).resolves.toBe(1);
  await card().getByRole('button', { name: 'Zatvori' }).click();
  await card().waitFor({ state: 'detached' });
  expect(await row.evaluate((element) => element === document.activeElement)).toBe(true);
});

it('wraps a long name and keeps the close button in reach', async () => {
  await begin();
  await openRow('KOVAČEVIĆ-HORVAT');
  const panel = await card().boundingBox();
  const close = await card().getByRole('button', { name: 'Zatvori' }).first().boundingBox();
  const name = await card().getByRole('heading', { level: 2 }).boundingBox();
  expect(panel && close && name).toBeTruthy();
  expect(close!.x + close!.width).toBeLessThanOrEqual(panel!.x + panel!.width);
  expect(name!.x + name!.width).toBeLessThanOrEqual(close!.x);
  expect(name!.height).toBeGreaterThan(30);
  await card().getByRole('button', { name: 'Zatvori' }).first().click();
  await card().waitFor({ state: 'detached' });
});

it('deletes an annual leave through the card after asking, and the figures follow', async () => {
  await begin();
  await openRow('HORVAT IVANA');
  const leaves = card().getByRole('region', { name: 'Godišnji odmori (1)' });
  await leaves.getByRole('button', { name: 'Obriši razdoblje' }).click();
  await confirm('Obrisati odabrano razdoblje godišnjeg odmora?');
  await card().getByRole('region', { name: 'Godišnji odmori (0)' }).getByText('Radnik nema evidentiranih razdoblja.').waitFor();
  await expect(figures()).resolves.toMatchObject({ Preneseno: '5', Iskorišteno: '0', 'Ukupno raspoloživo': '25' });
  const saved = await storedBrowserRegister(page, (r) => r.auditLog[0]?.action === 'Obrisan godišnji odmor', 'the deletion stored');
  expect(person(saved, 'emp-ivana')!.leaves).toEqual([]);
  expect(saved.auditLog[0]).toMatchObject({ action: 'Obrisan godišnji odmor', employeeId: 'emp-ivana' });
});

it('corrects the carried-over days after a manual backup, repeating the numbers', async () => {
  // Her February leave is deleted already.
  await begin(register({ leaves: [] }));
  await openRow('HORVAT IVANA');
  await card().getByRole('button', { name: /^Preneseno/ }).click();
  const modal = page.getByRole('dialog', { name: 'HORVAT IVANA' });
  await modal.getByRole('button', { name: 'Ispravi pogrešan podatak' }).click();
  const save = modal.getByRole('button', { name: 'Spremi ispravak' });
  await modal.getByLabel('Točan broj prenesenih dana').fill('4.5');
  await modal.getByLabel('Razlog ispravka — obavezno').fill('ispravak prema evidenciji');
  expect(await save.isDisabled()).toBe(true);
  await modal.getByLabel('Točan broj prenesenih dana').fill('7');
  await save.click();
  await confirm('HORVAT IVANA: promijeniti preneseni GO s 5 na 7 dana?');
  await modal.waitFor({ state: 'detached' });
  await expect(figures()).resolves.toMatchObject({ Preneseno: '7', 'Ukupno raspoloživo': '27' });
  const saved = await storedBrowserRegister(page, (r) => r.auditLog[0]?.action === 'Ispravljen podatak prenesenog GO-a', 'the correction stored');
  expect(person(saved, 'emp-ivana')!.carryover).toBe(7);
  expect(saved.auditLog[0]).toMatchObject({ action: 'Ispravljen podatak prenesenog GO-a', detail: 'HORVAT IVANA: 5 → 7 dana · razlog: ispravak prema evidenciji' });
  const backups = await waitFor(() => readBrowserBackups(page), (list) => list.some((b) => b.reason === 'ručna'), 'the backup before the correction');
  expect(backups.map((b) => b.reason)).toContain('ručna');
  await card().getByRole('button', { name: 'Zatvori' }).click();
});

it('opens carry-over management straight from the list\'s "Prijenos"', async () => {
  // Her February leave is deleted and her carried-over days corrected to 7 already.
  await begin(register({ leaves: [], carryover: 7 }));
  await page.locator('tbody tr', { hasText: 'HORVAT IVANA' }).getByRole('button', { name: '7' }).click();
  const modal = page.getByRole('dialog', { name: 'HORVAT IVANA' });
  await modal.waitFor();
  await expect(modal.locator('.card-figure', { hasText: 'Preneseno iz prethodne godine' }).locator('strong').textContent()).resolves.toBe('7');
  await modal.getByRole('button', { name: 'Zatvori' }).click();
  await modal.waitFor({ state: 'detached' });
  await card().getByRole('button', { name: 'Zatvori' }).click();
});

it('pays out the remaining days of a departed employee and archives him', async () => {
  await begin();
  const alerts = opened!.alerts;
  await openRow('BABIĆ MARKO');
  const settlement = card().getByRole('region', { name: 'Naknada za neiskorišteni GO' });
  await expect(settlement.locator('.card-settlement__line').textContent()).resolves.toBe('Nakon završnog obračuna ostaje 3 dana za isplatu.');
  await settlement.getByLabel('Bruto iznos, EUR — neobvezno').fill('dvjesto');
  await settlement.getByRole('button', { name: 'Označi 3 preostalih dana kao isplaćene' }).click();
  await expect.poll(() => alerts.at(-1)).toBe('Upišite ispravan bruto iznos ili ostavite polje prazno.');
  await settlement.getByLabel('Bruto iznos, EUR — neobvezno').fill('245,00');
  await settlement.getByLabel('Broj obračuna / dokumenta — neobvezno').fill('OB-12');
  await settlement.getByRole('button', { name: 'Označi 3 preostalih dana kao isplaćene' }).click();
  await confirm('BABIĆ MARKO: označiti 3 preostalih dana godišnjeg odmora kao isplaćene?');
  await expect(settlement.locator('.card-settlement__main').first().textContent()).resolves.toBe('3 dana · 16. 03. 2026. · 245,00\u00a0€ · OB-12');
  await expect(figure('Ukupno raspoloživo').textContent()).resolves.toBe('0');
  expect(await settlement.getByLabel('Bruto iznos, EUR — neobvezno').inputValue()).toBe('');

  await settlement.getByRole('button', { name: 'Arhiviraj radnika' }).click();
  await confirm('Premjestiti radnika BABIĆ MARKO u završenu arhivu? Karton i sva razdoblja ostat će sačuvani.');
  await expect(card().locator('.record-card__who .chip').textContent()).resolves.toBe('Arhiviran');
  await expect(card().locator('.card-archived').textContent()).resolves.toBe(
    'Završna obrada radnika zaključena je 16. 03. 2026. Karton je sačuvan u arhivi i novi zapisi nisu dopušteni.',
  );
  expect(await card().getByRole('button', { name: '+ Dodaj' }).count()).toBe(0);
  const saved = person(await storedBrowserRegister(page, (r) => person(r, 'emp-marko')?.offboardingCompletedAt != null, 'the archived employee stored'), 'emp-marko')!;
  expect(saved.leavePayouts).toMatchObject([{ days: 3, grossAmount: 245, documentNumber: 'OB-12', status: 'isplaceno' }]);
  expect(saved.offboardingCompletedAt).toBe(fixedNow.toISOString());
  expect(opened!.errors).toEqual([]);
});

it('shows the card and carry-over management in English with no Croatian left over', async () => {
  await begin();
  await page.getByRole('button', { name: 'EN', exact: true }).click();
  await page.getByRole('tab', { name: /^Employees/ }).waitFor();
  await openRow('HORVAT IVANA');
  await card().getByRole('button', { name: /^Carried over/ }).click();
  await page.getByRole('dialog').getByRole('button', { name: 'Correct wrong data' }).click();
  const interfaceText = await page.evaluate(() => {
    const parts: string[] = [];
    const root = document.querySelector('aside.record-card')!;
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!node.parentElement?.closest('[data-no-translate]')) parts.push(node.textContent ?? '');
    }
    for (const element of root.querySelectorAll('[title], [placeholder], [aria-label]')) {
      parts.push(element.getAttribute('title') ?? '', element.getAttribute('placeholder') ?? '', element.getAttribute('aria-label') ?? '');
    }
    return parts.join(' ');
  });
  expect(interfaceText).toContain('Statutory entitlement calculation');
  expect(interfaceText).toContain('Correct number of carried-over days');
  expect(interfaceText).not.toMatch(/[čćžšđČĆŽŠĐ]/);
  expect(interfaceText).not.toMatch(/\b(Pravo|Preneseno|Obriši|Dodaj|dana|radnika|Natrag|obavezno)\b/);
  expect(opened!.errors).toEqual([]);
});
