// The absence dialogs in a real browser: every kind entered from the top bar, the figures of the
// employee list following, a refusal and a declined warning that leave the register as it was.
import { afterAll, beforeAll, expect, it } from 'vitest';
import type { BrowserContext, Page } from 'playwright-core';
import type { AppState, Employee } from '../../ui/domain/types';
import { publicHolidays } from '../../ui/domain/calendar/holidays';
import { company, documentOf, employee } from '../../ui/domain/testing/fixtures';
import { openBrowserSession, type BrowserSession } from '../support/browser';

let session: BrowserSession;
let context: BrowserContext;
let page: Page;
const errors: string[] = [];
// Monday 16 March 2026, 09:30 in Zagreb.
const fixedNow = new Date('2026-03-16T08:30:00.000Z');

const register = documentOf({
  id: 'company-alfa',
  data: company({
    year: 2026,
    holidays: publicHolidays(2026),
    employees: [
      employee({ id: 'emp-ana', code: 'A1', name: 'ANA HORVAT', oib: '11111111111' }),
      employee({ id: 'emp-borna', code: 'B1', name: 'BORNA KOS', oib: '22222222222' }),
      employee({ id: 'emp-ivo', code: 'C1', name: 'IVO MARIĆ', oib: '33333333333' }),
    ],
  }),
});

beforeAll(async () => {
  session = await openBrowserSession();
  context = await session.browser.newContext({ viewport: { width: 1440, height: 900 }, timezoneId: 'Europe/Zagreb' });
  await context.addInitScript((text) => {
    if (!localStorage.getItem('orventa-go-proba-v2')) localStorage.setItem('orventa-go-proba-v2', text);
  }, JSON.stringify(register));
  page = await context.newPage();
  page.setDefaultTimeout(10_000);
  page.on('pageerror', (e) => errors.push(e.message));
  await page.clock.setFixedTime(fixedNow);
  await page.goto(session.url);
  await page.getByRole('tab', { name: /^Radnici/ }).click();
  await page.locator('tbody tr').nth(2).waitFor();
});

afterAll(async () => {
  await context?.close();
  await session?.close();
});

const dialog = () => page.locator('.absence-dialog');
const alertText = () => dialog().getByRole('alert').textContent();

async function open(kind: RegExp) {
  await page.getByRole('button', { name: '+ Dodaj odsutnost' }).click();
  await page.locator('.kind-chooser').getByRole('button', { name: kind }).click();
  await dialog().waitFor();
}

async function save(label: string) {
  await dialog().getByRole('button', { name: label }).click();
}

/** After a save the dialog is gone and the shell shows the employee beside the list. */
async function savedFor(name: string) {
  await dialog().waitFor({ state: 'detached' });
  const panel = page.locator('.employee-panel');
  expect(await panel.locator('#employee-panel-name').textContent()).toBe(name);
  await panel.getByRole('button', { name: 'Zatvori' }).click();
}

/** Pravo, Iskorišteno, Rezervirano, Ukupno of the employee's row. */
async function figures(name: string) {
  const cells = page.locator('tbody tr', { hasText: name }).locator('td');
  return Promise.all([3, 5, 6, 8].map((i) => cells.nth(i).textContent()));
}

/** The employee as the browser keeps the register, once the save has reached it. */
async function storedEmployee(id: string, ready: (e: Employee) => boolean): Promise<Employee> {
  const deadline = Date.now() + 10_000;
  for (;;) {
    const text = await page.evaluate(() => localStorage.getItem('orventa-go-proba-v2'));
    const found = (JSON.parse(text ?? '{}') as AppState).employees?.find((e) => e.id === id);
    if (found && ready(found)) return found;
    if (Date.now() > deadline) throw new Error(`employee ${id} not stored as expected: ${JSON.stringify(found)}`);
    await page.waitForTimeout(100);
  }
}

it('adds an annual leave for the employee found by the search; the list shows the reserved days', async () => {
  expect(await figures('ANA HORVAT')).toEqual(['20', '0', '0', '20']);
  await open(/^Godišnji odmor/);
  await dialog().getByLabel('Pretraži radnika').fill('ana');
  expect(await dialog().getByLabel('Radnik', { exact: true }).inputValue()).toBe('emp-ana');
  expect(await dialog().getByRole('textbox', { name: 'Od' }).inputValue()).toBe('10. 08. 2026.');
  expect(await dialog().locator('.absence-preview__title').textContent()).toBe('5 radnih dana');
  // Saturday 15 August is a holiday and no working day anyway: ten working days in all
  await dialog().getByRole('textbox', { name: 'Do' }).fill('21. 08. 2026.');
  expect(await dialog().locator('.absence-preview__title').textContent()).toBe('10 radnih dana');
  await save('Spremi godišnji');
  await savedFor('ANA HORVAT');
  expect(await figures('ANA HORVAT')).toEqual(['20', '0', '10', '10']);
  const ana = await storedEmployee('emp-ana', (e) => e.leaves.length === 1);
  expect(ana.leaves[0]).toMatchObject({ start: '2026-08-10', end: '2026-08-21', status: 'planirano', note: 'Godišnji odmor' });
});

it('asks before a leave longer than the balance; declined, nothing changes and the dialog keeps its input', async () => {
  await open(/^Godišnji odmor/);
  await dialog().getByLabel('Pretraži radnika').fill('ana');
  await dialog().getByRole('textbox', { name: 'Od' }).fill('01. 09. 2026.');
  await dialog().getByRole('textbox', { name: 'Do' }).fill('18. 09. 2026.');
  expect(await dialog().locator('.absence-preview__text').textContent()).toBe('Termin troši 14 dana, a raspoloživo je 10.');
  await save('Spremi godišnji');
  const question = page.locator('.confirm-box');
  expect(await question.locator('.confirm-text').textContent()).toBe(
    'Upozorenja prije spremanja:\n\n• Termin troši 14 dana, a raspoloživo je 10.\n\nUred ipak želi spremiti ovaj unos?',
  );
  await question.getByRole('button', { name: 'Odustani' }).click();
  expect(await dialog().getByRole('textbox', { name: 'Do' }).inputValue()).toBe('18. 09. 2026.');
  await dialog().getByRole('button', { name: 'Odustani' }).click();
  expect(await figures('ANA HORVAT')).toEqual(['20', '0', '10', '10']);
  expect((await storedEmployee('emp-ana', () => true)).leaves).toHaveLength(1);
});

it('refuses a sick leave over the annual leave and a date that does not exist, then saves a good one', async () => {
  await open(/^Bolovanje/);
  expect(await dialog().getByLabel('Radnik', { exact: true }).inputValue()).toBe('emp-ana');
  await dialog().getByRole('textbox', { name: 'Od' }).fill('12. 08. 2026.');
  await dialog().getByRole('textbox', { name: 'Do' }).fill('13. 08. 2026.');
  await save('Spremi bolovanje');
  expect(await alertText()).toBe('Razdoblje se preklapa s godišnjim odmorom 10. 08. 2026. – 21. 08. 2026.');
  await dialog().getByRole('textbox', { name: 'Do' }).fill('31. 02. 2026.');
  await save('Spremi bolovanje');
  expect(await alertText()).toBe('Provjerite početni i završni datum.');
  expect((await storedEmployee('emp-ana', () => true)).sickLeaves).toEqual([]);

  await dialog().getByRole('textbox', { name: 'Od' }).fill('02. 03. 2026.');
  await dialog().getByRole('textbox', { name: 'Do' }).fill('04. 03. 2026.');
  expect(await dialog().locator('.absence-preview__count').textContent()).toBe('3 kalendarskih dana');
  await save('Spremi bolovanje');
  await savedFor('ANA HORVAT');
  // sick leave is kept apart: the annual figures stay
  expect(await figures('ANA HORVAT')).toEqual(['20', '0', '10', '10']);
  const ana = await storedEmployee('emp-ana', (e) => e.sickLeaves.length === 1);
  expect(ana.sickLeaves[0]).toMatchObject({ start: '2026-03-02', end: '2026-03-04', note: 'Bolovanje' });
});

it('records two hours of an unexcused absence, refusing it first without a reason', async () => {
  await open(/^Neopravdani izostanak/);
  await dialog().getByLabel('Pretraži radnika').fill('ivo');
  await dialog().getByLabel('Opseg izostanka').selectOption('part');
  expect(await dialog().getByLabel('Broj sati').inputValue()).toBe('1');
  await dialog().getByLabel('Broj sati').fill('2');
  await save('Spremi izostanak');
  expect(await alertText()).toBe('Upišite napomenu ili razlog evidencije.');
  await dialog().getByLabel('Napomena *').fill('Kasni bez javljanja');
  await save('Spremi izostanak');
  await savedFor('IVO MARIĆ');
  expect(await figures('IVO MARIĆ')).toEqual(['20', '0', '0', '20']);
  const ivo = await storedEmployee('emp-ivo', (e) => e.unexcusedAbsences.length === 1);
  expect(ivo.unexcusedAbsences[0]).toMatchObject({ start: '2026-03-16', end: '2026-03-16', hours: 2, status: 'evidentirano', note: 'Kasni bez javljanja' });
});

it('records a paternity leave, an unpaid leave and a strike, each in its own list', async () => {
  await open(/^Rodiljni i obiteljski dopusti/);
  await dialog().getByLabel('Radnik', { exact: true }).selectOption('emp-borna');
  await dialog().getByLabel('Vrsta dopusta').selectOption('ocinski');
  await dialog().getByRole('textbox', { name: 'Od datuma' }).fill('01. 04. 2026.');
  await dialog().getByRole('textbox', { name: 'Do datuma' }).fill('10. 04. 2026.');
  await save('Spremi dopust');
  await savedFor('BORNA KOS');

  await open(/^Neplaćeni dopust/);
  expect(await page.locator('.dialog__head h2').textContent()).toBe('Dodaj neplaćeni dopust');
  await dialog().getByLabel('Radnik', { exact: true }).selectOption('emp-borna');
  await dialog().getByRole('textbox', { name: 'Od datuma' }).fill('04. 05. 2026.');
  await dialog().getByRole('textbox', { name: 'Do datuma' }).fill('05. 05. 2026.');
  await save('Spremi dopust');
  expect(await alertText()).toBe('Upišite svrhu ili razlog dopusta.');
  await dialog().getByLabel('Svrha / razlog *').fill('selidba');
  await save('Spremi dopust');
  await savedFor('BORNA KOS');

  await open(/^Posebni izostanak/);
  await dialog().getByLabel('Radnik', { exact: true }).selectOption('emp-borna');
  await dialog().getByLabel('Vrsta izostanka').selectOption('strike');
  await dialog().getByRole('textbox', { name: 'Od datuma' }).fill('08. 06. 2026.');
  await dialog().getByRole('textbox', { name: 'Do datuma' }).fill('08. 06. 2026.');
  await save('Spremi izostanak');
  await savedFor('BORNA KOS');

  expect(await figures('BORNA KOS')).toEqual(['20', '0', '0', '20']);
  const borna = await storedEmployee('emp-borna', (e) => e.specialAbsences.length === 1);
  expect(borna.familyLeaves).toMatchObject([{ start: '2026-04-01', end: '2026-04-10', type: 'ocinski', note: '' }]);
  expect(borna.approvedLeaves).toMatchObject([{ start: '2026-05-04', end: '2026-05-05', kind: 'unpaid', reason: 'selidba', note: '' }]);
  expect(borna.approvedLeaves[0]).not.toHaveProperty('documentNumber');
  expect(borna.specialAbsences).toMatchObject([{ start: '2026-06-08', end: '2026-06-08', kind: 'strike', documentNumber: '' }]);
  expect(errors).toEqual([]);
});
