import { describe, expect, it } from 'vitest';
import type { CompanyData, Employee } from '../domain';
import { company, employee } from '../domain/testing/fixtures';
import { dayDialogEntries, kindLabel, kindWord, monthView } from './monthRecords';

const person = (id: string, name: string, overrides: Partial<Employee> = {}) => employee({ id, name, code: id, oib: '', ...overrides });
const leave = (id: string, start: string, end: string, status: 'planirano' | 'otkazano' = 'planirano') => ({ id, start, end, note: '', status });

function companyOf(employees: Employee[], overrides: Partial<CompanyData> = {}): CompanyData {
  return company({ year: 2025, employees, ...overrides });
}

describe('month records', () => {
  it('count a leave from 20 January to 10 March once in each of the three months', () => {
    const data = companyOf([person('a', 'ANA A', { leaves: [leave('l', '2025-01-20', '2025-03-10')] })]);
    for (const month of ['2025-01', '2025-02', '2025-03']) {
      const view = monthView(data, month, '2025-02-01');
      expect(view.records.map((r) => r.record.id)).toEqual(['l']);
      expect(view.distinctEmployees).toBe(1);
    }
    expect(monthView(data, '2025-04', '2025-02-01').records).toEqual([]);
    expect(monthView(data, '2025-02', '2025-02-01').cells.every((cell) => cell.entries.length === 1)).toBe(true);
  });

  it('leave out cancelled leaves, later-justified absences, special absences and periods that cannot be placed', () => {
    const data = companyOf([
      person('a', 'ANA A', {
        leaves: [leave('cancelled', '2025-03-03', '2025-03-04', 'otkazano'), leave('kept', '2025-03-05', '2025-03-05'), { id: 'broken', start: '2025-03-40', end: '2025-03-41' } as never],
        unexcusedAbsences: [
          { id: 'justified', start: '2025-03-03', end: '2025-03-03', status: 'naknadno-opravdano', note: '' },
          { id: 'open', start: '2025-03-06', end: '2025-03-06', status: 'evidentirano', note: '' },
        ],
        specialAbsences: [{ id: 'strike', kind: 'strike', start: '2025-03-03', end: '2025-03-07', documentNumber: '', note: '' }],
        approvedLeaves: [{ id: 'paid', kind: 'paid', reason: '', note: '', start: '2025-03-10', end: '2025-03-10' }],
      }),
    ]);
    const view = monthView(data, '2025-03', '2025-03-01');
    expect(view.records.map((r) => [r.record.id, r.kind])).toEqual([
      ['kept', 'leave'],
      ['paid', 'paid'],
      ['open', 'unexcused'],
    ]);
  });

  it('tags a departed employee from the day after the employment ended', () => {
    const data = companyOf([person('a', 'ANA A', { employmentEnd: '2025-03-10', sickLeaves: [{ id: 's', start: '2025-03-05', end: '2025-03-20', note: '' }] })]);
    const cells = monthView(data, '2025-03', '2025-03-01').cells;
    expect(cells[9].entries[0].departed).toBe(false);
    expect(cells[10].entries[0].departed).toBe(true);
    expect(cells[19].entries[0].departed).toBe(true);
    expect(cells[20].entries).toEqual([]);
  });

  it('shows three of five absentees with the rest counted, and lists all five by name', () => {
    const names = ['ZORAN Z', 'ČEDO Č', 'ANA A', 'CVITA C', 'ĐURO Đ'];
    const data = companyOf(names.map((name, i) => person(`e${i}`, name, { leaves: [leave(`l${i}`, '2025-03-12', '2025-03-12')] })));
    const view = monthView(data, '2025-03', '2025-03-01');
    const day = view.cells[11];
    expect(day.entries.map((e) => [e.employee.name, e.shade])).toEqual([
      ['ZORAN Z', 0],
      ['ČEDO Č', 1],
      ['ANA A', 2],
    ]);
    expect(day.more).toBe(2);
    expect(dayDialogEntries(view.records, '2025-03-12').map((e) => e.employee.name)).toEqual(['ANA A', 'CVITA C', 'ČEDO Č', 'ĐURO Đ', 'ZORAN Z']);
  });
});

describe('month grid', () => {
  it.each([
    ['2025-09', 0, 30],
    ['2025-06', 6, 30],
    ['2024-02', 3, 29],
  ])('%s starts after %i empty cells and has %i days', (month, leading, days) => {
    const view = monthView(companyOf([]), month, '2025-01-01');
    expect(view.leading).toBe(leading);
    expect(view.cells).toHaveLength(days);
  });

  it('shades Saturdays and Sundays for everybody and marks holidays and non-working days by name', () => {
    const data = companyOf([person('a', 'ANA A', { workweekDays: 6 })], {
      holidays: [
        { date: '2025-05-01', name: 'Praznik rada' },
        { date: '2025-05-02', name: 'Dan tvrtke' },
        { date: '2025-06-22', name: 'Dan antifašističke borbe' },
      ],
    });
    const view = monthView(data, '2025-05', '2025-05-02');
    expect(view.cells.filter((c) => c.weekend).map((c) => c.day)).toEqual([3, 4, 10, 11, 17, 18, 24, 25, 31]);
    expect(view.cells.filter((c) => c.holiday).map((c) => [c.day, c.holiday?.name])).toEqual([
      [1, 'Praznik rada'],
      [2, 'Dan tvrtke'],
    ]);
    expect(view.holidays.map((h) => h.name)).toEqual(['Praznik rada', 'Dan tvrtke']);
    expect(view.cells[1].today).toBe(true);
  });

  it('names the kinds in the tooltip as the calendar words them', () => {
    const data = companyOf([
      person('a', 'ANA A', {
        familyLeaves: [{ id: 'f', type: 'ocinski', start: '2025-03-01', end: '2025-03-02', note: '' }],
        approvedLeaves: [{ id: 'u', kind: 'unpaid', reason: '', note: '', start: '2025-03-01', end: '2025-03-01' }],
      }),
    ]);
    expect(monthView(data, '2025-03', '2025-03-01').records.map(kindWord)).toEqual(['Očinski dopust', 'neplaćeni dopust']);
  });

  it('names the kinds in the day dialog and the tooltip by the absence labels', () => {
    const data = companyOf([
      person('a', 'ANA A', {
        leaves: [{ id: 'l', start: '2025-03-03', end: '2025-03-04', note: '', status: 'planirano' }],
        sickLeaves: [{ id: 's', start: '2025-03-05', end: '2025-03-05', note: '' }],
        approvedLeaves: [{ id: 'p', kind: 'paid', reason: '', note: '', start: '2025-03-06', end: '2025-03-06' }],
        unexcusedAbsences: [{ id: 'n', start: '2025-03-07', end: '2025-03-07', note: '', status: 'evidentirano' }],
      }),
    ]);
    const records = monthView(data, '2025-03', '2025-03-01').records;
    expect(records.map(kindLabel)).toEqual(['Godišnji odmor', 'Bolovanje', 'Plaćeni dopust', 'Neopravdani izostanak']);
    expect(records.map(kindWord)).toEqual(['godišnji', 'bolovanje', 'plaćeni dopust', 'neopravdani izostanak']);
  });
});
