// What the annual-leave dialog counts, warns of and refuses, and the record it hands on.
import { describe, expect, it } from 'vitest';
import type { AppState, CompanyData, Employee, LeaveRecord } from '../domain';
import { publicHolidays } from '../domain';
import { employee } from '../domain/testing/fixtures';
import { translateText } from '../i18n';
import { annualLeaveView, HISTORY_REFUSAL, initialAnnualLeave, planAnnualLeave, type AnnualLeaveValues } from './annualLeave';
import { croatianLeft } from './testing/croatianLeft';
import { contextOf, dialogRegister, today } from './testing/fixture';

const fixedId = (prefix: string) => `${prefix}-new`;
const leave = (id: string, start: string, end: string, status: LeaveRecord['status'] = 'planirano'): LeaveRecord => ({ id, start, end, status, note: 'x' });

function withAna(changes: Partial<Employee>, company: Partial<CompanyData> = {}): AppState {
  return dialogRegister({ employees: [employee({ id: 'emp-ana', code: 'A1', name: 'ANA HORVAT', ...changes })], company: { holidays: publicHolidays(2026), ...company } });
}

function values(changes: Partial<AnnualLeaveValues> = {}): AnnualLeaveValues {
  return { employeeId: 'emp-ana', search: '', start: '2026-08-10', end: '2026-08-14', status: 'planirano', note: '', ...changes };
}

function viewOf(document: AppState, v: AnnualLeaveValues, edited?: LeaveRecord) {
  return annualLeaveView(contextOf(document), v, edited);
}

describe('annual-leave dialog', () => {
  it('opens a new leave on 10–14 August of the business year, an edit on the stored record', () => {
    const inBusinessYear = dialogRegister({ company: { year: 2025 } });
    expect(initialAnnualLeave(contextOf(inBusinessYear), { kind: 'leave' }).values).toMatchObject({ employeeId: 'emp-ana', start: '2025-08-10', end: '2025-08-14', status: 'planirano' });
    const stored = leave('leave-7', '2026-03-02', '2026-03-04', 'otkazano');
    const document = withAna({ leaves: [stored] });
    const opened = initialAnnualLeave(contextOf(document), { kind: 'leave', employeeId: 'emp-ana', recordId: 'leave-7' });
    expect(opened.edited).toBe(stored);
    expect(opened.values).toMatchObject({ start: '2026-03-02', end: '2026-03-04', status: 'otkazano', note: 'x' });
  });

  it.each([
    ['a Monday-to-Friday week', '2026-08-10', '2026-08-14', 5, 5],
    ['a week with 5 August, a holiday', '2026-08-03', '2026-08-07', 5, 4],
    ['a week with Saturday 15 August, a holiday', '2026-08-10', '2026-08-16', 6, 5],
    ['a six-day week', '2026-08-10', '2026-08-16', 6, 5],
    ['an end before the start', '2026-08-14', '2026-08-10', 5, 0],
    ['a date typed wrongly', '', '2026-08-14', 5, 0],
  ])('counts the working days of %s', (_case, start, end, week, expected) => {
    const document = withAna({ workweekDays: week as 5 | 6 });
    expect(viewOf(document, values({ start, end })).workingDays).toBe(expected);
  });

  it('counts the balance without the edited leave, so that an edit may use its own days', () => {
    const stored = leave('leave-1', '2026-08-10', '2026-08-14');
    const document = withAna({ leaves: [leave('leave-0', '2026-02-02', '2026-02-27'), stored] });
    expect(viewOf(document, values()).calc!.balance).toBe(-5);
    expect(viewOf(document, values(), stored).calc!.balance).toBe(0);
    expect(viewOf(document, values(), stored).warnings).toEqual(['Termin troši 5 dana, a raspoloživo je 0.']);
  });

  const busy = withAna(
    {
      employmentEnd: '2026-08-12',
      leaves: [leave('leave-1', '2026-08-13', '2026-08-20')],
      sickLeaves: [{ id: 'sick-1', start: '2026-08-14', end: '2026-08-14', note: '' }],
      unexcusedAbsences: [{ id: 'u-1', start: '2026-08-11', end: '2026-08-11', status: 'zakljuceno', note: 'x' }],
      specialAbsences: [{ id: 's-1', start: '2026-08-10', end: '2026-08-10', kind: 'strike', documentNumber: '', note: '' }],
    },
    { maxAbsentEmployees: 0, minimumPresentPercent: 100 },
  );

  it('lists the warnings in their order, and none for a cancelled leave', () => {
    expect(viewOf(busy, values({ end: '2027-01-04' })).warnings).toEqual([
      'Radnik je odjavljen 12. 08. 2026., a termin završava 04. 01. 2027. Evidentira se završno korištenje godišnjeg nakon odjave.',
      'Preklapanje s godišnjim 13. 08. 2026. – 20. 08. 2026.',
      'Preklapanje s bolovanjem 14. 08. 2026. – 14. 08. 2026.',
      'Preklapanje s neopravdanim izostankom 11. 08. 2026. – 11. 08. 2026.',
      'Preklapanje: Štrajk 10. 08. 2026. – 10. 08. 2026.',
      // employed until 12 August: a proportional 6 days; the holidays of 2027 are not yet in the list
      'Termin troši 104 dana, a raspoloživo je 6.',
      'Razdoblje prelazi u sljedeću godinu.',
      // the only employee, away on the three days left of the employment
      '3 dana ne zadovoljava pravilo minimalne prisutnosti.',
    ]);
    expect(viewOf(busy, values({ status: 'otkazano' })).warnings).toEqual([]);
  });

  it('leaves out the sick leave while the sick category is off, and an excused absence always', () => {
    const off = { ...busy, enabledModules: { leave: true, sick: false, timesheets: true } };
    const excused = { ...off, employees: off.employees.map((e) => ({ ...e, unexcusedAbsences: e.unexcusedAbsences.map((u) => ({ ...u, status: 'naknadno-opravdano' as const })) })) };
    const conflicts = viewOf(excused, values()).conflicts;
    expect([!!conflicts.leave, !!conflicts.sick, !!conflicts.unexcused, !!conflicts.special]).toEqual([true, false, false, true]);
  });

  it('shows the office decision and the history notice of a new employee', () => {
    const document = withAna({ employmentStart: '2026-01-12', employmentHistoryRequired: true, employmentHistoryConfirmed: false });
    const view = viewOf(document, values());
    expect(view.calc).toMatchObject({ officeDecision: true, sixMonthDate: '2026-07-12', employmentHistoryNeedsConfirmation: true });
    expect(view.warnings[0]).toBe('Nije potvrđena radna povijest potrebna za zakonski izračun prava.');
  });

  it.each<[string, AppState, Partial<AnnualLeaveValues>, string]>([
    ['no employee', busy, { employeeId: '' }, 'Odaberite radnika.'],
    ['a missing date', busy, { start: '' }, 'Provjerite početni i završni datum.'],
    ['a start after the end', busy, { start: '2026-08-15' }, 'Provjerite početni i završni datum.'],
    ['a closed month', { ...busy, closedWorkTimeMonths: [{ month: '2026-08', closedAt: '2026-09-01T08:00:00.000Z' }] }, {}, 'Razdoblje zahvaća zaključanu evidenciju za 2026-08. Prvo ponovno otvorite taj mjesec u Evidencijama.'],
    ['an unconfirmed history', withAna({ employmentHistoryRequired: true, employmentHistoryConfirmed: false }), {}, HISTORY_REFUSAL],
    ['another leave', busy, {}, 'Razdoblje se preklapa s drugim godišnjim odmorom 13. 08. 2026. – 20. 08. 2026.'],
    ['a sick leave', busy, { end: '2026-08-12' }, 'Razdoblje se preklapa s neopravdanim izostankom 11. 08. 2026. – 11. 08. 2026.'],
    ['a special absence', busy, { end: '2026-08-10' }, 'Razdoblje se preklapa s izostankom Štrajk 10. 08. 2026. – 10. 08. 2026.'],
  ])('refuses %s with its text', (_case, document, changes, message) => {
    const v = values(changes);
    expect(planAnnualLeave(contextOf(document), v, undefined, viewOf(document, v), fixedId)).toEqual({ kind: 'refuse', message });
    expect(croatianLeft(translateText(message, 'en'), ['ANA HORVAT'])).toBeNull();
  });

  it('refuses the sick-leave overlap before the unexcused one', () => {
    const v = values({ start: '2026-08-14', end: '2026-08-14' });
    const noLeave = { ...busy, employees: busy.employees.map((e) => ({ ...e, leaves: [] })) };
    expect(planAnnualLeave(contextOf(noLeave), v, undefined, viewOf(noLeave, v))).toMatchObject({ message: 'Razdoblje se preklapa s bolovanjem 14. 08. 2026. – 14. 08. 2026.' });
  });

  it('saves a cancelled leave over conflicts without warnings or the history test', () => {
    const document = withAna({ ...busy.employees[0], employmentHistoryRequired: true, employmentHistoryConfirmed: false });
    const v = values({ status: 'otkazano', note: '  ljeto ' });
    expect(planAnnualLeave(contextOf(document), v, undefined, viewOf(document, v), fixedId)).toEqual({
      kind: 'save',
      warnings: [],
      record: { id: 'leave-new', start: '2026-08-10', end: '2026-08-14', status: 'otkazano', note: 'ljeto', afterTerminationConfirmed: true },
    });
  });

  it('refuses a leave before the open business year, which no balance would count', () => {
    const document = withAna({});
    const v = values({ start: '2025-12-22', end: '2025-12-23' });
    const plan = planAnnualLeave(contextOf(document), v, undefined, viewOf(document, v), fixedId);
    expect(plan).toMatchObject({ kind: 'refuse', message: expect.stringMatching(/^Razdoblje zahvaća zaključanu poslovnu godinu 2025\. /) });
    const cancelled = values({ start: '2025-12-22', end: '2025-12-23', status: 'otkazano' });
    expect(planAnnualLeave(contextOf(document), cancelled, undefined, viewOf(document, cancelled), fixedId).kind).toBe('save');
  });

  it('keeps the edited id and names an empty note "Godišnji odmor"', () => {
    const stored = { ...leave('leave-3', '2026-04-06', '2026-04-08'), afterTerminationConfirmed: false };
    const document = withAna({ leaves: [stored] });
    const v = values({ start: '2026-04-06', end: '2026-04-07' });
    const plan = planAnnualLeave(contextOf(document), v, stored, viewOf(document, v, stored), fixedId);
    expect(plan).toEqual({ kind: 'save', warnings: [], record: { id: 'leave-3', start: '2026-04-06', end: '2026-04-07', status: 'planirano', note: 'Godišnji odmor', afterTerminationConfirmed: false } });
  });

  it('puts up the current absences of today, the edited leave left out', () => {
    const current = leave('leave-now', '2026-03-16', '2026-03-18');
    const document = withAna({ leaves: [current], sickLeaves: [{ id: 'sick-now', start: '2026-03-01', end: today, note: '' }] });
    expect(viewOf(document, values()).currentAbsences).toEqual([
      { label: 'Godišnji odmor do', end: '2026-03-18' },
      { label: 'Bolovanje do', end: today },
    ]);
    expect(viewOf(document, values(), current).currentAbsences).toEqual([{ label: 'Bolovanje do', end: today }]);
  });
});

describe('annual-leave dialog on damaged data', () => {
  it('opens for an employee whose leave list is damaged and shows no state without a period', () => {
    const document = withAna({ leaves: { broken: true } as unknown as LeaveRecord[] });
    const view = viewOf(document, values({ end: '' }));
    expect(view.calc!.balance).toBe(20);
    expect(view.displayState).toBe('—');
    expect(viewOf(document, values()).displayState).toBe('Nadolazeći godišnji');
  });
});
