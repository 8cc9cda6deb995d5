// What the sick-leave and unexcused-absence dialogs refuse, warn of and store.
import { describe, expect, it } from 'vitest';
import type { AppState, CompanyData, Employee } from '../domain';
import { employee } from '../domain/testing/fixtures';
import { translateText } from '../i18n';
import { initialSickLeave, planSickLeave, sickLeaveView, type SickLeaveValues } from './sickLeave';
import { croatianLeft } from './testing/croatianLeft';
import { contextOf, dialogRegister, today } from './testing/fixture';
import { initialUnexcused, planUnexcused, unexcusedView, withScope, type UnexcusedValues } from './unexcusedAbsence';

const fixedId = (prefix: string) => `${prefix}-new`;

// ANA: a leave, a sick leave, an unexcused absence and a strike in April; employed until 30 April.
function register(company: Partial<CompanyData> = {}, changes: Partial<Employee> = {}): AppState {
  return dialogRegister({
    employees: [
      employee({
        id: 'emp-ana',
        code: 'A1',
        name: 'ANA HORVAT',
        employmentEnd: '2026-04-30',
        leaves: [{ id: 'leave-1', start: '2026-04-06', end: '2026-04-08', status: 'planirano', note: '' }],
        sickLeaves: [{ id: 'sick-1', start: '2026-04-13', end: '2026-04-14', note: '' }],
        unexcusedAbsences: [{ id: 'u-1', start: '2026-04-20', end: '2026-04-20', status: 'evidentirano', note: 'x' }],
        specialAbsences: [{ id: 's-1', start: '2026-04-27', end: '2026-04-27', kind: 'military', documentNumber: '', note: '' }],
        ...changes,
      }),
      employee({ id: 'emp-bo', code: 'B1', name: 'BORNA KOS', oib: '99999999999' }),
    ],
    company: { maxAbsentEmployees: 1, ...company },
  });
}

describe('sick-leave dialog', () => {
  const values = (changes: Partial<SickLeaveValues> = {}): SickLeaveValues => ({ employeeId: 'emp-ana', search: '', start: '2026-04-01', end: '2026-04-02', note: '', ...changes });
  const plan = (document: AppState, v: SickLeaveValues, edited = initialSickLeave(contextOf(document), { kind: 'sick', employeeId: v.employeeId }).edited) =>
    planSickLeave(contextOf(document), v, edited, sickLeaveView(contextOf(document), v, edited), fixedId);

  it('opens on today for the given employee and counts calendar days', () => {
    const document = register();
    expect(initialSickLeave(contextOf(document), { kind: 'sick', employeeId: 'emp-ana' }).values).toMatchObject({ start: today, end: today });
    expect(sickLeaveView(contextOf(document), values({ start: '2026-04-01', end: '2026-04-07' }), undefined).calendarDays).toBe(7);
  });

  it.each<[string, Partial<SickLeaveValues>, Partial<CompanyData>, string]>([
    ['no employee', { employeeId: '' }, {}, 'Odaberite radnika.'],
    ['a start after the end', { start: '2026-04-03' }, {}, 'Provjerite početni i završni datum.'],
    ['an end after the departure', { end: '2026-05-04' }, {}, 'Bolovanje ne može završiti nakon odjave radnika 30. 04. 2026.'],
    ['a closed month', {}, { closedWorkTimeMonths: [{ month: '2026-04', closedAt: '2026-05-02T08:00:00.000Z' }] }, 'Razdoblje zahvaća zaključanu evidenciju za 2026-04. Prvo ponovno otvorite taj mjesec u Evidencijama.'],
    ['another sick leave first', { start: '2026-04-06', end: '2026-04-14' }, {}, 'Razdoblje se preklapa s drugim bolovanjem 13. 04. 2026. – 14. 04. 2026.'],
    ['an annual leave', { start: '2026-04-06', end: '2026-04-06' }, {}, 'Razdoblje se preklapa s godišnjim odmorom 06. 04. 2026. – 08. 04. 2026.'],
    ['an unexcused absence', { start: '2026-04-20', end: '2026-04-20' }, {}, 'Razdoblje se preklapa s neopravdanim izostankom 20. 04. 2026. – 20. 04. 2026.'],
    ['a special absence', { start: '2026-04-27', end: '2026-04-27' }, {}, 'Razdoblje se preklapa s izostankom Vojna obveza 27. 04. 2026. – 27. 04. 2026.'],
  ])('refuses %s', (_case, changes, company, message) => {
    expect(plan(register(company), values(changes))).toEqual({ kind: 'refuse', message });
    expect(croatianLeft(translateText(message, 'en'))).toBeNull();
  });

  it('passes over an annual leave while the leave category is off', () => {
    const document = register({ enabledModules: { leave: false, sick: true, timesheets: true } });
    expect(plan(document, values({ start: '2026-04-06', end: '2026-04-06' })).kind).toBe('save');
  });

  it('edits the stored sick leave over its own days, warning of the presence rule', () => {
    const document = register({ maxAbsentEmployees: 0, minimumPresentPercent: 60 });
    const edited = document.employees[0].sickLeaves[0];
    expect(plan(document, values({ start: '2026-04-13', end: '2026-04-15', note: ' doznake ' }), edited)).toEqual({
      kind: 'save',
      record: { id: 'sick-1', start: '2026-04-13', end: '2026-04-15', note: 'doznake' },
      warnings: ['3 dana ne zadovoljava pravilo minimalne prisutnosti.'],
    });
    expect(plan(register(), values())).toMatchObject({ record: { id: 'sick-new', note: 'Bolovanje' }, warnings: [] });
  });
});

describe('unexcused-absence dialog', () => {
  const values = (changes: Partial<UnexcusedValues> = {}): UnexcusedValues => ({
    employeeId: 'emp-ana',
    search: '',
    start: '2026-04-01',
    end: '2026-04-01',
    scope: 'day',
    hours: '',
    status: 'evidentirano',
    note: 'kasni',
    ...changes,
  });
  const plan = (document: AppState, v: UnexcusedValues) => planUnexcused(contextOf(document), v, undefined, unexcusedView(contextOf(document), v, undefined), fixedId);

  it('opens an edit with hours as part of a day; choosing part of a day proposes one hour', () => {
    const document = register({}, { unexcusedAbsences: [{ id: 'u-2', start: '2026-03-02', end: '2026-03-02', hours: 2.5, status: 'zakljuceno', note: 'x' }] });
    expect(initialUnexcused(contextOf(document), { kind: 'unexcused', employeeId: 'emp-ana', recordId: 'u-2' }).values).toMatchObject({ scope: 'part', hours: '2.5', status: 'zakljuceno' });
    expect(withScope(values({ hours: '0' }), 'part').hours).toBe('1');
    expect(withScope(values({ hours: '3' }), 'part').hours).toBe('3');
  });

  it.each<[string, Partial<UnexcusedValues>, string]>([
    ['an end after the departure', { end: '2026-05-01' }, 'Neopravdani izostanak ne može završiti nakon odjave radnika 30. 04. 2026.'],
    ['no hours for part of a day', { scope: 'part', hours: '0' }, 'Za dio dana upišite broj sati veći od 0 i najviše 24.'],
    ['25 hours', { scope: 'part', hours: '25' }, 'Za dio dana upišite broj sati veći od 0 i najviše 24.'],
    ['an empty note', { note: '   ' }, 'Upišite napomenu ili razlog evidencije.'],
    ['another unexcused absence', { start: '2026-04-20', end: '2026-04-20' }, 'Razdoblje se preklapa s drugim neopravdanim izostankom 20. 04. 2026. – 20. 04. 2026.'],
    ['an annual leave', { start: '2026-04-08', end: '2026-04-08' }, 'Razdoblje se preklapa s godišnjim odmorom 06. 04. 2026. – 08. 04. 2026.'],
    ['a sick leave', { start: '2026-04-14', end: '2026-04-14' }, 'Razdoblje se preklapa s bolovanjem 13. 04. 2026. – 14. 04. 2026.'],
  ])('refuses %s', (_case, changes, message) => {
    expect(plan(register(), values(changes))).toEqual({ kind: 'refuse', message });
    expect(croatianLeft(translateText(message, 'en'))).toBeNull();
  });

  it.each<[string, Partial<UnexcusedValues>, object]>([
    ['half an hour', { scope: 'part', hours: '0.5' }, { hours: 0.5 }],
    ['a whole day, no hours kept', { hours: '3' }, { status: 'evidentirano' }],
    ['an excused record over an annual leave', { start: '2026-04-06', end: '2026-04-06', status: 'naknadno-opravdano' }, { status: 'naknadno-opravdano' }],
  ])('saves %s', (_case, changes, expected) => {
    const outcome = plan(register(), values(changes));
    expect(outcome.kind).toBe('save');
    expect(outcome.kind === 'save' && outcome.record).toMatchObject({ id: 'unexcused-new', note: 'kasni', ...expected });
    if (changes.scope !== 'part') expect(outcome.kind === 'save' && outcome.record).not.toHaveProperty('hours');
  });
});
