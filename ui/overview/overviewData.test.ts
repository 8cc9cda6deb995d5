import { describe, expect, it } from 'vitest';
import { computeEntitlement } from '../domain';
import type { AppState, Employee, EntitlementCalc } from '../domain';
import { company, documentOf, employee } from '../domain/testing/fixtures';
import { computeOverview } from './overviewData';

const leave = (id: string, start: string, end: string, status: 'planirano' | 'otkazano' = 'planirano') => ({ id, start, end, note: '', status });
const sick = (id: string, start: string, end: string, note = '') => ({ id, start, end, note });

function registerOf(employees: Employee[], overrides: Parameters<typeof company>[0] = {}): AppState {
  return documentOf({ id: 'c1', data: company({ year: 2025, employees, ...overrides }) });
}

/** Real figures, with some fields set where a test is about what the overview does with them. */
function overviewOf(document: AppState, today: string, calcs: Record<string, Partial<EntitlementCalc>> = {}) {
  const rows = document.employees.map((e) => ({ employee: e, calc: { ...computeEntitlement(e, document, today), ...calcs[e.id] } }));
  return computeOverview(document, rows, today);
}

const person = (id: string, name: string, overrides: Partial<Employee> = {}) =>
  employee({ id, name, code: id.toUpperCase(), oib: '', ...overrides });

describe("today's absentees and the workforce", () => {
  it('counts leave and sick on one day as sick, yet lists the leave; unexcused beats leave', () => {
    const document = registerOf([
      person('a', 'ANA A', { leaves: [leave('l1', '2025-03-01', '2025-03-20')], sickLeaves: [sick('s1', '2025-03-10', '2025-03-12')] }),
      person('b', 'BORIS B', { leaves: [leave('l2', '2025-03-01', '2025-03-20')], unexcusedAbsences: [{ id: 'u', start: '2025-03-10', end: '2025-03-10', status: 'evidentirano', note: '' }] }),
      person('c', 'CVITA C', { leaves: [leave('l3', '2025-03-10', '2025-03-10')] }),
      person('d', 'DINO D'),
    ]);
    const overview = overviewOf(document, '2025-03-10');
    expect(overview.absentees.map((a) => [a.employee.id, a.labels])).toEqual([
      ['a', ['Godišnji odmor', 'Bolovanje']],
      ['b', ['Godišnji odmor', 'Neopravdani izostanak']],
      ['c', ['Godišnji odmor']],
    ]);
    expect(overview.workforce).toEqual({ total: 4, active: 4, working: 1, leave: 1, sick: 1, unexcused: 1, otherAbsence: 0, notEmployed: 0, departed: 0 });
  });

  it('with the leave module off, nobody is on leave and leave does not count for the presence rule', () => {
    const employees = [
      person('a', 'ANA A', { leaves: [leave('l1', '2025-03-10', '2025-03-12')] }),
      person('b', 'BORIS B', { leaves: [leave('l2', '2025-03-10', '2025-03-12')] }),
    ];
    const on = overviewOf(registerOf(employees, { maxAbsentEmployees: 1 }), '2025-03-10');
    expect(on.workforce.leave).toBe(2);
    expect(on.crowdedDays.map((d) => d.date)).toEqual(['2025-03-10', '2025-03-11', '2025-03-12']);
    const off = overviewOf(registerOf(employees, { maxAbsentEmployees: 1, enabledModules: { leave: false, sick: true, timesheets: true } }), '2025-03-10');
    expect(off.workforce).toMatchObject({ working: 2, leave: 0 });
    expect(off.absentees).toEqual([]);
    expect(off.crowdedDays).toEqual([]);
  });

  it('counts the family, approved and special absentees as other absences, and apart from them who is not employed today', () => {
    const document = registerOf([
      person('a', 'ANA A', { employmentStart: '2025-03-17' }),
      person('b', 'BORIS B', { employmentEnd: '2025-03-01' }),
      person('c', 'CVITA C', { familyLeaves: [{ id: 'f', type: 'rodiljni', start: '2025-01-01', end: '2025-12-31', note: '' }] }),
      person('d', 'DINO D', { specialAbsences: [{ id: 'x', kind: 'strike', start: '2025-03-10', end: '2025-03-10', documentNumber: '', note: '' }] }),
      person('e', 'EMA E'),
    ]);
    const overview = overviewOf(document, '2025-03-10');
    expect(overview.workforce).toEqual({ total: 5, active: 3, working: 1, leave: 0, sick: 0, unexcused: 0, otherAbsence: 2, notEmployed: 2, departed: 1 });
    expect(overview.absentees.map((a) => a.labels)).toEqual([['Rodiljni dopust'], ['Štrajk']]);
    expect(overview.otherAbsent.map((a) => a.employee.id)).toEqual(['c', 'd']);
    expect(overview.notEmployed.map((e) => e.id)).toEqual(['a', 'b']);
  });

  it('counts everyone in one group only, so the groups add up to all employees', () => {
    const family = { id: 'f', type: 'roditeljski' as const, start: '2025-03-01', end: '2025-03-31', note: '' };
    const paid = { id: 'p', kind: 'paid' as const, reason: 'selidba', start: '2025-03-10', end: '2025-03-10', note: '' };
    const document = registerOf([
      person('a', 'ANA A', { familyLeaves: [family], sickLeaves: [sick('s', '2025-03-10', '2025-03-10')] }),
      person('b', 'BORIS B', { familyLeaves: [family], approvedLeaves: [paid] }),
      person('c', 'CVITA C', { leaves: [leave('l', '2025-03-10', '2025-03-10')], approvedLeaves: [paid] }),
      person('d', 'DINO D'),
    ]);
    const { workforce } = overviewOf(document, '2025-03-10');
    expect(workforce).toMatchObject({ working: 1, leave: 1, sick: 1, otherAbsence: 1, notEmployed: 0 });
    const groups = workforce.working + workforce.leave + workforce.sick + workforce.unexcused + workforce.otherAbsence + workforce.notEmployed;
    expect(groups).toBe(workforce.total);
  });
});

describe('alerts', () => {
  const all = () =>
    registerOf([
      person('a', 'ANA A', { code: ' ', employmentStart: '', oib: '11111111111' }),
      person('b', 'BORIS B', { oib: '11111111111', employmentEnd: '2025-05-31', sickLeaves: [sick('s', '2025-05-20', '2025-06-10')] }),
      person('c', 'CVITA C', { oib: '11111111111' }),
      person('d', 'DINO D', { leaves: [leave('l1', '2025-07-01', '2025-07-10'), leave('l2', '2025-07-10', '2025-07-12'), leave('l3', '2025-07-05', '2025-07-06', 'otkazano')] }),
    ]);

  it('come in the order of their kinds and stop at eight', () => {
    const overview = overviewOf(all(), '2025-06-15', {
      c: { balance: -2, remainingCarryover: 3, expiredCarryover: 0 },
      d: { balance: 5, remainingCarryover: 0, expiredCarryover: 4 },
    });
    expect(overview.alerts.map((a) => [a.kind, a.employee.id])).toEqual([
      ['code', 'a'],
      ['start', 'a'],
      ['oib', 'b'],
      ['oib', 'c'],
      ['afterTermination', 'b'],
      ['overdrawn', 'c'],
      ['carryoverEnding', 'c'],
      ['carryoverExpired', 'd'],
    ]);
    // The ninth, the overlap of DINO's leaves, is cut; it still puts him on the attention list.
    expect(overview.overlaps.map((o) => [o.first.id, o.second.id])).toEqual([['l1', 'l2']]);
    expect(overview.attention.map((r) => r.employee.id)).toEqual(expect.arrayContaining(['a', 'b', 'c', 'd']));
  });

  it('name the first employee with an OIB on every repetition', () => {
    const overview = overviewOf(all(), '2025-06-15');
    const repeated = overview.alerts.filter((a) => a.kind === 'oib');
    expect(repeated.map((a) => (a.kind === 'oib' ? a.earlier.id : ''))).toEqual(['a', 'a']);
  });

  it.each([
    ['2025-05-31', false],
    ['2025-06-01', true],
    ['2025-06-30', true],
    ['2025-07-01', false],
  ])('warn on %s about carry-over ending only in June: %s', (today, shown) => {
    const document = registerOf([person('a', 'ANA A')]);
    const overview = overviewOf(document, today, { a: { remainingCarryover: 2 } });
    expect(overview.alerts.some((a) => a.kind === 'carryoverEnding')).toBe(shown);
  });

  it('pass over records whose dates are damaged or missing, and employees without lists', () => {
    const broken = {
      ...person('a', 'ANA A', { employmentStart: undefined }),
      leaves: [{ id: 'x', start: '2025-02-30', end: '2025-03-12', status: 'planirano', note: '' }, { id: 'y', note: '' }],
      sickLeaves: null,
    } as unknown as Employee;
    const document = registerOf([broken, person('b', 'BORIS B', { leaves: [leave('l', '2025-03-20', '2025-03-25'), leave('m', '2026-01-02', '2026-01-05')] })]);
    const overview = overviewOf(document, '2025-03-10');
    expect(overview.alerts.map((a) => a.kind)).toEqual(['start']);
    expect(overview.upcoming.map((u) => u.record.id)).toEqual(['l', 'm']);
  });
});

describe('the seven- and thirty-day windows', () => {
  it('take leaves starting after today up to seven days on, across the year end', () => {
    const document = registerOf([
      person('a', 'ANA A', { leaves: [leave('l0', '2025-12-28', '2025-12-29'), leave('l1', '2025-12-29', '2025-12-30'), leave('l2', '2026-01-04', '2026-01-05'), leave('l3', '2026-01-05', '2026-01-06')] }),
      person('b', 'BORIS B', { leaves: [leave('l4', '2025-12-29', '2026-01-02')] }),
    ]);
    const overview = overviewOf(document, '2025-12-28');
    expect(overview.leaveSoon.map((l) => l.leave.id)).toEqual(['l1', 'l4', 'l2']);
    expect(overview.leaveSoonEmployees).toBe(2);
  });

  it('take sick leaves of active employees ending from today to seven days on, across a month end', () => {
    const document = registerOf([
      person('a', 'ANA A', { sickLeaves: [sick('s1', '2025-01-20', '2025-02-07'), sick('s2', '2025-01-25', '2025-01-31')] }),
      person('b', 'BORIS B', { sickLeaves: [sick('s3', '2025-01-20', '2025-02-08'), sick('s4', '2025-01-20', '2025-01-30')] }),
      person('c', 'CVITA C', { employmentEnd: '2025-01-30', sickLeaves: [sick('s5', '2025-01-20', '2025-02-01')] }),
    ]);
    const overview = overviewOf(document, '2025-01-31');
    expect(overview.sickEndingSoon.map((s) => s.sick.id)).toEqual(['s2', 's1']);
  });

  it('look for crowded days from today to thirty days on, into the next year', () => {
    const three = (id: string) => person(id, id, { leaves: [leave(`${id}-l`, '2026-01-01', '2026-01-01'), leave(`${id}-m`, '2026-01-02', '2026-01-20')] });
    const document = registerOf([three('a'), three('b'), three('c')], { maxAbsentEmployees: 2 });
    expect(overviewOf(document, '2025-12-02').crowdedDays).toEqual([{ date: '2026-01-01', absent: 3, presentPercent: 0 }]);
    expect(overviewOf(document, '2025-12-01').crowdedDays).toEqual([]);
    const unlimited = registerOf([three('a'), three('b'), three('c')], { maxAbsentEmployees: 0, minimumPresentPercent: 0 });
    expect(overviewOf(unlimited, '2025-12-31').crowdedDays).toEqual([]);
  });

  it('keep the first seven current and coming absences by start', () => {
    const many = Array.from({ length: 9 }, (_, i) => leave(`l${i}`, `2025-03-${String(20 - i).padStart(2, '0')}`, '2025-03-25'));
    const document = registerOf([person('a', 'ANA A', { leaves: [leave('old', '2025-03-01', '2025-03-09'), ...many] })]);
    expect(overviewOf(document, '2025-03-10').upcoming.map((u) => u.record.id)).toEqual(['l8', 'l7', 'l6', 'l5', 'l4', 'l3', 'l2']);
  });
});

describe('the office lists', () => {
  it('wait for the final settlement of employees departed this year until archived', () => {
    const document = registerOf([
      person('a', 'ANA A', { employmentEnd: '2025-03-01' }),
      person('b', 'BORIS B', { employmentEnd: '2025-03-01', offboardingCompletedAt: '2025-03-02T08:00:00.000Z' }),
      person('c', 'CVITA C', { employmentEnd: '2024-12-31' }),
      person('d', 'DINO D', { employmentEnd: '2025-03-05', leaves: [leave('l', '2025-03-04', '2025-03-12')] }),
      person('e', 'EMA E', { employmentEnd: '2025-04-01' }),
    ]);
    const overview = overviewOf(document, '2025-03-10', { a: { balance: 0 }, d: { balance: 0 } });
    expect(overview.offboarding.map((o) => [o.employee.id, o.ready, o.openLeave?.id])).toEqual([
      ['a', true, undefined],
      ['d', false, 'l'],
    ]);
  });

  it('count the low balances the low-balance filter shows, archived employees included', () => {
    const document = registerOf([person('a', 'ANA A', { offboardingCompletedAt: '2025-01-02T00:00:00.000Z', employmentEnd: '2024-12-31' }), person('b', 'BORIS B')]);
    const overview = overviewOf(document, '2025-03-10', { a: { balance: 3 }, b: { balance: 3.5 } });
    expect(overview.lowBalance).toBe(1);
  });

  it.each<[string, boolean, Partial<Employee>, Partial<EntitlementCalc>]>([
    ['a settled employee still waiting for the archive', true, { employmentEnd: '2025-03-01' }, { balance: 0 }],
    ['a settled and archived employee', false, { employmentEnd: '2025-03-01', offboardingCompletedAt: '2025-03-05T08:00:00.000Z' }, { balance: 0 }],
    ['an archived employee left overdrawn', false, { employmentEnd: '2025-03-01', offboardingCompletedAt: '2025-03-05T08:00:00.000Z' }, { balance: -2 }],
    ['an archived employee with a data problem and no confirmed history', false, { employmentEnd: '2025-03-01', offboardingCompletedAt: '2025-03-05T08:00:00.000Z', code: '' }, { balance: 5, employmentHistoryNeedsConfirmation: true }],
    ['an active employee with a low balance', true, {}, { balance: 2 }],
  ])('%s is on the attention list: %s', (_name, listed, fields, calc) => {
    const overview = overviewOf(registerOf([person('a', 'ANA A', fields)]), '2025-03-10', { a: calc });
    expect(overview.attention.map((r) => r.employee.id)).toEqual(listed ? ['a'] : []);
  });
});

describe('overlapping leaves', () => {
  it('pairs every two overlapping leaves once, the earlier in stored order first', () => {
    const leaves = [
      leave('c', '2025-07-10', '2025-07-20'),
      leave('a', '2025-07-01', '2025-07-10'),
      leave('x', '2025-08-01', '2025-08-02'),
      leave('b', '2025-07-05', '2025-07-06'),
      leave('gone', '2025-07-01', '2025-07-31', 'otkazano'),
      leave('d', '2025-07-20', '2025-07-20'),
    ];
    const overview = overviewOf(registerOf([person('a', 'ANA A', { leaves })]), '2025-03-10');
    expect(overview.overlaps.map((o) => `${o.first.id}-${o.second.id}`)).toEqual(['c-a', 'c-d', 'a-b']);
  });
});
