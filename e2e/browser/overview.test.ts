// The overview and the calendar in a real browser on a seeded register of 15 June 2026.
import { afterAll, afterEach, beforeAll, beforeEach, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { closePage, openBrowserSession, openPage, type BrowserSession, type OpenedPage } from '../support/browser';
import { overviewNow, overviewRegister } from '../support/overviewRegister';

let session: BrowserSession;
let opened: OpenedPage | undefined;
let page: Page;

beforeAll(async () => {
  session = await openBrowserSession();
});

// Each test on a page of its own, on the overview of the seeded register.
beforeEach(async () => {
  opened = await openPage(session, { register: overviewRegister(), now: overviewNow });
  page = opened.page;
  await page.locator('.overview').waitFor();
});

afterEach(async () => {
  const done = opened;
  opened = undefined;
  await closePage(done);
});

afterAll(async () => {
  await session?.close();
});

const dialog = () => page.getByRole('dialog');
const card = (label: string) => page.locator('.stat-card', { hasText: label });
const panel = () => page.locator('.employee-panel');

async function closeDialog() {
  await dialog().getByRole('button', { name: 'Zatvori' }).last().click();
  await dialog().waitFor({ state: 'detached' });
}

it('starts on the overview with the figures of the day', async () => {
  expect(await page.getByRole('tab', { selected: true }).textContent()).toBe('Pregled');
  expect(await card('Aktivni radnici').locator('.stat-card__value').textContent()).toBe('15');
  expect(await card('Aktivni radnici').locator('.stat-card__detail').textContent()).toBe('3 odjavljenih');
  expect(await card('Danas odsutni').locator('.stat-card__value').textContent()).toBe('6');
  expect(await card('Uskoro na godišnji').locator('.stat-card__value').textContent()).toBe('1');
  expect(await card('Povezani radnici').locator('.stat-card__detail').textContent()).toBe('Razlike za provjeru: 1');
  const legend = await page.locator('.workforce__item').allTextContents();
  expect(legend).toEqual(['9U radu', '2Godišnji odmor', '1Bolovanje', '1Neopravdani izostanci', '2Ostale odsutnosti', '3Nisu u radnom odnosu']);
  expect(await page.locator('.alert-row').count()).toBe(8);
  expect(await page.locator('.overview-notice').count()).toBe(2);
});

it.each([
  ['Danas odsutni', '15. 06. 2026. · 6 radnika', 'ZORAN KLARIĆ'],
  ['Uskoro na godišnji', 'Uskoro na godišnji · 1', 'FILIP NOVAK'],
  ['Traži pažnju', '8 radnika za provjeru', 'GORAN TOMIĆ'],
  ['Povezani radnici', 'Povezani radnici', 'ANA HORVAT'],
])('opens the list behind "%s"', async (label, heading, someone) => {
  await card(label).click();
  expect(await dialog().getByRole('heading').first().textContent()).toBe(heading);
  expect(await dialog().textContent()).toContain(someone);
  await closeDialog();
});

it('lists a leave starting soon twice for one employee and counts him once', async () => {
  await card('Uskoro na godišnji').click();
  expect(await dialog().locator('.person-row__detail').allTextContents()).toEqual(['17. 06. 2026. – 18. 06. 2026.', '20. 06. 2026. – 26. 06. 2026.']);
  await closeDialog();
});

it('archives a departed employee who is ready, after confirmation', async () => {
  await page.locator('.office-item', { hasText: 'Odjavljeni za završiti' }).click();
  expect(await dialog().getByRole('heading').first().textContent()).toBe('Odjavljeni za završiti · 3');
  await dialog().getByRole('button', { name: 'Arhiviraj radnika' }).click();
  const question = page.getByRole('alertdialog');
  expect(await question.textContent()).toContain('Premjestiti radnika RUŽA MIKULIĆ u završenu arhivu?');
  await question.getByRole('button', { name: 'Potvrdi' }).click();
  await page.waitForFunction(() => document.querySelector('[role="dialog"] h2')?.textContent === 'Odjavljeni za završiti · 2');
  expect(await dialog().textContent()).not.toContain('RUŽA MIKULIĆ');
  await closeDialog();
});

it('opens the record card from an upcoming absence', async () => {
  await page.locator('.upcoming-row', { hasText: 'ANA HORVAT' }).click();
  expect(await panel().locator('#employee-panel-name').textContent()).toBe('ANA HORVAT');
  await panel().getByRole('button', { name: 'Zatvori' }).click();
});

it('lists the other absences and those not employed today from the workforce legend, each apart', async () => {
  await page.locator('.workforce__item', { hasText: 'Ostale odsutnosti' }).click();
  expect(await dialog().getByRole('heading').first().textContent()).toBe('Ostale odsutnosti · 2');
  expect(await dialog().locator('.person-row').allTextContents()).toEqual(['DBDINO BABIĆRoditeljski dopust', 'EJEMA JURIĆPlaćeni dopust']);
  await closeDialog();
  await page.locator('.workforce__item', { hasText: 'Nisu u radnom odnosu' }).click();
  expect(await dialog().getByRole('heading').first().textContent()).toBe('Nisu u radnom odnosu · 3');
  expect(await dialog().locator('.person-row__detail').allTextContents()).toEqual(['Odjava 05. 06. 2026.', 'Odjava 30. 04. 2026.', 'Odjava 27. 02. 2026.']);
  await closeDialog();
});

it('counts a future starter as not employed, and not among the departed', async () => {
  await closePage(opened);
  const register = overviewRegister();
  const starter = { ...register.employees[0], id: 'emp-new', code: '999', name: 'VESNA NOVA', oib: '', employmentStart: '2026-06-22', leaves: [] };
  const employees = [...register.employees, starter];
  opened = await openPage(session, {
    register: { ...register, employees, companies: register.companies.map((c) => (c.id === register.activeCompanyId ? { ...c, data: { ...c.data, employees } } : c)) },
    now: overviewNow,
  });
  page = opened.page;
  await page.locator('.overview').waitFor();
  expect(await card('Aktivni radnici').locator('.stat-card__detail').textContent()).toBe('3 odjavljenih');
  expect(await page.locator('.workforce__item', { hasText: 'Nisu u radnom odnosu' }).textContent()).toBe('4Nisu u radnom odnosu');
  await page.locator('.workforce__item', { hasText: 'Nisu u radnom odnosu' }).click();
  expect(await dialog().locator('.person-row', { hasText: 'VESNA NOVA' }).locator('.person-row__detail').textContent()).toBe('Počinje raditi 22. 06. 2026.');
  await closeDialog();
});

it('sets the list filter from the workforce legend and the office panel', async () => {
  await page.locator('.workforce__item', { hasText: 'U radu' }).click();
  expect(await page.getByRole('combobox', { name: 'Filtar popisa' }).inputValue()).toBe('active');
  await page.getByRole('tab', { name: 'Pregled' }).click();
  await page.locator('.office-item', { hasText: 'Nisko ili negativno stanje' }).click();
  expect(await page.getByRole('combobox', { name: 'Filtar popisa' }).inputValue()).toBe('low');
});

it('moves across a year boundary with the month picker and the arrows, and keeps the month', async () => {
  await page.getByRole('tab', { name: 'Kalendar' }).click();
  const heading = page.locator('.calendar__head h2');
  expect(await heading.textContent()).toBe('lipanj 2026.');
  await page.getByRole('combobox', { name: 'Mjesec' }).selectOption('12');
  expect(await heading.textContent()).toBe('prosinac 2026.');
  await page.getByRole('button', { name: 'Sljedeći mjesec' }).click();
  expect(await heading.textContent()).toBe('siječanj 2027.');
  expect(await page.getByRole('combobox', { name: 'Godina' }).inputValue()).toBe('2027');
  await page.getByRole('combobox', { name: 'Godina' }).selectOption('2025');
  expect(await heading.textContent()).toBe('siječanj 2025.');
  await page.getByRole('button', { name: 'Prethodni mjesec' }).click();
  expect(await heading.textContent()).toBe('prosinac 2024.');
  await page.getByRole('tab', { name: 'Pregled' }).click();
  await page.getByRole('tab', { name: 'Kalendar' }).click();
  expect(await heading.textContent()).toBe('prosinac 2024.');
  await page.getByRole('combobox', { name: 'Godina' }).selectOption('2026');
  await page.getByRole('combobox', { name: 'Mjesec' }).selectOption('6');
  expect(await heading.textContent()).toBe('lipanj 2026.');
});

it('shows three of five absent on a day and all five, by name, in the day dialog', async () => {
  await page.getByRole('tab', { name: 'Kalendar' }).click();
  const day = page.locator('.calendar-cell[data-date="2026-06-17"]');
  expect(await day.locator('.calendar-entry').count()).toBe(3);
  expect(await day.locator('.calendar-cell__more').textContent()).toBe('+ još 2');
  await day.locator('.calendar-cell__more').click();
  expect(await dialog().getByRole('heading').textContent()).toBe('17. 06. 2026.');
  expect(await dialog().locator('.person-row__name').allTextContents()).toEqual(['ANA HORVAT', 'BORIS KOVAČ', 'DINO BABIĆ', 'FILIP NOVAK', 'LUKA PERKOVIĆ']);
  await dialog().locator('.person-row', { hasText: 'FILIP NOVAK' }).click();
  await dialog().waitFor({ state: 'detached' });
  expect(await panel().locator('#employee-panel-name').textContent()).toBe('FILIP NOVAK');
  await panel().getByRole('button', { name: 'Zatvori' }).click();
});

it('tags a departed employee and opens the record card from a calendar entry', async () => {
  await page.getByRole('tab', { name: 'Kalendar' }).click();
  const entry = page.locator('.calendar-cell[data-date="2026-06-08"] .calendar-entry', { hasText: 'LUKA' });
  expect(await entry.getAttribute('title')).toBe('LUKA PERKOVIĆ · bolovanje');
  expect(await entry.locator('.calendar-entry__tag').textContent()).toBe('ODJ');
  expect(await page.locator('.calendar-cell[data-date="2026-06-05"] .calendar-entry', { hasText: 'LUKA' }).locator('.calendar-entry__tag').count()).toBe(0);
  await entry.click();
  expect(await panel().locator('#employee-panel-name').textContent()).toBe('LUKA PERKOVIĆ');
  await panel().getByRole('button', { name: 'Zatvori' }).click();
});
