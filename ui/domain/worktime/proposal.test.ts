import { describe, expect, it } from 'vitest';
import { daysOfMonth } from '../calendar/dates';
import { isScheduledDay, publicHolidays } from '../calendar/holidays';
import { company, employee, entry } from '../testing/fixtures';
import type { Employee, WorkTimeEntry } from '../types';
import {
  effectiveDay,
  isProcessed,
  monthEntries,
  monthTotals,
  plannedDailyHours,
  proposeDay,
  totalsOfEntries,
} from './proposal';
import { absenceLabelOfHours, crossCompanyClash, timesOverlap, validateEntry, workSpan } from './checks';
import {
  DEFAULT_VISIBLE_WORK_TIME_FIELDS,
  NOT_PROCESSED_NOTE as NOT_PROCESSED,
  WORK_TIME_FIELDS,
  dayTotal,
  entrySum,
  workedHours,
} from './fields';

// June 2025: the 2nd is a Monday; the 19th (Thursday) and the 21st (Saturday) are holidays.
const june = company({
  holidays: [
    { date: '2025-06-19', name: 'Tijelovo' },
    { date: '2025-06-21', name: 'Dan firme' },
  ],
});

const absent = employee({
  leaves: [
    { id: 'l1', start: '2025-06-16', end: '2025-06-20', note: 'Godišnji odmor', status: 'planirano' },
    { id: 'l2', start: '2025-06-23', end: '2025-06-23', note: 'x', status: 'otkazano' },
  ],
  sickLeaves: [{ id: 's1', start: '2025-06-24', end: '2025-06-24', note: 'Bolovanje' }],
  familyLeaves: [{ id: 'f1', start: '2025-06-25', end: '2025-06-25', type: 'roditeljski', note: '' }],
  approvedLeaves: [{ id: 'a1', start: '2025-06-26', end: '2025-06-26', kind: 'paid', reason: 'sklapanje braka', note: '' }],
  specialAbsences: [
    { id: 'p1', start: '2025-06-24', end: '2025-06-24', kind: 'military', documentNumber: '', note: '' },
    { id: 'p2', start: '2025-06-27', end: '2025-06-27', kind: 'candidate', documentNumber: '', note: '' },
    { id: 'p3', start: '2025-06-30', end: '2025-06-30', kind: 'nepoznato' as never, documentNumber: '', note: '' },
  ],
  unexcusedAbsences: [
    { id: 'u1', start: '2025-06-10', end: '2025-06-10', hours: 3, status: 'evidentirano', note: 'kasni' },
    { id: 'u2', start: '2025-06-11', end: '2025-06-11', status: 'zakljuceno', note: 'x' },
    { id: 'u3', start: '2025-06-12', end: '2025-06-12', status: 'naknadno-opravdano', note: 'x' },
  ],
});

function hoursOf(e: WorkTimeEntry): Record<string, number> {
  const result: Record<string, number> = {};
  for (const f of WORK_TIME_FIELDS) if (e[f.key] !== 0) result[f.key] = e[f.key];
  return result;
}

describe('the hour kinds', () => {
  it('lists 21 kinds, eight of work, with the default selection of 13', () => {
    expect(WORK_TIME_FIELDS.map((f) => f.key).slice(0, 3)).toEqual(['regularHours', 'overtimeHours', 'nightHours']);
    expect(WORK_TIME_FIELDS.filter((f) => f.group === 'work')).toHaveLength(8);
    expect(WORK_TIME_FIELDS).toHaveLength(21);
    expect(WORK_TIME_FIELDS.find((f) => f.key === 'stoppageHours')).toEqual({
      key: 'stoppageHours',
      label: 'Zastoj / prekid',
      shortLabel: 'Zastoj',
      group: 'work',
    });
    expect(DEFAULT_VISIBLE_WORK_TIME_FIELDS).toHaveLength(13);
  });

  it('does not add night, Sunday, holiday and field hours to the day total', () => {
    const e = entry('2025-06-02', { regularHours: 8, overtimeHours: 2, nightHours: 2, fieldHours: 8, stoppageHours: 1 });
    expect(dayTotal(e)).toBe(11);
    expect(workedHours(e)).toBe(20);
    expect(entrySum(e)).toBe(21);
  });
});

describe('planned daily hours', () => {
  it.each([
    [{ weeklyHours: 40, workweekDays: 5 as const }, 8],
    [{ weeklyHours: 30, workweekDays: 5 as const }, 6],
    [{ weeklyHours: 40, workweekDays: 6 as const }, 6.67],
    [{ weeklyHours: undefined as unknown as number, workweekDays: 6 as const }, 8],
  ])('%o gives %s hours', (fields, hours) => {
    expect(plannedDailyHours(employee(fields), june)).toBe(hours);
  });
});

describe('the proposal of a day', () => {
  it.each<[string, Employee, string, Record<string, number>, string]>([
    ['a working day without absence', employee(), '2025-06-02', {}, 'Nije obrađeno'],
    ['a holiday on a weekday', employee(), '2025-06-19', { holidayNonWorkHours: 8 }, 'Blagdan / neradni dan'],
    ['a holiday on a Saturday, five-day week', employee(), '2025-06-21', {}, 'Blagdan / neradni dan'],
    ['a holiday on a Saturday, six-day week', employee({ workweekDays: 6, weeklyHours: 40 }), '2025-06-21', { holidayNonWorkHours: 6.67 }, 'Blagdan / neradni dan'],
    ['a Sunday', employee(), '2025-06-01', {}, ''],
    ['a Saturday of a five-day week', employee(), '2025-06-07', {}, ''],
    ['a Saturday of a six-day week', employee({ workweekDays: 6, weeklyHours: 48 }), '2025-06-07', {}, 'Nije obrađeno'],
    ['a day before the employment', employee({ employmentStart: '2025-06-10' }), '2025-06-09', {}, ''],
    ['a holiday after the employment', employee({ employmentEnd: '2025-06-18' }), '2025-06-19', {}, ''],
    ['annual leave', absent, '2025-06-16', { annualLeaveHours: 8 }, 'Godišnji odmor'],
    ['a holiday inside annual leave', absent, '2025-06-19', { holidayNonWorkHours: 8 }, 'Blagdan / neradni dan'],
    ['a cancelled leave', absent, '2025-06-23', {}, 'Nije obrađeno'],
    ['sick leave before a special absence', absent, '2025-06-24', { sickHours: 8 }, 'Bolovanje'],
    ['family leave', absent, '2025-06-25', { parentalHours: 8 }, 'Roditeljski dopust'],
    ['paid leave', absent, '2025-06-26', { paidLeaveHours: 8 }, 'Plaćeni dopust: sklapanje braka'],
    ['a special absence', absent, '2025-06-27', { candidateHours: 8 }, 'Dopust kandidata'],
    ['a special absence of another kind', absent, '2025-06-30', { lockoutHours: 8 }, 'Isključenje s rada'],
    ['an unexcused absence of 3 hours', absent, '2025-06-10', { unexcusedHours: 3 }, 'Neopravdani izostanak'],
    ['an unexcused absence without hours', absent, '2025-06-11', { unexcusedHours: 8 }, 'Neopravdani izostanak'],
    ['an excused absence', absent, '2025-06-12', {}, 'Nije obrađeno'],
    ['a part-time leave day', { ...absent, weeklyHours: 30 }, '2025-06-17', { annualLeaveHours: 6 }, 'Godišnji odmor'],
  ])('%s', (_name, who, date, hours, note) => {
    const proposal = proposeDay(who, date, june, 42);
    expect(hoursOf(proposal)).toEqual(hours);
    expect(proposal.note).toBe(note);
    expect(proposal.id).toBe(`work-${date}-42`);
    expect(proposal.date).toBe(date);
  });

  it('passes over switched-off categories to the next absence kind', () => {
    const off = company({ ...june, enabledModules: { leave: false, sick: false, timesheets: true } });
    expect(hoursOf(proposeDay(absent, '2025-06-16', off))).toEqual({});
    expect(hoursOf(proposeDay(absent, '2025-06-24', off))).toEqual({ militaryHours: 8 });
  });
});

describe('the effective day and processing', () => {
  const worked = employee({
    workTimeEntries: [entry('2025-06-03', { regularHours: 8 }), entry('2025-06-04', { annualLeaveHours: 8 })],
    leaves: [{ id: 'l', start: '2025-06-05', end: '2025-06-05', note: '', status: 'planirano' }],
  });

  it('prefers the stored entry and hides hours of switched-off categories', () => {
    expect(effectiveDay(worked, '2025-06-03', june).regularHours).toBe(8);
    expect(effectiveDay(worked, '2025-06-05', june).annualLeaveHours).toBe(8);
    const off = company({ ...june, enabledModules: { leave: false, sick: true, timesheets: true } });
    expect(effectiveDay(worked, '2025-06-04', off).annualLeaveHours).toBe(0);
  });

  it.each([
    ['a working day on the proposal', '2025-06-02', true, false],
    ['a confirmed working day', '2025-06-03', true, true],
    ['a day with a proposed absence', '2025-06-05', true, true],
    ['a weekend day', '2025-06-07', true, true],
    ['a holiday', '2025-06-19', true, true],
    ['a day outside employment', '2025-06-03', false, false],
  ])('%s', (_name, date, employed, processed) => {
    const who = employed ? worked : { ...worked, employmentEnd: '2025-05-31' };
    expect(isProcessed(who, date, june)).toBe(processed);
  });
});

describe('holiday hours on the days the schedule has', () => {
  const april = company({ holidays: publicHolidays(2026) });
  it.each<[string, number, Employee, string]>([
    ['Easter Sunday, five-day week', 0, employee(), '2026-04-05'],
    ['Easter Sunday, six-day week', 0, employee({ workweekDays: 6, weeklyHours: 48 }), '2026-04-05'],
    ['Easter Monday, five-day week', 8, employee(), '2026-04-06'],
    ['Saint Stephen on a Saturday, five-day week', 0, employee(), '2026-12-26'],
    ['Saint Stephen on a Saturday, six-day week', 8, employee({ workweekDays: 6, weeklyHours: 48 }), '2026-12-26'],
  ])('%s gives %d holiday hours and still reads as a holiday', (_name, hours, who, date) => {
    expect(proposeDay(who, date, april)).toMatchObject({ holidayNonWorkHours: hours, note: 'Blagdan / neradni dan' });
    expect(isProcessed(who, date, april)).toBe(true);
  });

  it('brings a full-time December 2026 to its fund of 184 hours, not 192', () => {
    const december = company({ holidays: publicHolidays(2026) });
    const blank = employee();
    const worked = daysOfMonth('2026-12')
      .filter((date) => isScheduledDay(blank, date, december))
      .map((date) => entry(date, { regularHours: 8 }));
    const totals = monthTotals({ ...blank, workTimeEntries: worked }, '2026-12', december);
    expect(totals.regular).toBe(176);
    expect(totals.holiday).toBe(8);
    expect(monthEntries({ ...blank, workTimeEntries: worked }, '2026-12', december).reduce((sum, e) => sum + dayTotal(e), 0)).toBe(184);
  });
});

describe('month totals', () => {
  it('sums stored entries and proposals by kind', () => {
    const who = {
      ...absent,
      workTimeEntries: [
        entry('2025-06-02', { regularHours: 8, overtimeHours: 2, nightHours: 1 }),
        entry('2025-06-03', { regularHours: 4, stoppageHours: 4, standbyHours: 1 }),
      ],
    };
    const totals = monthTotals(who, '2025-06', june);
    expect(totals).toEqual({
      regular: 12,
      overtime: 2,
      night: 1,
      sunday: 0,
      holidayWork: 0,
      field: 0,
      standby: 1,
      stoppage: 4,
      annual: 32, // 16–20 June without the holiday on the 19th
      holiday: 8, // the 19th; the Saturday 21st is a day off of the five-day week
      sick: 8,
      paid: 8,
      unpaid: 0,
      family: 8,
      other: 16, // candidate and lockout
      unexcused: 11,
    });
  });
});

describe('validation of an entry', () => {
  it.each<[string, Partial<WorkTimeEntry>, string | null]>([
    ['eight regular hours', { regularHours: 8 }, null],
    ['eight regular and two night hours', { regularHours: 8, nightHours: 2 }, null],
    ['a negative value', { regularHours: -1 }, 'Svaka kategorija sati mora biti između 0 i 24.'],
    ['more than 24 in one kind', { sickHours: 25 }, 'Svaka kategorija sati mora biti između 0 i 24.'],
    ['a value that is not a number', { regularHours: Number.NaN }, 'Svaka kategorija sati mora biti između 0 i 24.'],
    ['a text', { regularHours: '8' as unknown as number }, 'Svaka kategorija sati mora biti između 0 i 24.'],
    ['nothing', {}, 'Prazan dnevni unos nije moguće spremiti. Upišite sate ili evidentirajte odsutnost.'],
    [
      'work and absence',
      { regularHours: 4, sickHours: 4 },
      'Isti dan ne može istodobno sadržavati radne sate i odsutnost. Odaberite samo jednu vrstu evidencije.',
    ],
    [
      'stoppage and absence',
      { stoppageHours: 4, holidayNonWorkHours: 4 },
      'Isti dan ne može istodobno sadržavati radne sate i odsutnost. Odaberite samo jednu vrstu evidencije.',
    ],
    [
      'more than a day',
      { regularHours: 16, overtimeHours: 6, standbyHours: 3 },
      'Redovni, prekovremeni, pripravnost, zastoj i sati nenazočnosti zajedno ne mogu biti veći od 24 sata.',
    ],
    ['too many night hours', { regularHours: 8, nightHours: 9 }, 'Noćni sati ne mogu biti veći od ukupnih redovnih i prekovremenih sati.'],
    ['too many Sunday hours', { regularHours: 2, sundayHours: 3 }, 'Sati nedjeljom ne mogu biti veći od ukupnih redovnih i prekovremenih sati.'],
    ['too much holiday work', { standbyHours: 2, holidayWorkHours: 1 }, 'Rad blagdanom ne mogu biti veći od ukupnih redovnih i prekovremenih sati.'],
    ['too many field hours', { regularHours: 1, fieldHours: 2 }, 'Terenski sati ne mogu biti veći od ukupnih redovnih i prekovremenih sati.'],
    ['a start without an end', { regularHours: 8, startTime: '08:00', endTime: '' }, 'Upišite i početak i završetak rada ili ostavite oba polja prazna.'],
    [
      'more hours than the span',
      { regularHours: 8, overtimeHours: 1, startTime: '08:00', endTime: '16:00' },
      'Redovni i prekovremeni sati ne mogu biti veći od vremena između početka i završetka rada.',
    ],
    ['hours within a night span', { regularHours: 8, startTime: '22:00', endTime: '06:00' }, null],
  ])('%s', (_name, hours, message) => {
    expect(validateEntry(entry('2025-06-02', hours))).toBe(message);
  });
});

describe('times of work', () => {
  it.each<[string, string, number | null]>([
    ['08:00', '16:30', 8.5],
    ['22:00', '06:00', 8],
    ['08:00', '08:00', 24],
    ['', '08:00', null],
    ['8h', '16:00', null],
    ['25:00', '16:00', null],
  ])('%s–%s spans %s hours', (start, end, hours) => {
    expect(workSpan(start, end)).toBe(hours);
  });

  it.each<[string, string, string, string, boolean]>([
    ['22:00', '06:00', '05:00', '07:00', true],
    ['22:00', '06:00', '06:00', '08:00', false],
    ['08:00', '16:00', '15:00', '20:00', true],
    ['08:00', '16:00', '16:00', '20:00', false],
    ['01:00', '03:00', '23:00', '02:00', true],
    ['08:00', '16:00', '', '', false],
  ])('%s–%s and %s–%s overlap: %s', (s1, e1, s2, e2, result) => {
    expect(timesOverlap({ startTime: s1, endTime: e1 }, { startTime: s2, endTime: e2 })).toBe(result);
  });

  it('reports a clash with a linked company only when both days hold worked hours', () => {
    const here = entry('2025-06-02', { regularHours: 8, startTime: '08:00', endTime: '16:00' });
    const there = entry('2025-06-02', { regularHours: 4, startTime: '15:00', endTime: '19:00' });
    expect(crossCompanyClash(here, there)).toEqual([
      'U drugom poduzeću već postoji satnica za isti dan.',
      'Početak i završetak rada vremenski se preklapaju.',
    ]);
    expect(crossCompanyClash(here, { ...there, startTime: '16:00', endTime: '20:00' })).toEqual([
      'U drugom poduzeću već postoji satnica za isti dan.',
    ]);
    expect(crossCompanyClash(here, entry('2025-06-02', { stoppageHours: 8 }))).toEqual([]);
    expect(crossCompanyClash(here, entry('2025-06-02', { sickHours: 8 }))).toEqual([]);
    expect(crossCompanyClash(here, undefined)).toEqual([]);
  });
});

describe('the label of absence hours', () => {
  it.each<[Partial<WorkTimeEntry>, string]>([
    [{ holidayNonWorkHours: 8, annualLeaveHours: 1 }, 'Godišnji odmor'],
    [{ holidayNonWorkHours: 8, lockoutHours: 1 }, 'Isključenje s rada'],
    [{ unexcusedHours: 2, militaryHours: 2 }, 'Neopravdani izostanak'],
    [{ holidayNonWorkHours: 8 }, 'Blagdan / neradni dan'],
    [{ regularHours: 8 }, 'Izostanak'],
  ])('%o is %s', (hours, label) => {
    expect(absenceLabelOfHours(entry('2025-06-02', hours))).toBe(label);
  });
});

describe('the work week of proposals', () => {
  it('agrees with the calendar on every day from 1999 to 2031', async () => {
    const { addDays, weekday } = await import('../calendar/dates');
    const noHolidays = company();
    const six = employee({ workweekDays: 6, weeklyHours: 48, employmentStart: undefined });
    const five = employee({ employmentStart: undefined });
    for (let date = '1999-01-01'; date <= '2031-12-31'; date = addDays(date, 1)) {
      const day = weekday(date);
      expect(proposeDay(six, date, noHolidays).note === NOT_PROCESSED, date).toBe(day !== 0);
      expect(proposeDay(five, date, noHolidays).note === NOT_PROCESSED, date).toBe(day !== 0 && day !== 6);
    }
  });
});

describe('holiday lists of the proposals', () => {
  it('notices a list changed in place', () => {
    const holidays = [{ date: '2025-06-02', name: 'Dan' }];
    const c = company({ ...june, holidays });
    const who = employee();
    expect(proposeDay(who, '2025-06-03', c).note).toBe(NOT_PROCESSED);
    holidays.push({ date: '2025-06-03', name: 'Drugi dan' });
    expect(proposeDay(who, '2025-06-03', c)).toMatchObject({ holidayNonWorkHours: 8, note: 'Blagdan / neradni dan' });
  });
});

describe('the entries of a month', () => {
  it('gives every day, stored or proposed, without hours of switched-off categories', () => {
    const off = company({ ...june, enabledModules: { leave: false, sick: true, timesheets: true } });
    const who = { ...absent, workTimeEntries: [entry('2025-06-17', { annualLeaveHours: 8, note: 'Godišnji odmor' }), entry('2025-06-02', { regularHours: 8 })] };
    const days = monthEntries(who, '2025-06', off);
    expect(days).toHaveLength(30);
    expect(days[1]).toBe(who.workTimeEntries[1]);
    expect(days[16]).toMatchObject({ date: '2025-06-17', annualLeaveHours: 0 });
    expect(totalsOfEntries(days)).toEqual(monthTotals(who, '2025-06', off));
    expect(totalsOfEntries(days).annual).toBe(0);
  });

  it('passes over a damaged stored entry without a date', () => {
    const damaged = { ...entry('2025-06-03', { regularHours: 8 }), date: null } as unknown as WorkTimeEntry;
    const who = { ...absent, workTimeEntries: [damaged, entry('2025-06-02', { regularHours: 8 })] };
    const days = monthEntries(who, '2025-06', june);
    expect(days).toHaveLength(30);
    expect(days[1]).toBe(who.workTimeEntries[1]);
    expect(days.includes(damaged)).toBe(false);
  });
});
