import { describe, expect, it } from 'vitest';
import { company, employee, entry } from '../testing/fixtures';
import type { Employee, WorkTimeEntry } from '../types';
import { refreshCompanyForHolidays, refreshForHolidays, refreshWorkTimeEntries } from './refresh';

// June 2025: Monday 16th to Friday 20th, the 19th a holiday, the 21st a Saturday.
const june = company({ holidays: [{ date: '2025-06-19', name: 'Tijelovo' }] });
const leave = { id: 'l1', start: '2025-06-16', end: '2025-06-22', note: 'Godišnji odmor', status: 'planirano' as const };

function refreshed(who: Partial<Employee>, entries: WorkTimeEntry[]) {
  return refreshWorkTimeEntries(employee({ ...who, workTimeEntries: entries }), june);
}

describe('bringing entries up to date after an absence change', () => {
  it('replaces a covered day by the proposal and keeps its id', () => {
    const result = refreshed({ leaves: [leave] }, [entry('2025-06-16', { id: 'work-keep', regularHours: 8, note: 'x' })]);
    expect(result).toEqual([expect.objectContaining({ id: 'work-keep', date: '2025-06-16', regularHours: 0, annualLeaveHours: 8, note: 'Godišnji odmor' })]);
  });

  it('keeps work recorded on a weekend day or holiday inside the absence', () => {
    const saturday = entry('2025-06-21', { regularHours: 5, overtimeHours: 1, note: 'inventura' });
    const holiday = entry('2025-06-19', { regularHours: 8, holidayWorkHours: 8 });
    const result = refreshed({ leaves: [leave] }, [holiday, saturday]);
    expect(result).toEqual([holiday, saturday]);
  });

  it('after a leave is deleted removes the leave-only entries whatever the note and keeps holiday hours', () => {
    const result = refreshed({ leaves: [] }, [
      entry('2025-06-16', { annualLeaveHours: 8, note: 'Godišnji odmor' }),
      entry('2025-06-17', { annualLeaveHours: 8, note: 'ručno' }),
      entry('2025-06-19', { holidayNonWorkHours: 8, note: 'Blagdan / neradni dan' }),
      entry('2025-06-18', { annualLeaveHours: 4, regularHours: 4, note: 'Godišnji odmor' }),
    ]);
    expect(result).toEqual([
      expect.objectContaining({ date: '2025-06-19', holidayNonWorkHours: 8, note: 'Blagdan / neradni dan' }),
      expect.objectContaining({ date: '2025-06-18', annualLeaveHours: 0, regularHours: 4, note: '' }),
    ]);
  });

  it.each<[string, Partial<WorkTimeEntry>, Partial<WorkTimeEntry> | null]>([
    ['family hours with a family note', { parentalHours: 8, note: 'Rodiljni dopust' }, null],
    ['family hours with the office note', { parentalHours: 8, note: 'rješenje 12' }, { parentalHours: 8, note: 'rješenje 12' }],
    ['paid hours with the automatic note', { paidLeaveHours: 8, note: 'Plaćeni dopust: selidba' }, null],
    ['paid hours with the office note', { paidLeaveHours: 8, note: 'selidba' }, { paidLeaveHours: 8 }],
    ['special hours with the kind text', { militaryHours: 8, note: 'Vojna obveza' }, null],
    ['special hours with another note', { militaryHours: 8, note: 'vježba' }, { militaryHours: 8 }],
    ['sick hours and leftover holiday hours', { sickHours: 4, stoppageHours: 2, note: 'Bolovanje' }, { sickHours: 0, stoppageHours: 2, note: '' }],
    ['unexcused hours', { unexcusedHours: 3, note: 'Neopravdani izostanak' }, null],
  ])('on a day no absence covers: %s', (_name, hours, expected) => {
    const result = refreshed({}, [entry('2025-06-10', hours)]);
    if (expected === null) expect(result).toEqual([]);
    else expect(result).toEqual([expect.objectContaining(expected)]);
  });

  it('writes the holiday proposal into a stale entry on a holiday', () => {
    const result = refreshed({}, [entry('2025-06-19', { annualLeaveHours: 8, note: 'Godišnji odmor' })]);
    expect(result).toEqual([expect.objectContaining({ annualLeaveHours: 0, holidayNonWorkHours: 8, note: 'Blagdan / neradni dan' })]);
  });

  it('returns the same list when nothing changes', () => {
    const entries = [entry('2025-06-10', { regularHours: 8 })];
    expect(refreshed({}, entries)).toBe(entries);
  });
});

describe('bringing entries up to date after a holiday change', () => {
  const holidayNow = company({ holidays: [{ date: '2025-06-10', name: 'Dan firme' }] });
  const holidayGone = company({ holidays: [] });

  it.each<[string, Partial<WorkTimeEntry>, Partial<WorkTimeEntry>]>([
    ['eight regular hours stay', { regularHours: 8 }, { regularHours: 8, holidayNonWorkHours: 0 }],
    ['stoppage hours stay', { stoppageHours: 8 }, { stoppageHours: 8, holidayNonWorkHours: 0 }],
    ['sick hours stay', { sickHours: 8, note: 'Bolovanje' }, { sickHours: 8, holidayNonWorkHours: 0 }],
    ['leave hours give way to the holiday', { annualLeaveHours: 8, note: 'Godišnji odmor' }, { annualLeaveHours: 0, holidayNonWorkHours: 8, note: 'Blagdan / neradni dan' }],
  ])('a day that became a holiday: %s', (_name, hours, expected) => {
    const who = employee({ workTimeEntries: [entry('2025-06-10', { id: 'keep', ...hours })] });
    expect(refreshForHolidays(who, holidayNow)).toEqual([expect.objectContaining({ id: 'keep', ...expected })]);
  });

  it('a day that is no longer a holiday loses its holiday hours and note', () => {
    const who = employee({
      workTimeEntries: [
        entry('2025-06-10', { holidayNonWorkHours: 8, note: 'Blagdan / neradni dan' }),
        entry('2025-06-11', { holidayNonWorkHours: 4, sickHours: 4, note: 'Blagdan / neradni dan' }),
      ],
      sickLeaves: [{ id: 's', start: '2025-06-11', end: '2025-06-11', note: '' }],
    });
    const result = refreshForHolidays(who, holidayGone);
    expect(result).toEqual([expect.objectContaining({ date: '2025-06-11', holidayNonWorkHours: 0, sickHours: 4, note: 'Bolovanje' })]);
  });
});

describe('holiday hours on a day off', () => {
  // Saturday 26 December 2026 is a holiday; a five-day week does not work on Saturdays.
  const december = company({ holidays: [{ date: '2026-12-25', name: 'Božić' }, { date: '2026-12-26', name: 'Sveti Stjepan' }] });
  const stored = [
    entry('2026-12-25', { id: 'friday', holidayNonWorkHours: 8, note: 'Blagdan / neradni dan' }),
    entry('2026-12-26', { id: 'saturday', holidayNonWorkHours: 8, note: 'Blagdan / neradni dan' }),
  ];

  it('are taken from a stored entry when the holidays are refreshed, and a scheduled holiday keeps its hours', () => {
    const result = refreshForHolidays(employee({ workTimeEntries: stored }), december);
    expect(result.map((e) => [e.id, e.holidayNonWorkHours])).toEqual([['friday', 8]]);
    const sixDays = refreshForHolidays(employee({ workweekDays: 6, weeklyHours: 48, workTimeEntries: stored }), december);
    expect(sixDays).toBe(stored);
  });

  it('stay in a month closed for payroll, whichever refresh runs', () => {
    const closed = { ...december, closedWorkTimeMonths: [{ month: '2026-12', closedAt: '2027-01-04T08:00:00.000Z' }] };
    const who = employee({ workTimeEntries: stored, leaves: [{ id: 'l', start: '2026-12-21', end: '2026-12-31', note: '', status: 'planirano' }] });
    expect(refreshForHolidays(who, closed)).toBe(who.workTimeEntries);
    expect(refreshWorkTimeEntries(who, closed)).toBe(who.workTimeEntries);
    expect(refreshWorkTimeEntries(who, december).map((e) => e.id)).toEqual(['friday']);
  });
});

describe('bringing a whole company up to date after a holiday change', () => {
  it('changes only the employees whose entries change', () => {
    const keep = employee({ id: 'keep', workTimeEntries: [entry('2025-06-10', { regularHours: 8 })] });
    const change = employee({ id: 'change', workTimeEntries: [entry('2025-06-10', { holidayNonWorkHours: 8, note: 'Blagdan / neradni dan' })] });
    const before = company({ employees: [keep, change], holidays: [] });
    const after = refreshCompanyForHolidays(before);
    expect(after.employees[0]).toBe(keep);
    expect(after.employees[1].workTimeEntries).toEqual([]);
    const unchanged = company({ employees: [keep], holidays: [] });
    expect(refreshCompanyForHolidays(unchanged)).toBe(unchanged);
  });
});

describe('entries that already match their proposal', () => {
  it('are kept as they are', () => {
    const stored = { ...entry('2025-06-16', { annualLeaveHours: 8, note: 'Godišnji odmor' }) };
    delete stored.startTime;
    delete stored.endTime;
    const entries = [stored];
    expect(refreshWorkTimeEntries(employee({ leaves: [leave], workTimeEntries: entries }), june)).toBe(entries);
  });
});
