// Saving one day: the editor's start and warnings, the checks and questions, and what is stored.
import { describe, expect, it } from 'vitest';
import { company, documentOf, employee, entry, link } from '../domain/testing/fixtures';
import { replaceAbsenceWithWork } from '../domain';
import type { AppState, Employee } from '../domain';
import { deleteDayEntry, editorProblem, editorStart, editorWarnings, planDaySave, planProposals, proposalsToConfirm, storeDayEntry } from './daySave';
import { linkedCompanyMessages } from './linkedMessages';

const NOW = new Date(Date.UTC(2025, 5, 16, 8, 0, 0));
const leave = (start: string, end: string) => ({ id: `leave-${start}`, start, end, days: 5, status: 'odobreno', createdAt: '' });
const sick = (start: string, end: string) => ({ id: `sick-${start}`, start, end, createdAt: '' });

function single(person: Employee, extra = {}): AppState {
  return documentOf({ id: 'c1', data: company({ employees: [person], holidays: [{ date: '2025-06-25', name: 'Dan državnosti' }], ...extra }) });
}

function linked(active: Employee, partner: Employee): AppState {
  return documentOf(
    { id: 'c1', data: company({ employees: [active], linkedCompanies: [link('c2', { checkTimesheets: true })] }) },
    { id: 'c2', data: company({ company: 'Beta', employees: [partner] }) },
  );
}

describe('the day editor', () => {
  it('starts from the shown day with the "not processed" note emptied', () => {
    const d = single(employee());
    expect(editorStart(d.employees[0], '2025-06-10', d)).toMatchObject({ date: '2025-06-10', regularHours: 0, note: '' });
  });

  it('warns about a day after the departure and a day of unexcused absence', () => {
    const person = employee({
      employmentEnd: '2025-06-10',
      unexcusedAbsences: [{ id: 'u1', start: '2025-06-12', end: '2025-06-12', status: 'evidentirano', createdAt: '' }] as never,
    });
    const [departure, blocked] = editorWarnings(person, '2025-06-12');
    expect(departure).toBe('Upozorenje: ANA HORVAT odjavljen je 10. 06. 2025. Ovaj unos je nakon datuma odjave i pri spremanju će tražiti dodatnu potvrdu.');
    expect(blocked).toMatch(/^Radni sati su blokirani jer je za ovaj dan evidentiran neopravdani izostanak sa statusom „.+”\. Iznimka zahtijeva dodatnu potvrdu pri spremanju\.$/);
  });

  it.each([
    [{ regularHours: 25 }, {}, 'Svaka kategorija sati mora biti između 0 i 24.'],
    [{ regularHours: 0 }, {}, 'Prazan dnevni unos nije moguće spremiti. Upišite sate ili evidentirajte odsutnost.'],
    [{ regularHours: 9, startTime: '08:00', endTime: '16:00' }, {}, 'Redovni i prekovremeni sati ne mogu biti veći od vremena između početka i završetka rada.'],
    [{ regularHours: 8, startTime: '08:00', endTime: '' }, {}, 'Upišite i početak i završetak rada ili ostavite oba polja prazna.'],
    [{ regularHours: 9, annualLeaveHours: 8 }, { annualLeaveHours: 8 }, null],
    [{ regularHours: 8 }, {}, null],
  ])('checks %o', (hours, startHours, message) => {
    expect(editorProblem(entry('2025-06-10', hours), entry('2025-06-10', startHours))).toBe(message);
  });
});

describe('planning a save', () => {
  it('asks to replace a day of annual leave and then splits the leave around it', () => {
    const person = employee({ leaves: [leave('2025-06-09', '2025-06-13')] as never });
    const d = single(person);
    const edited = { ...editorStart(person, '2025-06-11', d), regularHours: 9 };
    const plan = planDaySave(d, person.id, edited, NOW);
    expect(plan.kind).toBe('replace');
    if (plan.kind !== 'replace') return;
    expect(plan.confirmations).toEqual([
      {
        message: 'Za 11. 06. 2025. evidentiran je godišnji odmor. Zamijeniti samo taj dan svim upisanim radnim satima? Ostali dani izostanka neće se mijenjati.',
        okLabel: 'Zamijeni izostanak satima',
        cancelLabel: 'Odustani',
      },
    ]);
    const next = replaceAbsenceWithWork.apply(d, plan.input, { today: '2025-06-16', now: NOW });
    const after = next.employees[0];
    expect(after.leaves.map((l) => [l.start, l.end])).toEqual([
      ['2025-06-09', '2025-06-10'],
      ['2025-06-12', '2025-06-13'],
    ]);
    const day = after.workTimeEntries.find((e) => e.date === '2025-06-11')!;
    expect([day.regularHours, day.annualLeaveHours, day.note]).toEqual([9, 0, '']);
  });

  it('asks once more for work hours after the departure', () => {
    const person = employee({ employmentEnd: '2025-06-10' });
    const plan = planDaySave(single(person), person.id, entry('2025-06-12', { regularHours: 8 }), NOW);
    expect(plan).toMatchObject({
      kind: 'store',
      confirmations: [{ message: 'ANA HORVAT odjavljen je 10. 06. 2025. Upisujete radne sate za 12. 06. 2025., nakon odjave. Svejedno spremiti ovaj iznimni unos?' }],
    });
  });

  it('refuses in the editor and stores nothing for a bad entry, and does nothing in a closed month', () => {
    const person = employee();
    expect(planDaySave(single(person), person.id, entry('2025-06-12', { regularHours: -1 }), NOW)).toEqual({ kind: 'refuse', message: 'Svaka kategorija sati mora biti između 0 i 24.' });
    const closed = single(person, { closedWorkTimeMonths: [{ month: '2025-06', closedAt: '' }] });
    expect(planDaySave(closed, person.id, entry('2025-06-12', { regularHours: 8 }), NOW)).toEqual({ kind: 'closed' });
    expect(storeDayEntry(closed, person.id, entry('2025-06-12', { regularHours: 8 }), NOW)).toBe(closed);
  });

  it('shows a linked company\'s sick leave of the same person, but not when an absence day turns into work', () => {
    const partner = employee({ id: 'p1', sickLeaves: [sick('2025-06-10', '2025-06-12')] as never });
    const plain = linked(employee(), partner);
    const store = planDaySave(plain, 'emp-1', entry('2025-06-11', { regularHours: 8 }), NOW);
    expect(store.kind === 'store' && store.confirmations[0].message).toBe(
      'Provjera povezanih poduzeća:\n\n• Beta: evidentirana je odsutnost za isti dan.\n\nSati se neće preslikati niti promijeniti u drugoj firmi. Svejedno spremiti ovaj unos samo u trenutačnoj firmi?',
    );
    const onLeave = linked(employee({ leaves: [leave('2025-06-11', '2025-06-11')] as never }), partner);
    const replace = planDaySave(onLeave, 'emp-1', entry('2025-06-11', { regularHours: 8 }), NOW);
    expect(replace.kind).toBe('replace');
    expect(replace.kind === 'replace' && replace.confirmations.map((c) => c.message.slice(0, 20))).toEqual(['Za 11. 06. 2025. evi']);
  });

  it('reports a partner\'s entered work and overlapping times, and nothing without an OIB or a check', () => {
    const partner = employee({ id: 'p1', workTimeEntries: [entry('2025-06-11', { regularHours: 4, startTime: '12:00', endTime: '16:00' })] });
    const d = linked(employee(), partner);
    const day = entry('2025-06-11', { regularHours: 8, startTime: '08:00', endTime: '16:00' });
    expect(linkedCompanyMessages(d, d.employees[0], '2025-06-11', day)).toEqual([
      'Beta: U drugom poduzeću već postoji satnica za isti dan.',
      'Beta: Početak i završetak rada vremenski se preklapaju.',
    ]);
    expect(linkedCompanyMessages(d, { ...d.employees[0], oib: '' }, '2025-06-11', day)).toEqual([]);
    const unchecked = { ...d, linkedCompanies: [link('c2')] };
    expect(linkedCompanyMessages(unchecked, d.employees[0], '2025-06-11', day)).toEqual([]);
  });
});

describe('storing and deleting', () => {
  it('replaces the stored entry of the date, keeps entries sorted and records the audit entry', () => {
    const person = employee({ workTimeEntries: [entry('2025-06-09', { regularHours: 8 }), entry('2025-06-12', { regularHours: 4 })] });
    const next = storeDayEntry(single(person), person.id, entry('2025-06-12', { regularHours: 7 }), NOW);
    expect(next.employees[0].workTimeEntries.map((e) => [e.date, e.regularHours])).toEqual([
      ['2025-06-09', 8],
      ['2025-06-12', 7],
    ]);
    expect(next.auditLog[0]).toMatchObject({ action: 'Promijenjena evidencija radnog vremena', detail: 'ANA HORVAT · 12. 06. 2025.', employeeId: 'emp-1' });
    const removed = deleteDayEntry(next, person.id, '2025-06-12', NOW);
    expect(removed.employees[0].workTimeEntries.map((e) => e.date)).toEqual(['2025-06-09']);
    expect(removed.auditLog[0]).toMatchObject({ action: 'Obrisana dnevna evidencija radnog vremena' });
    expect(deleteDayEntry(removed, person.id, '2025-06-12', NOW)).toBe(removed);
  });

  it('confirms proposals up to today: regular hours on working days, holidays kept, free weekends dropped', () => {
    const person = employee({ leaves: [leave('2025-06-04', '2025-06-04')] as never, workTimeEntries: [entry('2025-06-03', { regularHours: 5 })] });
    const d = single(person, { holidays: [{ date: '2025-06-05', name: 'Blagdan' }] });
    const entries = proposalsToConfirm(person, '2025-06', d, '2025-06-09', NOW);
    expect(entries.map((e) => [e.date, e.regularHours, e.annualLeaveHours, e.holidayNonWorkHours, e.note])).toEqual([
      ['2025-06-02', 8, 0, 0, 'Potvrđeni redovni sati'],
      ['2025-06-04', 0, 8, 0, 'Godišnji odmor'],
      ['2025-06-05', 0, 0, 8, 'Blagdan / neradni dan'],
      ['2025-06-06', 8, 0, 0, 'Potvrđeni redovni sati'],
      ['2025-06-09', 8, 0, 0, 'Potvrđeni redovni sati'],
    ]);
    expect(planProposals(d, person.id, '2025-06', '2025-06-09', NOW)?.confirmations).toEqual([]);
  });
});
