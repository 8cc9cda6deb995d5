// The overview's counts, status, filter and sort on a June with leave, entries and late starters.
import { describe, expect, it } from 'vitest';
import { company, documentOf, employee, entry } from '../domain/testing/fixtures';
import type { CompanyData } from '../domain';
import { dayCounts, filterRows, initialMonth, monthEmployees, nextSort, overviewRow, overviewRows, processingDateFor, sortMark, sortRows } from './monthRows';

const TODAY = '2025-06-15';
const leave = (start: string, end: string) => ({ id: `leave-${start}`, start, end, days: 5, status: 'odobreno', createdAt: '' });

function june(employees = [employee()], extra: Partial<CompanyData> = {}) {
  return documentOf({ id: 'c1', data: company({ employees, holidays: [{ date: '2025-06-25', name: 'Dan državnosti' }], ...extra }) });
}

describe('expected and processed days', () => {
  it.each([
    ['a month without entries', employee(), 10, 0],
    ['two confirmed days', employee({ workTimeEntries: [entry('2025-06-02', { regularHours: 8 }), entry('2025-06-03', { regularHours: 8 })] }), 10, 2],
    ['a week of annual leave', employee({ leaves: [leave('2025-06-09', '2025-06-13')] as never }), 10, 5],
    ['a start on the 10th', employee({ employmentStart: '2025-06-10' }), 4, 0],
    ['a departure on the 4th', employee({ employmentEnd: '2025-06-04' }), 3, 0],
    ['a start after today', employee({ employmentStart: '2025-06-20' }), 0, 0],
    ['an empty stored entry', employee({ workTimeEntries: [entry('2025-06-02')] }), 10, 0],
  ])('counts %s', (_case, person, expected, processed) => {
    expect(dayCounts(person, '2025-06', june([person]), TODAY)).toEqual({ expected, processed });
  });

  it('counts nothing after today and treats a later month as all future', () => {
    expect(dayCounts(employee(), '2025-07', june(), TODAY)).toEqual({ expected: 0, processed: 0 });
  });
});

describe('status of a row', () => {
  const full = employee({
    workTimeEntries: ['02', '03', '04', '05', '06', '09', '10', '11', '12', '13'].map((d) => entry(`2025-06-${d}`, { regularHours: 8 })),
  });
  it.each([
    ['Nedovršeno', 'danger', employee(), june()],
    ['Dovršeno', 'success', full, june([full])],
    ['Nema dospjelih dana', 'warning', employee({ employmentStart: '2025-06-20' }), june([employee({ employmentStart: '2025-06-20' })])],
    ['Zaključano', 'success', employee(), june([employee()], { closedWorkTimeMonths: [{ month: '2025-06', closedAt: '' }] })],
  ])('reads "%s"', (text, tone, person, doc) => {
    expect(overviewRow(person, '2025-06', doc, TODAY).status).toEqual({ text, tone });
  });

  it('sums worked and other absence hours from the month totals', () => {
    const person = employee({
      workTimeEntries: [entry('2025-06-02', { regularHours: 6, overtimeHours: 2 }), entry('2025-06-03', { paidLeaveHours: 8 }), entry('2025-06-04', { unexcusedHours: 3 })],
    });
    const row = overviewRow(person, '2025-06', june([person]), TODAY);
    // The holiday on the 25th adds its 8 planned hours to the other absences.
    expect([row.worked, row.other]).toEqual([8, 19]);
  });
});

describe('the month and its employees', () => {
  it('opens on the business year with the current calendar month', () => {
    expect(initialMonth(2025, '2026-01-12')).toBe('2025-01');
    expect(processingDateFor('2025-01', '2026-01-12')).toBe('2025-01-01');
    expect(processingDateFor('2026-01', '2026-01-12')).toBe('2026-01-12');
  });

  it('lists employees employed on a day of the month, by name', () => {
    const people = [
      employee({ id: 'z', name: 'ŽELJKO BABIĆ' }),
      employee({ id: 'c', name: 'ČEDO ANIĆ' }),
      employee({ id: 'gone', name: 'ANA GOTOVA', employmentEnd: '2025-05-31' }),
      employee({ id: 'late', name: 'BORNA KASNI', employmentStart: '2025-07-01' }),
    ];
    expect(monthEmployees(june(people), '2025-06').map((e) => e.id)).toEqual(['c', 'z']);
  });
});

describe('filter and sort', () => {
  const people = [
    employee({ id: 'a', name: 'ANA', workTimeEntries: [entry('2025-06-02', { regularHours: 8, overtimeHours: 1 })] }),
    employee({ id: 'b', name: 'BRANKO', workTimeEntries: ['02', '03', '04', '05', '06', '09', '10', '11', '12', '13'].map((d) => entry(`2025-06-${d}`, { regularHours: 8 })) }),
    employee({ id: 'c', name: 'CVITA', employmentStart: '2025-06-20' }),
    employee({ id: 'd', name: 'ĆIRO', workTimeEntries: [entry('2025-06-02', { overtimeHours: 1 })] }),
  ];
  const rows = overviewRows(june(people), '2025-06', TODAY);
  const ids = (list: { employee: { id: string } }[]) => list.map((r) => r.employee.id);

  it.each([
    ['all', ['a', 'b', 'c', 'd']],
    ['complete', ['b']],
    ['incomplete', ['a', 'c', 'd']],
  ] as const)('filters %s', (filter, expected) => {
    expect(ids(filterRows(rows, filter))).toEqual(expected);
  });

  it.each([
    [{ key: 'name', descending: true }, ['d', 'c', 'b', 'a']],
    [{ key: 'progress', descending: false }, ['c', 'a', 'd', 'b']],
    [{ key: 'overtime', descending: false }, ['b', 'c', 'a', 'd']],
    [{ key: 'overtime', descending: true }, ['d', 'a', 'c', 'b']],
    [{ key: 'status', descending: false }, ['a', 'c', 'd', 'b']],
  ] as const)('sorts by %o', (sort, expected) => {
    expect(ids(sortRows(rows, sort))).toEqual(expected);
  });

  it('turns the current ascending key descending and any other click ascending', () => {
    expect(nextSort({ key: 'name', descending: false }, 'name')).toEqual({ key: 'name', descending: true });
    expect(nextSort({ key: 'name', descending: true }, 'name')).toEqual({ key: 'name', descending: false });
    expect(nextSort({ key: 'name', descending: true }, 'sick')).toEqual({ key: 'sick', descending: false });
    expect([sortMark({ key: 'sick', descending: false }, 'sick'), sortMark({ key: 'sick', descending: true }, 'sick'), sortMark({ key: 'sick', descending: true }, 'name')]).toEqual(['▲', '▼', '↕']);
  });
});
