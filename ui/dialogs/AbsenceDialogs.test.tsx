// @vitest-environment happy-dom
// The dialogs as the office meets them: what an English page still shows in Croatian, and that
// a refusal or a declined question leaves the dialog open with the register unchanged.
import { afterEach, describe, expect, it } from 'vitest';
import { cleanup, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import type { AppState } from '../domain';
import { setInterfaceLanguage, translateSubtree } from '../i18n';
import { createRegisterStore } from '../state';
import { AbsenceDialogs } from './AbsenceDialogs';
import type { AbsenceDialogRequest } from './request';
import { croatianLeft } from './testing/croatianLeft';
import { dialogRegister, today } from './testing/fixture';

afterEach(() => {
  cleanup();
  setInterfaceLanguage('hr');
});

const names = ['ANA HORVAT', 'IVO BABIĆ', 'LANA ČOVIĆ', 'MAJA ĐURIĆ', 'A1', 'B2', 'C3', 'D4'];

function show(request: AbsenceDialogRequest, document: AppState = dialogRegister(), answers: boolean[] = []) {
  const store = createRegisterStore(document, () => today);
  const asked: string[] = [];
  const saved: string[] = [];
  const requests: AbsenceDialogRequest[] = [];
  render(
    <AbsenceDialogs
      request={request}
      store={store}
      referenceDate={today}
      language="hr"
      onRequest={(r) => requests.push(r)}
      onClose={() => {}}
      onSaved={(id) => saved.push(id)}
      confirm={async (message) => {
        asked.push(message);
        return answers.shift() ?? false;
      }}
    />,
  );
  return { store, asked, saved, requests };
}

/** Every text and translated attribute of the dialog, after the page's English translation. */
function untranslated(): string[] {
  const dialog = screen.getByRole('dialog');
  translateSubtree(dialog, 'en');
  const left: string[] = [];
  const walker = dialog.ownerDocument.createTreeWalker(dialog, 4);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if ((node.parentElement as Element).closest('[data-no-translate]')) continue;
    const found = croatianLeft(node.textContent ?? '', names);
    if (found) left.push(found);
  }
  for (const element of dialog.querySelectorAll('[placeholder], [title], [aria-label]')) {
    for (const attribute of ['placeholder', 'title', 'aria-label']) {
      const found = croatianLeft(element.getAttribute(attribute) ?? '', names);
      if (found) left.push(found);
    }
  }
  return left;
}

// Each case opens the panels a dialog can show: departure, current absence, notices.
const onSickLeaveToday = dialogRegister({
  employees: [
    ...dialogRegister().employees.map((e) =>
      e.id === 'emp-ana'
        ? { ...e, sickLeaves: [{ id: 'sick-1', start: '2026-03-10', end: '2026-03-20', note: 'Bolovanje' }], unexcusedAbsences: [{ id: 'u-1', start: today, end: today, status: 'evidentirano' as const, note: 'x' }] }
        : e,
    ),
  ],
});

describe('absence dialogs in English', () => {
  it.each<[string, AbsenceDialogRequest, AppState?]>([
    ['the chooser with a category switched off', { kind: 'chooser' }, dialogRegister({ company: { enabledModules: { leave: true, sick: false, timesheets: true } } })],
    ['annual leave of an employee away today', { kind: 'leave', employeeId: 'emp-ana' }, onSickLeaveToday],
    ['annual leave of a new employee', { kind: 'leave', employeeId: 'emp-lana' }],
    ['annual leave after departure', { kind: 'leave', employeeId: 'emp-ivo' }],
    ['sick leave after departure', { kind: 'sick', employeeId: 'emp-ivo' }],
    ['sick leave of an employee away today', { kind: 'sick', employeeId: 'emp-ana' }, onSickLeaveToday],
    ['unexcused absence after departure', { kind: 'unexcused', employeeId: 'emp-ivo' }],
    ['family leave', { kind: 'family' }],
    ['paid leave', { kind: 'approved', approvedKind: 'paid' }],
    ['unpaid leave', { kind: 'approved', approvedKind: 'unpaid' }],
    ['special absence', { kind: 'special' }],
  ])('%s shows no Croatian but names', (_name, request, document) => {
    setInterfaceLanguage('en');
    show(request, document);
    expect(untranslated()).toEqual([]);
  });

  it('translates the option lists and the refusal under the form', async () => {
    setInterfaceLanguage('en');
    show({ kind: 'unexcused', employeeId: 'emp-ana' });
    await userEvent.click(screen.getByRole('button', { name: 'Spremi izostanak' }));
    await screen.findByRole('alert');
    expect(screen.getByRole('alert').textContent).toBe('Upišite napomenu ili razlog evidencije.');
    expect(untranslated()).toEqual([]);
    expect(screen.getByRole('alert').textContent).toBe('Enter a note or the reason for the record.');
    const options = within(screen.getByRole('dialog')).getAllByRole('option', { hidden: true });
    expect(options.map((o) => o.textContent)).toContain('Part of the day — enter hours');
  });
});

describe('saving from a dialog', () => {
  it('keeps the dialog, its input and the register when the save is refused', async () => {
    const document = dialogRegister();
    const { store, saved } = show({ kind: 'approved', approvedKind: 'unpaid' }, document);
    await userEvent.type(screen.getByLabelText('Napomena — neobvezno'), 'selidba');
    await userEvent.click(screen.getByRole('button', { name: 'Spremi dopust' }));
    expect(screen.getByRole('alert').textContent).toBe('Upišite svrhu ili razlog dopusta.');
    expect((screen.getByLabelText('Napomena — neobvezno') as HTMLInputElement).value).toBe('selidba');
    expect(store.getDocument()).toBe(document);
    expect(saved).toEqual([]);
  });

  it('asks the warnings first; declined, nothing is stored; confirmed, the employee is shown', async () => {
    // ANA has 2 days left: the summer week of 5 working days asks first
    const short = dialogRegister({
      employees: dialogRegister().employees.map((e) => (e.id === 'emp-ana' ? { ...e, leaves: [{ id: 'leave-old', start: '2026-02-02', end: '2026-02-25', note: 'x', status: 'planirano' as const }] } : e)),
    });
    const declined = show({ kind: 'leave', employeeId: 'emp-ana' }, short, [false]);
    await userEvent.click(screen.getByRole('button', { name: 'Spremi godišnji' }));
    await waitFor(() => expect(declined.asked).toHaveLength(1));
    expect(declined.asked[0]).toBe('Upozorenja prije spremanja:\n\n• Termin troši 5 dana, a raspoloživo je 2.\n\nUred ipak želi spremiti ovaj unos?');
    expect(declined.store.getDocument()).toBe(short);
    expect(screen.queryByRole('alert')).toBeNull();
    cleanup();

    const confirmed = show({ kind: 'leave', employeeId: 'emp-ana' }, short, [true]);
    await userEvent.click(screen.getByRole('button', { name: 'Spremi godišnji' }));
    await waitFor(() => expect(confirmed.saved).toEqual(['emp-ana']));
    const ana = confirmed.store.getDocument().employees.find((e) => e.id === 'emp-ana')!;
    expect(ana.leaves.map((l) => [l.start, l.end, l.note])).toEqual([
      ['2026-02-02', '2026-02-25', 'x'],
      ['2026-08-10', '2026-08-14', 'Godišnji odmor'],
    ]);
  });

  it('hands the chosen kind on from the chooser, unpaid leave included', async () => {
    const { requests } = show({ kind: 'chooser', employeeId: 'emp-ana' });
    await userEvent.click(screen.getByRole('button', { name: /Neplaćeni dopust/ }));
    expect(requests).toEqual([{ kind: 'approved', employeeId: 'emp-ana', approvedKind: 'unpaid' }]);
  });
});

describe('editing a stored record', () => {
  it('opens with the record, the employee fixed and no search, and saves it in place', async () => {
    const stored = { id: 'leave-5', sharedId: 'shared-5', start: '2026-04-06', end: '2026-04-10', status: 'planirano' as const, note: 'proljeće' };
    const document = dialogRegister({ employees: dialogRegister().employees.map((e) => (e.id === 'emp-ana' ? { ...e, leaves: [stored] } : e)) });
    const { store, saved } = show({ kind: 'leave', employeeId: 'emp-ana', recordId: 'leave-5' }, document);
    expect(screen.getByRole('heading').textContent).toBe('Uredi godišnji odmor');
    expect(screen.queryByLabelText('Pretraži radnika')).toBeNull();
    expect((screen.getByLabelText('Radnik') as HTMLSelectElement).disabled).toBe(true);
    expect((screen.getByRole('textbox', { name: 'Od' }) as HTMLInputElement).value).toBe('06. 04. 2026.');
    // the edited leave's own days are free for it: no warning about the balance
    expect(screen.getByText('5 radnih dana')).toBeTruthy();
    const end = screen.getByRole('textbox', { name: 'Do' });
    await userEvent.clear(end);
    await userEvent.type(end, '08. 04. 2026.');
    await userEvent.click(screen.getByRole('button', { name: 'Spremi godišnji' }));
    await waitFor(() => expect(saved).toEqual(['emp-ana']));
    expect(store.getDocument().employees[0].leaves).toEqual([{ ...stored, end: '2026-04-08' }]);
  });
});
