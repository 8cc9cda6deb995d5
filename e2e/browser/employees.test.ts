// The employee list in a real browser: a new register, employees added through the form, search,
// sorting and filters, an edit, the English interface and a reload.
import { afterAll, afterEach, beforeAll, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { closePage, openBrowserSession, openPage, type BrowserSession, type OpenedPage } from '../support/browser';
import { storedBrowserRegister } from '../support/storedRegister';
import { newRegister, type AppState, type Employee } from '../../ui/domain';
import { employee } from '../../ui/domain/testing/fixtures';

let session: BrowserSession;
let opened: OpenedPage | undefined;
let page: Page;
// Monday 16 March 2026, 09:30 in Zagreb; the page's clock never moves off it.
const fixedNow = new Date('2026-03-16T08:30:00.000Z');

/** The new register of that day with the three employees the form adds below; `cosic` as she is named. */
function register(cosic = 'ĆOSIĆ ANA'): AppState {
  const base = newRegister('2026-03-16');
  const answered = { employmentHistoryRequired: true, employmentHistoryConfirmed: true, workedForAnotherEmployerInStartYear: false, sixMonthWaitingApplies: true };
  const people: Employee[] = [
    employee({ id: 'emp-horvat', name: 'HORVAT   IVANA', code: 'R12', oib: '12345678903', employmentStart: '2026-03-02', ...answered }),
    employee({ id: 'emp-babic', name: 'BABIĆ MARKO', code: '7', oib: 'HR777', employmentStart: '2015-02-01', employmentEnd: '2026-01-31', ...answered }),
    employee({ id: 'emp-cosic', name: cosic, code: '125', oib: '98765432106', employmentStart: '2026-01-10', ...answered, workedForAnotherEmployerInStartYear: true }),
  ];
  return { ...base, employees: people, companies: base.companies.map((c) => (c.id === base.activeCompanyId ? { ...c, data: { ...c.data, employees: people } } : c)) };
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

/** A page of its own: a new register, or `document`. */
async function begin(document?: AppState) {
  opened = await openPage(session, { register: document, now: fixedNow });
  page = opened.page;
}

/** The employee list showing every employee, by name. */
async function everyEmployee() {
  await page.getByRole('tab', { name: /^Radnici/ }).click();
  await page.getByRole('combobox', { name: 'Filtar popisa' }).selectOption('all');
}

const rowNames = () => page.locator('tbody tr .employee-cell__name').allTextContents();
const heading = () => page.locator('#employee-list-heading').textContent();

interface NewEmployee {
  name: string;
  code: string;
  oib: string;
  start: string;
  end?: string;
  answers?: ['Da' | 'Ne', 'Da' | 'Ne'];
}

async function fillForm(employee: NewEmployee) {
  const dialog = page.getByRole('dialog');
  await dialog.getByLabel('Ime i prezime').fill(employee.name);
  await dialog.getByLabel('Šifra radnika').fill(employee.code);
  await dialog.getByLabel('OIB / osobni identifikator').fill(employee.oib);
  await dialog.getByRole('textbox', { name: 'Datum zaposlenja' }).fill(employee.start);
  if (employee.end) await dialog.getByRole('textbox', { name: 'Datum odjave' }).fill(employee.end);
  const [first, second] = employee.answers ?? ['Ne', 'Da'];
  await dialog.getByRole('group', { name: /^Je li radnik radio/ }).getByRole('button', { name: first }).click();
  await dialog.getByRole('group', { name: /^Je li ovo prvo zaposlenje/ }).getByRole('button', { name: second }).click();
}

const panel = () => page.getByRole('complementary', { name: /./ });

/** Saving selects the new employee; its panel is closed again for the next step. */
async function closePanel(expectedName: string) {
  expect(await panel().getByRole('heading', { level: 2 }).textContent()).toBe(expectedName);
  await panel().getByRole('button', { name: 'Zatvori' }).click();
}

async function addEmployee(employee: NewEmployee, savedName: string) {
  await page.getByRole('button', { name: '+ Novi radnik' }).click();
  await fillForm(employee);
  await page.getByRole('button', { name: 'Spremi radnika' }).click();
  await page.getByRole('dialog').waitFor({ state: 'detached' });
  await closePanel(savedName);
}

it('starts on the overview of a new register and shows an empty employee list', async () => {
  await begin();
  await page.getByRole('navigation', { name: 'Glavna navigacija' }).waitFor();
  expect(await page.getByRole('tab', { selected: true }).textContent()).toBe('Pregled');
  await page.getByRole('tab', { name: /^Radnici/ }).click();
  expect(await heading()).toBe('0 radnika u prikazu');
});

it('adds employees through the form, refusing bad input with the form kept open', async () => {
  await begin();
  await page.getByRole('tab', { name: /^Radnici/ }).click();
  await addEmployee({ name: '  horvat   ivana ', code: ' r 12 ', oib: '12345678903', start: '02. 03. 2026.' }, 'HORVAT   IVANA');
  expect(await rowNames()).toEqual(['HORVAT   IVANA']);
  expect(await page.locator('tbody tr .employee-cell__code').first().textContent()).toBe('Šifra R12');

  await page.getByRole('button', { name: '+ Novi radnik' }).click();
  const dialog = page.getByRole('dialog');
  await dialog.getByRole('button', { name: 'Spremi radnika' }).click();
  await expect(dialog.getByRole('alert').textContent()).resolves.toBe('Upišite šifru, ime, OIB / osobni identifikator i datum zaposlenja.');

  await fillForm({ name: 'Babić Marko', code: 'R12', oib: 'HR 777', start: '01.02.2015' });
  await dialog.getByRole('button', { name: 'Spremi radnika' }).click();
  await expect(dialog.getByRole('alert').textContent()).resolves.toBe('Šifra R12 već pripada radniku HORVAT   IVANA. Upišite drugu šifru.');

  await dialog.getByLabel('Šifra radnika').fill('7');
  await dialog.getByRole('textbox', { name: 'Datum odjave' }).fill('01. 01. 2015.');
  await dialog.getByRole('button', { name: 'Spremi radnika' }).click();
  await expect(dialog.getByRole('alert').textContent()).resolves.toBe('Datum odjave ne može biti prije zaposlenja.');

  // an impossible typed date is refused, not silently dropped
  await dialog.getByRole('textbox', { name: 'Datum odjave' }).fill('31. 02. 2026.');
  await dialog.getByRole('button', { name: 'Spremi radnika' }).click();
  await expect(dialog.getByRole('alert').textContent()).resolves.toBe('Upišite ispravan datum u obliku dd. mm. gggg.');

  await dialog.getByLabel('Ugovoreni sati tjedno').fill('');
  await dialog.getByRole('textbox', { name: 'Datum odjave' }).fill('');
  await dialog.getByRole('button', { name: 'Spremi radnika' }).click();
  await expect(dialog.getByRole('alert').textContent()).resolves.toBe('Ugovoreni broj sati tjedno mora biti veći od 0 i najviše 48.');
  expect(await rowNames()).toEqual(['HORVAT   IVANA']);

  // picking the end date in the popup: 31 January 2026, already past
  await dialog.getByLabel('Ugovoreni sati tjedno').fill('40');
  await dialog.getByRole('button', { name: 'Datum odjave' }).click();
  const picker = page.getByRole('dialog', { name: 'Datum odjave' });
  await picker.getByRole('button', { name: 'Prethodni mjesec' }).click();
  await picker.getByRole('button', { name: 'Prethodni mjesec' }).click();
  await picker.getByRole('gridcell', { name: '31. 01. 2026.' }).click();
  await expect(dialog.getByRole('textbox', { name: 'Datum odjave' }).inputValue()).resolves.toBe('31. 01. 2026.');
  await dialog.getByRole('button', { name: 'Spremi radnika' }).click();
  await page.getByRole('dialog').waitFor({ state: 'detached' });
  await closePanel('BABIĆ MARKO');

  await addEmployee({ name: 'Ćosić Ana', code: '125', oib: '98765432106', start: '10. 01. 2026.', answers: ['Da', 'Da'] }, 'ĆOSIĆ ANA');
  // the departed employee is not among the active ones
  expect(await rowNames()).toEqual(['ĆOSIĆ ANA', 'HORVAT   IVANA']);
  expect(await page.getByRole('tab', { name: /^Radnici/ }).textContent()).toBe('Radnici3');
});

it('finds by search, sorts and filters', async () => {
  await begin(register());
  await page.getByRole('tab', { name: /^Radnici/ }).click();
  const search = page.getByPlaceholder('Upišite ime vozača…');
  await search.fill('cos');
  expect(await rowNames()).toEqual(['ĆOSIĆ ANA']);
  // a leading digit searches the start of the code: "125", not "R12"
  await search.fill('12');
  expect(await rowNames()).toEqual(['ĆOSIĆ ANA']);
  await search.fill('hor');
  expect(await rowNames()).toEqual(['HORVAT   IVANA']);
  await search.fill('');

  const filter = page.getByRole('combobox', { name: 'Filtar popisa' });
  await filter.selectOption('all');
  expect(await heading()).toBe('3 radnika u prikazu');
  expect(await rowNames()).toEqual(['BABIĆ MARKO', 'ĆOSIĆ ANA', 'HORVAT   IVANA']);
  await expect(page.locator('tbody tr.is-departed .employee-cell__name').allTextContents()).resolves.toEqual(['BABIĆ MARKO']);
  expect(await page.locator('tbody tr.is-departed .employee-cell__code').textContent()).toBe('Šifra 7 · odjavljen');

  const byStart = page.getByRole('button', { name: 'Zaposlenje' });
  await byStart.click();
  expect(await rowNames()).toEqual(['BABIĆ MARKO', 'ĆOSIĆ ANA', 'HORVAT   IVANA']);
  await byStart.click();
  expect(await rowNames()).toEqual(['HORVAT   IVANA', 'ĆOSIĆ ANA', 'BABIĆ MARKO']);
  expect(await page.locator('th', { has: byStart }).getAttribute('aria-sort')).toBe('descending');
  expect(await byStart.getAttribute('title')).toBe('Sortiraj po: Zaposlenje');

  // choosing a filter returns to name ascending
  await filter.selectOption('inactive');
  expect(await rowNames()).toEqual(['BABIĆ MARKO']);
  await filter.selectOption('all');
  expect(await rowNames()).toEqual(['BABIĆ MARKO', 'ĆOSIĆ ANA', 'HORVAT   IVANA']);
  expect(await page.locator('th', { has: page.getByRole('button', { name: 'Radnik' }) }).getAttribute('aria-sort')).toBe('ascending');
});

it('selects the employee of a clicked row and edits it from there', async () => {
  await begin(register());
  await everyEmployee();
  // the name, not the middle of the row, which holds the carry-over button
  await page.locator('tbody tr .employee-cell__name', { hasText: 'ĆOSIĆ ANA' }).click();
  expect(await page.locator('tbody tr.is-selected .employee-cell__name').textContent()).toBe('ĆOSIĆ ANA');
  await panel().getByRole('button', { name: 'Uredi podatke radnika' }).click();
  const dialog = page.getByRole('dialog');
  await dialog.getByRole('heading', { name: 'Uredi radnika' }).waitFor();
  expect(await dialog.getByLabel('Šifra radnika').inputValue()).toBe('125');
  // the stored answers show as chosen
  expect(await dialog.getByRole('group', { name: /^Je li radnik radio/ }).getByRole('button', { pressed: true }).textContent()).toBe('✓ Da');
  await dialog.getByLabel('Ime i prezime').fill('Ćosić Ana Marija');
  await dialog.getByLabel('Ime i prezime').press('Enter');
  await dialog.waitFor({ state: 'detached' });
  await closePanel('ĆOSIĆ ANA MARIJA');
  expect(await rowNames()).toEqual(['BABIĆ MARKO', 'ĆOSIĆ ANA MARIJA', 'HORVAT   IVANA']);
});

it('shows the list and the form in English with no Croatian left over', async () => {
  await begin(register('ĆOSIĆ ANA MARIJA'));
  await everyEmployee();
  await page.getByRole('button', { name: 'EN', exact: true }).click();
  await page.getByRole('tab', { name: /^Employees/ }).waitFor();
  expect(await page.evaluate(() => document.documentElement.lang)).toBe('en');
  expect(await heading()).toBe('3 employees shown');
  const headers = await page.locator('thead th').allTextContents();
  expect(headers.map((h) => h.replace(/[▲▼↕]/g, '').trim())).toEqual([
    'Employee', 'OIB', 'Employment', 'Entitlement', 'Carry-over', 'Used', 'Reserved', 'Remaining 2026.', 'Total', 'Status',
  ]);
  // every visible text except the office's own data (names, codes, OIBs, company names)
  const interfaceText = await page.evaluate(() => {
    const parts: string[] = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const parent = node.parentElement;
      if (!parent || parent.closest('[data-no-translate], option[data-no-translate]')) continue;
      parts.push(node.textContent ?? '');
    }
    return parts.join(' ');
  });
  expect(interfaceText).toContain('Records · alphabetical order');
  expect(await page.locator('tbody tr.is-departed .employee-cell__code').textContent()).toBe('Code 7 · departed');
  expect(interfaceText).not.toMatch(/[čćžšđČĆŽŠĐ]/);
  expect(interfaceText).not.toMatch(/\b(Radnik|Šifra|Ukupno|Pravo|Spremljeno|Poduzeće|Godina|odjavljen|radnika)\b/);

  await page.getByRole('button', { name: '+ New employee' }).click();
  const dialog = page.getByRole('dialog');
  await dialog.getByRole('heading', { name: 'Add employee' }).waitFor();
  await dialog.getByRole('button', { name: 'Save employee' }).click();
  await expect(dialog.getByRole('alert').textContent()).resolves.toBe('Enter the code, name, OIB / personal identifier and employment date.');
  expect(await dialog.innerText()).not.toMatch(/[čćžšđČĆŽŠĐ]/);
  await dialog.getByRole('button', { name: 'Employment date' }).click();
  const picker = page.getByRole('dialog', { name: 'Employment date' });
  expect(await picker.getByRole('columnheader').allTextContents()).toEqual(['Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun']);
  expect(await picker.innerText()).toContain('March 2026');
  await picker.getByRole('button', { name: 'Today' }).click();
  await expect(dialog.getByRole('textbox', { name: 'Employment date' }).inputValue()).resolves.toBe('16/03/2026');
  await dialog.getByRole('button', { name: 'Cancel' }).click();
  await page.getByRole('dialog').waitFor({ state: 'detached' });
});

it('keeps the employees and the language after a reload', async () => {
  await begin(register('ĆOSIĆ ANA MARIJA'));
  // The office chose English, and the register with it is stored.
  await page.getByRole('button', { name: 'EN', exact: true }).click();
  await page.getByRole('tab', { name: /^Employees/ }).waitFor();
  await storedBrowserRegister(page, (r) => r.uiLanguage === 'en' && r.employees.length === 3, 'the register in English');
  await page.reload();
  await page.getByRole('tab', { name: /^Employees/ }).click();
  await page.getByRole('combobox', { name: 'List filter' }).selectOption('all');
  expect(await rowNames()).toEqual(['BABIĆ MARKO', 'ĆOSIĆ ANA MARIJA', 'HORVAT   IVANA']);
  expect(await heading()).toBe('3 employees shown');
  await page.getByRole('button', { name: 'HR', exact: true }).click();
  expect(await page.evaluate(() => document.documentElement.lang)).toBe('hr-HR');
  expect(await page.getByRole('tab', { name: /^Radnici/ }).textContent()).toBe('Radnici3');
  // switching the language wrote it into the stored register
  const stored = await storedBrowserRegister(page, (r) => r.uiLanguage === 'hr', 'the register in Croatian');
  expect(stored.uiLanguage).toBe('hr');
  expect(stored.employees?.map((e) => e.name).sort()).toEqual(['BABIĆ MARKO', 'HORVAT   IVANA', 'ĆOSIĆ ANA MARIJA']);
  expect(opened!.errors).toEqual([]);
});
