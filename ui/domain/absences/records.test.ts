import { describe, expect, it } from 'vitest';
import { matchesSearch, searchEmployees, sortEmployees } from '../employees/search';
import { isScheduledDay, publicHolidays } from '../calendar/holidays';
import { isDeparted, isEmployedOn, isWorkdayFor } from '../employees/employment';
import {
  absenceLabel,
  absenceOnDate,
  absentEmployeesOn,
  leaveDisplayState,
  periodsOverlap,
  presenceViolation,
  presenceViolations,
} from './records';
import { absencesInMonth } from './month';
import { company as baseCompany, employee as baseEmployee } from '../testing/fixtures';
import type { CompanyData, Employee } from '../types';

function employee(id: string, fields: Partial<Employee> = {}): Employee {
  return baseEmployee({ id, code: id.toUpperCase(), name: id.toUpperCase(), oib: '', ...fields });
}

function company(employees: Employee[], fields: Partial<CompanyData> = {}): CompanyData {
  return baseCompany({ employees, ...fields });
}

const DAY = '2025-05-12';
const span = { start: '2025-05-12', end: '2025-05-16' };

describe('absences on a day', () => {
  it.each([
    ['a cancelled leave does not count', { leaves: [{ id: 'l', ...span, note: '', status: 'otkazano' as const }] }, undefined],
    ['a planned leave counts', { leaves: [{ id: 'l', ...span, note: '', status: 'planirano' as const }] }, 'leave'],
    ['an unexcused absence closed still counts', { unexcusedAbsences: [{ id: 'u', ...span, note: 'x', status: 'zakljuceno' as const }] }, 'unexcused'],
    ['an unexcused absence excused afterwards does not', { unexcusedAbsences: [{ id: 'u', ...span, note: 'x', status: 'naknadno-opravdano' as const }] }, undefined],
    [
      'sick wins over a special absence',
      { specialAbsences: [{ id: 's', ...span, kind: 'strike' as const, documentNumber: '', note: '' }], sickLeaves: [{ id: 'b', ...span, note: '' }] },
      'sick',
    ],
  ])('%s', (_label, fields, expectedKind) => {
    expect(absenceOnDate(employee('a', fields), DAY, company([]))?.kind).toBe(expectedKind);
  });

  it('with the leave category off, the next kind covering the day is reported', () => {
    const e = employee('a', {
      leaves: [{ id: 'l', ...span, note: '', status: 'planirano' }],
      approvedLeaves: [{ id: 'p', ...span, kind: 'paid', reason: 'selidba', note: '' }],
    });
    const off = company([e], { enabledModules: { leave: false, sick: true, timesheets: true } });
    expect(absenceOnDate(e, DAY, off)?.kind).toBe('approved');
    const onlyLeave = employee('b', { leaves: [{ id: 'l', ...span, note: '', status: 'planirano' }] });
    expect(absentEmployeesOn(company([onlyLeave], { enabledModules: off.enabledModules }), DAY)).toEqual([]);
  });

  it('labels each kind', () => {
    expect(absenceLabel({ kind: 'family', record: { id: 'f', ...span, type: 'ocinski', note: '' } })).toBe('Očinski dopust');
    expect(absenceLabel({ kind: 'approved', record: { id: 'p', ...span, kind: 'unpaid', reason: 'x', note: '' } })).toBe('Neplaćeni dopust');
    expect(absenceLabel({ kind: 'special', record: { id: 's', ...span, kind: 'candidate', documentNumber: '', note: '' } })).toBe('Dopust kandidata');
    expect(absenceLabel({ kind: 'special', record: { id: 's', ...span, kind: 'other' as never, documentNumber: '', note: '' } })).toBe('Isključenje s rada');
  });

  it.each([
    ['2025-05-11', 'nadolazeci'],
    ['2025-05-12', 'trenutno'],
    ['2025-05-16', 'trenutno'],
    ['2025-05-17', 'iskoristeno'],
  ])('a leave seen on %s is %s', (date, key) => {
    expect(leaveDisplayState({ id: 'l', ...span, note: '', status: 'planirano' }, date).key).toBe(key);
  });
});

describe('periods and employment', () => {
  it.each([
    [{ start: '2025-05-01', end: '2025-05-10' }, { start: '2025-05-10', end: '2025-05-12' }, true],
    [{ start: '2025-05-01', end: '2025-05-09' }, { start: '2025-05-10', end: '2025-05-12' }, false],
    [{ start: '2025-05-01', end: '2025-05-31' }, { start: '2025-05-10', end: '2025-05-12' }, true],
  ])('%j and %j overlap: %s', (a, b, expected) => {
    expect(periodsOverlap(a, b)).toBe(expected);
    expect(periodsOverlap(b, a)).toBe(expected);
  });

  it('tells employed and departed apart', () => {
    const e = employee('a', { employmentStart: '2025-01-01', employmentEnd: '2025-05-12' });
    expect([isEmployedOn(e, '2024-12-31'), isEmployedOn(e, '2025-01-01'), isEmployedOn(e, '2025-05-12'), isEmployedOn(e, '2025-05-13')]).toEqual([false, true, true, false]);
    expect([isDeparted(e, '2025-05-12'), isDeparted(e, '2025-05-13')]).toEqual([false, true]);
    expect(isEmployedOn(employee('b', { employmentStart: undefined }), '1990-01-01')).toBe(true);
  });
});

describe('presence rule', () => {
  const sick = { sickLeaves: [{ id: 'b', ...span, note: '' }] };
  const four = [employee('a', sick), employee('b'), employee('c'), employee('d')];

  it.each([
    [{ minimumPresentPercent: 80 }, { date: DAY, absent: 1, presentPercent: 75 }],
    [{ minimumPresentPercent: 75 }, undefined],
    [{ maxAbsentEmployees: 1 }, undefined],
    [{ maxAbsentEmployees: 1, minimumPresentPercent: 0 }, undefined],
  ])('4 employees, 1 absent, %j', (settings, expected) => {
    expect(presenceViolation(company(four, settings), DAY)).toEqual(expected);
  });

  it('counts the candidate being entered', () => {
    const c = company(four, { maxAbsentEmployees: 1 });
    expect(presenceViolation(c, DAY, { employeeId: 'b', start: DAY, end: DAY })).toEqual({ date: DAY, absent: 2, presentPercent: 50 });
    // The candidate already absent is not counted twice.
    expect(presenceViolation(c, DAY, { employeeId: 'a', start: DAY, end: DAY })).toBeUndefined();
    // Someone not employed on the day cannot be among the absent.
    expect(presenceViolation(c, DAY, { employeeId: 'nobody', start: DAY, end: DAY })).toBeUndefined();
  });

  it('rounds the present share half up', () => {
    const eight = [employee('a', sick), employee('b', sick), employee('c', sick), ...'defgh'.split('').map((id) => employee(id))];
    // 5 of 8 present: 62.5 % → 63.
    expect(presenceViolation(company(eight, { minimumPresentPercent: 64 }), DAY)?.presentPercent).toBe(63);
    expect(presenceViolation(company(eight, { minimumPresentPercent: 63 }), DAY)).toBeUndefined();
  });

  it('never violates on a day without employees, and lists every violating calendar day', () => {
    const gone = [employee('a', { employmentEnd: '2025-01-01' })];
    expect(presenceViolation(company(gone, { minimumPresentPercent: 100 }), DAY)).toBeUndefined();
    const days = presenceViolations(company(four, { minimumPresentPercent: 80 }), '2025-05-10', '2025-05-20');
    expect(days.map((d) => d.date)).toEqual(['2025-05-12', '2025-05-13', '2025-05-14', '2025-05-15', '2025-05-16']);
    expect(presenceViolations(company(four, { minimumPresentPercent: 80 }), '2025-05-20', '2025-05-10')).toEqual([]);
    expect(presenceViolations(company(four, { minimumPresentPercent: 80 }), null, '2025-05-10')).toEqual([]);
  });
});

describe('search and sort', () => {
  const people = [
    employee('1', { name: 'ČEDOMIR ANIĆ', code: '0712' }),
    employee('2', { name: 'ANA CVITAN', code: '0800' }),
    employee('3', { name: 'CVJETKO BABIĆ', code: '1200' }),
    employee('4', { name: 'ŠIME ZORIĆ', code: 'S1' }),
  ];

  it('sorts by name with Croatian collation', () => {
    expect(sortEmployees(people).map((e) => e.name)).toEqual(['ANA CVITAN', 'CVJETKO BABIĆ', 'ČEDOMIR ANIĆ', 'ŠIME ZORIĆ']);
  });

  it.each([
    ['', ['1', '2', '3', '4']],
    ['ana', ['2']],
    ['cvitan', []],
    ['cedo', ['1']],
    ['čVjEt', ['3']],
    ['  sime ', ['4']],
    ['07', ['1']],
    ['0', ['1', '2']],
    ['12', ['3']],
    // a code that starts with a letter is found once the query holds a digit
    ['s1', ['4']],
    ['S', ['4']],
    ['a1', []],
  ])('query "%s" matches %j', (query, ids) => {
    expect(people.filter((e) => matchesSearch(e, query)).map((e) => e.id)).toEqual(ids);
  });

  it('returns the matches sorted', () => {
    expect(searchEmployees(people, 'c').map((e) => e.name)).toEqual(['CVJETKO BABIĆ', 'ČEDOMIR ANIĆ']);
  });
});

describe('scheduled days and absences of a month', () => {
  const holidays = publicHolidays(2025);

  it('schedules by work week and holidays, and only while employed', () => {
    const six = employee('a', { workweekDays: 6, employmentStart: '2025-05-01' });
    const c = company([six], { holidays });
    expect([isScheduledDay(six, '2025-05-10', c), isScheduledDay({ workweekDays: 5 }, '2025-05-10', c), isScheduledDay(six, '2025-05-01', c)]).toEqual([true, false, false]);
    expect([isWorkdayFor(six, '2025-04-30', c), isWorkdayFor(six, '2025-05-02', c)]).toEqual([false, true]);
  });

  it('lists a period in both months it touches, with its working days in each', () => {
    const a = employee('a', { name: 'ZORA', leaves: [{ id: 'l', start: '2025-01-28', end: '2025-02-03', note: '', status: 'planirano' }] });
    const b = employee('b', {
      name: 'ANTE',
      sickLeaves: [{ id: 's', start: '2025-01-28', end: '2025-01-29', note: '' }],
      specialAbsences: [{ id: 'x', start: '2025-01-10', end: '2025-01-10', kind: 'unknown' as never, documentNumber: '', note: '' }],
      leaves: [{ id: 'c', start: '2025-01-13', end: '2025-01-14', note: '', status: 'otkazano' }],
      unexcusedAbsences: [{ id: 'u', start: '2025-02-08', end: '2025-02-09', note: 'vikend', status: 'evidentirano' }],
    });
    const jan = absencesInMonth([a, b], '2025-01', holidays);
    expect(jan.map((i) => [i.employee.name, i.label, i.workingDays])).toEqual([
      ['ANTE', 'Bolovanje', 2],
      ['ZORA', 'Godišnji odmor', 4],
    ]);
    const feb = absencesInMonth([a, b], '2025-02', holidays);
    // The unexcused absence falls on a weekend: no working day, not listed.
    expect(feb.map((i) => [i.employee.name, i.label, i.workingDays])).toEqual([['ZORA', 'Godišnji odmor', 1]]);
  });

  it.each([
    ['personal-care', ['Osobna skrb']],
    ['lockout', ['Isključenje s rada']],
    ['unknown', []],
    ['constructor', []],
    ['toString', []],
    ['', []],
  ])('lists a special absence of kind "%s" under its month label only when the kind is known', (kind, labels) => {
    const e = employee('a', { specialAbsences: [{ id: 'x', start: '2025-03-03', end: '2025-03-04', kind: kind as never, documentNumber: '', note: '' }] });
    expect(absencesInMonth([e], '2025-03', []).map((i) => i.label)).toEqual(labels);
  });
});
