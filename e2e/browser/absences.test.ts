// The absence dialogs in a real browser: every kind entered from the top bar, the figures of the
// employee list following, a refusal and a declined warning that leave the register as it was.
import { afterAll, afterEach, beforeAll, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import type { AppState, Employee } from '../../ui/domain/types';
import { publicHolidays } from '../../ui/domain/calendar/holidays';
import { company, documentOf, employee } from '../../ui/domain/testing/fixtures';
import { closePage, openBrowserSession, openPage, savesSettled, type BrowserSession, type OpenedPage } from '../support/browser';
import { storedBrowserRegister } from '../support/storedRegister';

let session: BrowserSession;
let opened: OpenedPage | undefined;
let page: Page;
// Monday 16 March 2026, 09:30 in Zagreb.
const fixedNow = new Date('2026-03-16T08:30:00.000Z');

/** Three employees; `ana` changes ANA HORVAT as an earlier step would have. */
function register(ana: Partial<Employee> = {}): AppState {
  return documentOf({
    id: 'company-alfa',
    data: company({
      year: 2026,
      holidays: publicHolidays(2026),
      employees: [
        employee({ id: 'emp-ana', code: 'A1', name: 'ANA HORVAT', oib: '11111111111', ...ana }),
        employee({ id: 'emp-borna', code: 'B1', name: 'BORNA KOS', oib: '22222222222' }),
        employee({ id: 'emp-ivo', code: 'C1', name: 'IVO MARIĆ', oib: '33333333333' }),
      ],
    }),
  });
}

/** ANA HORVAT's summer leave of ten working days, as the first test enters it. */
const summerLeave: Partial<Employee> = {
  leaves: [{ id: 'leave-summer', start: '2026-08-10', end: '2026-08-21', note: 'Godišnji odmor', status: 'planirano' }],
};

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

/** A page of its own on `document`, in the employee list. */
async function begin(document = register()) {
  opened = await openPage(session, { register: document, now: fixedNow });
  page = opened.page;
  await page.getByRole('tab', { name: /^Radnici/ }).click();
  await page.locator('tbody tr').nth(2).waitFor();
}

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

const person = (register: AppState, id: string) => register.employees?.find((e) => e.id === id);

it('adds an annual leave for the employee found by the search; the list shows the reserved days', async () => {
  await begin();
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
  const ana = person(await storedBrowserRegister(page, (r) => person(r, 'emp-ana')?.leaves.length === 1, 'the leave stored'), 'emp-ana')!;
  expect(ana.leaves[0]).toMatchObject({ start: '2026-08-10', end: '2026-08-21', status: 'planirano', note: 'Godišnji odmor' });
});

it('asks before a leave longer than the balance; declined, nothing changes and the dialog keeps its input', async () => {
  await begin(register(summerLeave));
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
  await savesSettled(page);
  expect(person(await storedBrowserRegister(page, () => true, 'the register'), 'emp-ana')!.leaves).toHaveLength(1);
});

it('refuses a sick leave over the annual leave and a date that does not exist, then saves a good one', async () => {
  await begin(register(summerLeave));
  await open(/^Bolovanje/);
  expect(await dialog().getByLabel('Radnik', { exact: true }).inputValue()).toBe('emp-ana');
  await dialog().getByRole('textbox', { name: 'Od' }).fill('12. 08. 2026.');
  await dialog().getByRole('textbox', { name: 'Do' }).fill('13. 08. 2026.');
  await save('Spremi bolovanje');
  expect(await alertText()).toBe('Razdoblje se preklapa s godišnjim odmorom 10. 08. 2026. – 21. 08. 2026.');
  await dialog().getByRole('textbox', { name: 'Do' }).fill('31. 02. 2026.');
  await save('Spremi bolovanje');
  expect(await alertText()).toBe('Provjerite početni i završni datum.');
  await savesSettled(page);
  expect(person(await storedBrowserRegister(page, () => true, 'the register'), 'emp-ana')!.sickLeaves).toEqual([]);

  await dialog().getByRole('textbox', { name: 'Od' }).fill('02. 03. 2026.');
  await dialog().getByRole('textbox', { name: 'Do' }).fill('04. 03. 2026.');
  expect(await dialog().locator('.absence-preview__count').textContent()).toBe('3 kalendarskih dana');
  await save('Spremi bolovanje');
  await savedFor('ANA HORVAT');
  // sick leave is kept apart: the annual figures stay
  expect(await figures('ANA HORVAT')).toEqual(['20', '0', '10', '10']);
  const ana = person(await storedBrowserRegister(page, (r) => person(r, 'emp-ana')?.sickLeaves.length === 1, 'the sick leave stored'), 'emp-ana')!;
  expect(ana.sickLeaves[0]).toMatchObject({ start: '2026-03-02', end: '2026-03-04', note: 'Bolovanje' });
});

it('records two hours of an unexcused absence, refusing it first without a reason', async () => {
  await begin();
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
  const ivo = person(await storedBrowserRegister(page, (r) => person(r, 'emp-ivo')?.unexcusedAbsences.length === 1, 'the absence stored'), 'emp-ivo')!;
  expect(ivo.unexcusedAbsences[0]).toMatchObject({ start: '2026-03-16', end: '2026-03-16', hours: 2, status: 'evidentirano', note: 'Kasni bez javljanja' });
});

it('records a paternity leave, an unpaid leave and a strike, each in its own list', async () => {
  await begin();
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
  const borna = person(await storedBrowserRegister(page, (r) => person(r, 'emp-borna')?.specialAbsences.length === 1, 'the three absences stored'), 'emp-borna')!;
  expect(borna.familyLeaves).toMatchObject([{ start: '2026-04-01', end: '2026-04-10', type: 'ocinski', note: '' }]);
  expect(borna.approvedLeaves).toMatchObject([{ start: '2026-05-04', end: '2026-05-05', kind: 'unpaid', reason: 'selidba', note: '' }]);
  expect(borna.approvedLeaves[0]).not.toHaveProperty('documentNumber');
  expect(borna.specialAbsences).toMatchObject([{ start: '2026-06-08', end: '2026-06-08', kind: 'strike', documentNumber: '' }]);
  expect(opened!.errors).toEqual([]);
});
