// @vitest-environment happy-dom
// The record card as the office sees it: the carry-over request, focus, locking and English.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { company, documentOf, employee, link } from '../domain/testing/fixtures';
import type { AppState, Employee } from '../domain';
import { translateSubtree, translateText } from '../i18n';
import type { CardActions } from './cardActions';
import { RecordCard } from './RecordCard';

afterEach(cleanup);

const today = '2025-05-10';
const person: Employee = employee({
  name: 'HORVAT ANA',
  carryover: 4,
  carryoverException: true,
  carryoverExceptionUntil: '2025-10-31',
  carryoverExceptionApprovedAt: '2025-05-02',
  annualAdjustment: 1,
  annualAdjustmentReason: 'odluka',
  permanentAnnualBonus: 2,
  permanentAnnualBonusFrom: '2025-01-01',
  permanentAnnualBonusReason: 'pravilnik',
  leaves: [
    { id: 'l1', start: '2025-04-28', end: '2025-05-02', note: 'Proljeće', status: 'planirano' },
    { id: 'l2', start: '2025-05-08', end: '2025-05-12', note: 'Godišnji odmor', status: 'planirano' },
    { id: 'l3', start: '2025-08-04', end: '2025-08-08', note: 'Ljeto', status: 'otkazano' },
  ],
  sickLeaves: [{ id: 's1', start: '2025-02-10', end: '2025-02-14', note: 'Bolovanje' }],
  familyLeaves: [{ id: 'f1', start: '2025-06-01', end: '2025-06-10', type: 'ocinski', note: '' }],
  approvedLeaves: [
    { id: 'a1', start: '2025-03-03', end: '2025-03-03', kind: 'paid', reason: 'selidba', documentNumber: '12/25', note: '' },
    { id: 'a2', start: '2025-03-10', end: '2025-03-11', kind: 'unpaid', reason: 'osobni razlozi', note: '' },
  ],
  specialAbsences: [{ id: 'x1', start: '2025-01-20', end: '2025-01-20', kind: 'military', documentNumber: 'VO-3', note: '' }],
  unexcusedAbsences: [{ id: 'u1', start: '2025-01-13', end: '2025-01-13', hours: 3, status: 'zakljuceno', note: 'kasnio' }],
  leavePayouts: [{ id: 'p1', entitlementYear: 2025, days: 1, payoutDate: '2025-04-30', status: 'ponisteno', note: 'Naknada za neiskorišteni godišnji odmor' }],
});
const departed: Employee = employee({ id: 'emp-2', name: 'BABIĆ MARKO', employmentEnd: '2025-03-31', oib: '' });

function registerWith(...employees: Employee[]): AppState {
  const partner = { ...person, id: 'emp-b', carryover: 3 };
  return documentOf(
    { id: 'a', data: company({ company: 'Alfa', employees, linkedCompanies: [link('b')], enabledModules: { leave: true, sick: false, timesheets: true } }) },
    { id: 'b', data: company({ company: 'Beta', employees: [partner] }) },
  );
}

function fakeActions(): CardActions {
  const done = () => Promise.resolve(true);
  return {
    close: vi.fn(),
    editEmployee: vi.fn(),
    requestAbsence: vi.fn(),
    deleteRecord: vi.fn(done),
    deleteEmployee: vi.fn(done),
    answerHistory: vi.fn(done),
    correctCarryover: vi.fn(() => Promise.resolve(false)),
    approveException: vi.fn(done),
    removeException: vi.fn(done),
    recordPayout: vi.fn(done),
    cancelPayout: vi.fn(done),
    archive: vi.fn(done),
  };
}

function show(target: Employee, options: { requested?: boolean; actions?: CardActions } = {}) {
  const actions = options.actions ?? fakeActions();
  const served = vi.fn();
  const view = render(
    <div id="root">
      <RecordCard
        document={registerWith(person, departed)}
        employee={target}
        today={today}
        language="hr"
        carryoverRequested={options.requested ?? false}
        onCarryoverRequestServed={served}
        actions={actions}
      />
    </div>,
  );
  return { actions, served, view };
}

/** Every text, placeholder, tooltip and accessible name outside the office's own data. */
function interfaceTexts(root: Element): string[] {
  const texts: string[] = [];
  const walker = root.ownerDocument.createTreeWalker(root, 4);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.parentElement?.closest('[data-no-translate]')) continue;
    if (node.textContent?.trim()) texts.push(node.textContent.trim());
  }
  for (const element of root.querySelectorAll('[placeholder], [title], [aria-label]')) {
    for (const name of ['placeholder', 'title', 'aria-label']) {
      const value = element.getAttribute(name);
      if (value) texts.push(value);
    }
  }
  return texts;
}

// Names and notes of the fixture that are the office's own data.
const officeData = /HORVAT|BABIĆ|Proljeće|Ljeto|Bolovanje$|selidba|osobni razlozi|kasnio|odluka$|pravilnik|Alfa|Beta|VO-3|12\/25/;
const croatian =
  /[čćžšđČĆŽŠĐ]|\b(dana|radnika|Radnik|Obri\w*|Dodaj|Preneseno|Pravo|prijenos\w*|odjav\w*|razdoblj\w*|dopust\w*|izostan\w*|Spremi|Natrag|obavezno|Npr|osnova|vrijedi|Odobri|Ukloni|Ispravi|Ozna\w*|Poni\w*|od|do|za|je|nije|ili|sati|dokument|odluka|Danas|Zakonsk\w*|provjera|pravo)\b/;

function expectEnglish(root: Element) {
  translateSubtree(root, 'en');
  const left = interfaceTexts(root)
    .map((text) => text.replace(/\b[A-ZČĆŽŠĐ]{2,}(?: [A-ZČĆŽŠĐ]{2,})+\b/g, 'NAME'))
    .filter((text) => croatian.test(text.replace(officeData, '')));
  if (left.length) console.log(JSON.stringify(left, null, 1));
  expect(left).toEqual([]);
}

describe('record card', () => {
  it('opens carry-over management once when the shell asks, and tells the shell', () => {
    const { served } = show(person, { requested: true });
    expect(screen.getByRole('dialog', { name: 'HORVAT ANA' })).toBeTruthy();
    expect(served).toHaveBeenCalledTimes(1);
  });

  it('gives the focus back to what opened it', async () => {
    const opener = document.createElement('button');
    document.body.append(opener);
    opener.focus();
    const { view } = show(person);
    await waitFor(() => expect(document.activeElement?.getAttribute('aria-label')).toBe('Zatvori'));
    view.unmount();
    expect(document.activeElement).toBe(opener);
    opener.remove();
  });

  it('locks the confirmed answers until "Promijeni", and again after "Završi izmjenu"', async () => {
    const newcomer = employee({ employmentStart: '2025-03-01', employmentHistoryRequired: true, employmentHistoryConfirmed: true, workedForAnotherEmployerInStartYear: false, sixMonthWaitingApplies: true });
    const { actions } = show(newcomer);
    const box = screen.getByRole('region', { name: 'Podaci za zakonski obračun' });
    const yes = () => within(box).getAllByRole('button', { name: /Da$/ })[0];
    expect(yes()).toHaveProperty('disabled', true);
    await userEvent.click(within(box).getByRole('button', { name: 'Promijeni' }));
    expect(yes()).toHaveProperty('disabled', false);
    await userEvent.click(yes());
    expect(actions.answerHistory).toHaveBeenCalledWith('workedForAnotherEmployerInStartYear', true);
    await userEvent.click(within(box).getByRole('button', { name: 'Završi izmjenu' }));
    expect(yes()).toHaveProperty('disabled', true);
  });

  it('fades the sick-leave section of a module switched off and asks the shell for dialogs', async () => {
    const { actions } = show(person);
    const sick = screen.getByRole('region', { name: 'Bolovanja (1)' });
    expect(sick.className).toContain('is-faded');
    expect(within(sick).getByRole('button', { name: '+ Dodaj' })).toHaveProperty('disabled', true);
    const approved = screen.getByRole('region', { name: 'Plaćeni i neplaćeni dopusti (2)' });
    await userEvent.click(within(approved).getByRole('button', { name: '+ Neplaćeni' }));
    expect(actions.requestAbsence).toHaveBeenCalledWith({ kind: 'approved', employeeId: 'emp-1', approvedKind: 'unpaid' });
    await userEvent.click(within(approved).getByRole('button', { name: 'Obriši neplaćeni dopust' }));
    expect(actions.deleteRecord).toHaveBeenCalledWith('approved', 'a2');
  });

  it('keeps the carry-over form open with its input when the change is not made', async () => {
    const { actions } = show(person, { requested: true });
    const modal = screen.getByRole('dialog');
    await userEvent.click(within(modal).getByRole('button', { name: 'Ispravi pogrešan podatak' }));
    const save = within(modal).getByRole('button', { name: 'Spremi ispravak' });
    expect(save).toHaveProperty('disabled', true);
    await userEvent.type(within(modal).getByLabelText('Razlog ispravka — obavezno'), 'uvoz');
    await userEvent.clear(within(modal).getByLabelText('Točan broj prenesenih dana'));
    await userEvent.type(within(modal).getByLabelText('Točan broj prenesenih dana'), '6');
    await userEvent.click(save);
    expect(actions.correctCarryover).toHaveBeenCalledWith(6, 'uvoz', false);
    expect(screen.getByRole('dialog')).toBeTruthy();
    expect(within(modal).getByLabelText('Razlog ispravka — obavezno')).toHaveProperty('value', 'uvoz');
  });

  it('shows the full card, the settlement of a departed employee and every carry-over mode in English', async () => {
    const { view } = show(person, { requested: true });
    const root = view.container;
    expectEnglish(root);
    const modal = () => screen.getByRole('dialog');
    for (const [open, back] of [['Change statutory exception', 'Back'], ['Correct wrong data', 'Back'], ['Delete carry-over', 'Back']] as const) {
      await userEvent.click(within(modal()).getByRole('button', { name: open }));
      expectEnglish(root);
      await userEvent.click(within(modal()).getByRole('button', { name: back }));
      await act(async () => translateSubtree(root, 'en'));
    }
    cleanup();
    const other = show(departed);
    expectEnglish(other.view.container);
  });
});

describe('questions and alerts of the card in English', () => {
  it.each([
    'Trajno izbrisati radnika HORVAT ANA? Ovo koristite samo za pogrešno unesenog radnika.',
    'Radnik HORVAT ANA ima podatke u zaključanim mjesecima 2025-03, 2025-04. Prvo ih ponovno otvorite u Evidencijama.',
    'Radnik nije izbrisan jer sigurnosnu kopiju nije bilo moguće napraviti.',
    'HORVAT ANA: promijeniti preneseni GO s 4 na 6 dana?',
    'HORVAT ANA: ukloniti 4 prenesenih dana? Ukupno raspoloživo stanje odmah će se smanjiti.',
    'HORVAT ANA: ukloniti zakonsku iznimku za preneseni GO?',
    'HORVAT ANA: odobriti korištenje prijenosa do 31. 10. 2025.?',
    'HORVAT ANA: označiti 3 preostalih dana godišnjeg odmora kao isplaćene?',
    'HORVAT ANA: poništiti evidenciju isplate 3 dana godišnjeg odmora?',
    'Premjestiti radnika HORVAT ANA u završenu arhivu? Karton i sva razdoblja ostat će sačuvani.',
    'Obrisati odabrano razdoblje bolovanja?',
    'Razdoblje zahvaća zaključanu evidenciju za 2025-03. Prvo ponovno otvorite taj mjesec u Evidencijama.',
    'Upišite ispravan bruto iznos ili ostavite polje prazno.',
  ])('%s', (message) => {
    const english = translateText(message, 'en').replace(/HORVAT ANA/g, 'NAME');
    expect(english).not.toMatch(croatian);
  });
});
