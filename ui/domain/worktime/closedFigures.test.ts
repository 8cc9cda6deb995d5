import { describe, expect, it } from 'vitest';
import { publicHolidays } from '../calendar/holidays';
import { company, employee, entry } from '../testing/fixtures';
import type { CompanyData, Employee } from '../types';
import { closedFiguresMessage, closedMonthsAltered } from './closedFigures';

// November and December 2025 closed; Ana's December has stored work, annual leave and sick leave.
const ana = employee({
  id: 'ana',
  leaves: [{ id: 'l', start: '2025-12-22', end: '2025-12-24', note: '', status: 'planirano' }],
  sickLeaves: [{ id: 's', start: '2025-12-29', end: '2025-12-30', note: '' }],
  workTimeEntries: [entry('2025-12-01', { regularHours: 8 }), entry('2025-12-02', { regularHours: 8 })],
});
const boris = employee({ id: 'boris', name: 'BORIS KOVAČ', workTimeEntries: [entry('2025-11-03', { regularHours: 8 })] });
const closed = company({
  year: 2025,
  holidays: publicHolidays(2025),
  employees: [ana, boris],
  closedWorkTimeMonths: [
    { month: '2025-12', closedAt: '2026-01-05T08:00:00.000Z' },
    { month: '2025-11', closedAt: '2025-12-03T08:00:00.000Z' },
  ],
});

const withAna = (changes: Partial<Employee>): CompanyData => ({
  ...closed,
  employees: closed.employees.map((e) => (e.id === 'ana' ? { ...e, ...changes } : e)),
});

describe('closed months a change would alter', () => {
  it.each<[string, CompanyData, string[]]>([
    ['switching annual leave off', { ...closed, enabledModules: { leave: false, sick: true, timesheets: true } }, ['2025-12']],
    ['switching sick leave off', { ...closed, enabledModules: { leave: true, sick: false, timesheets: true } }, ['2025-12']],
    ['switching only the timesheets off', { ...closed, enabledModules: { leave: true, sick: true, timesheets: false } }, []],
    // Every absence and holiday day of both months is worth the planned hours.
    ['another standard day, for employees without weekly hours', { ...closed, standardDailyHours: 7, employees: [{ ...ana, weeklyHours: 0 }, boris] }, ['2025-11', '2025-12']],
    ['another standard day, for employees with weekly hours', { ...closed, standardDailyHours: 7 }, []],
    ["37,5 weekly hours instead of 40", withAna({ weeklyHours: 37.5 }), ['2025-11', '2025-12']],
    ['a six-day week', withAna({ workweekDays: 6, weeklyHours: 40 }), ['2025-11', '2025-12']],
    ['a new name and code', withAna({ name: 'ANA KOVAČ', code: 'B7' }), []],
    ['a note on a leave', withAna({ leaves: [{ ...ana.leaves[0], note: 'more' }] }), []],
    ['a leave in an open month', withAna({ leaves: [...ana.leaves, { id: 'm', start: '2026-01-12', end: '2026-01-16', note: '', status: 'planirano' }] }), []],
    ['other presence rules and visible fields', { ...closed, maxAbsentEmployees: 1, visibleWorkTimeFields: ['regularHours'] }, []],
    ['a new employee who starts after the closed months', { ...closed, employees: [...closed.employees, employee({ id: 'new', employmentStart: '2026-01-07' })] }, []],
    ['removing an employee with closed hours', { ...closed, employees: [ana] }, ['2025-11', '2025-12']],
  ])('%s', (_name, after, months) => {
    expect(closedMonthsAltered(closed, after)).toEqual(months);
  });

  it('finds nothing to alter while no month is closed', () => {
    const open = { ...closed, closedWorkTimeMonths: [] };
    expect(closedMonthsAltered(open, { ...open, enabledModules: { leave: false, sick: false, timesheets: true } })).toEqual([]);
  });

  it('names the months and says how to change them', () => {
    expect(closedFiguresMessage(['2025-11', '2025-12'])).toBe(
      'Promjena mijenja obračun zaključanih mjeseci 2025-11, 2025-12. Prvo ih ponovno otvorite u Evidencijama.',
    );
  });
});
