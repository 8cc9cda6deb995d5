import { describe, expect, it } from 'vitest';
import type { Employee, EntitlementCalc } from '../domain';
import { codeSuffix, nextSort, passesFilter, visibleRows, type EmployeeRow, type ListFilter, type ListSort } from './employeeRows';

const today = '2026-03-15';

function row(employee: Partial<Employee>, calc: Partial<EntitlementCalc> = {}): EmployeeRow {
  return {
    employee: { id: employee.code ?? employee.name, code: '', name: '', oib: '', ...employee } as Employee,
    calc: {
      entitlement: 20,
      recordedCarryover: 0,
      used: 0,
      reserved: 0,
      currentYearBalance: 20,
      balance: 20,
      expiredCarryover: 0,
      carryoverExceptionActive: false,
      ...calc,
    } as EntitlementCalc,
  };
}

const fixture: EmployeeRow[] = [
  row({ code: '120', name: 'KOVAČ ANA', employmentStart: '2020-02-01' }, { entitlement: 22, balance: 10 }),
  row({ code: '121', name: 'ĆOPIĆ MARKO', employmentStart: '2026-05-01' }, { entitlement: 22, balance: 2 }),
  row({ code: '7', name: 'BABIĆ IVA', employmentEnd: '2026-12-31' }, { entitlement: 20, balance: -1, currentYearBalance: -1 }),
  row({ code: '8', name: 'ANIĆ TOMO', employmentStart: '2019-01-01', employmentEnd: '2026-01-31' }, { balance: 5 }),
  row({ code: '9', name: 'ZORIĆ LUKA', employmentStart: '2018-01-01', employmentEnd: '2025-06-30', offboardingCompletedAt: '2025-07-02T10:00:00.000Z' }, { balance: 3 }),
];

const names = (rows: EmployeeRow[]) => rows.map((r) => r.employee.name);
const show = (options: Partial<{ filter: ListFilter; search: string; sort: ListSort }>) =>
  names(visibleRows(fixture, { filter: 'all', search: '', sort: { key: 'name', direction: 'asc' }, date: today, ...options }));

describe('list filters', () => {
  it.each<[ListFilter, string[]]>([
    ['all', ['ANIĆ TOMO', 'BABIĆ IVA', 'ĆOPIĆ MARKO', 'KOVAČ ANA', 'ZORIĆ LUKA']],
    // a later start is still listed, a future end too; only a past end leaves
    ['active', ['BABIĆ IVA', 'ĆOPIĆ MARKO', 'KOVAČ ANA']],
    ['inactive', ['ANIĆ TOMO']],
    ['archived', ['ZORIĆ LUKA']],
    // balance 3 or less, negative and archived included
    ['low', ['BABIĆ IVA', 'ĆOPIĆ MARKO', 'ZORIĆ LUKA']],
  ])('%s shows %j', (filter, expected) => {
    expect(show({ filter })).toEqual(expected);
  });

  it('counts an end on the reference date as still employed', () => {
    expect(passesFilter(row({ employmentEnd: today }), 'active', today)).toBe(true);
    expect(passesFilter(row({ employmentEnd: today }), 'inactive', today)).toBe(false);
  });
});

describe('search', () => {
  it.each<[string, string[]]>([
    ['12', ['ĆOPIĆ MARKO', 'KOVAČ ANA']],
    ['ana', []],
    ['kov', ['KOVAČ ANA']],
    ['cop', ['ĆOPIĆ MARKO']],
    ['  ', ['ANIĆ TOMO', 'BABIĆ IVA', 'ĆOPIĆ MARKO', 'KOVAČ ANA', 'ZORIĆ LUKA']],
  ])('"%s" finds %j', (search, expected) => {
    expect(show({ search })).toEqual(expected);
  });
});

describe('sort', () => {
  it.each<[ListSort, string[]]>([
    [{ key: 'name', direction: 'desc' }, ['ZORIĆ LUKA', 'KOVAČ ANA', 'ĆOPIĆ MARKO', 'BABIĆ IVA', 'ANIĆ TOMO']],
    // equal entitlements tie-break by name, then the direction turns everything round
    [{ key: 'entitlement', direction: 'desc' }, ['KOVAČ ANA', 'ĆOPIĆ MARKO', 'ZORIĆ LUKA', 'BABIĆ IVA', 'ANIĆ TOMO']],
    [{ key: 'entitlement', direction: 'asc' }, ['ANIĆ TOMO', 'BABIĆ IVA', 'ZORIĆ LUKA', 'ĆOPIĆ MARKO', 'KOVAČ ANA']],
    // no start date sorts last
    [{ key: 'employmentStart', direction: 'asc' }, ['ZORIĆ LUKA', 'ANIĆ TOMO', 'KOVAČ ANA', 'ĆOPIĆ MARKO', 'BABIĆ IVA']],
    [{ key: 'balance', direction: 'asc' }, ['BABIĆ IVA', 'ĆOPIĆ MARKO', 'ZORIĆ LUKA', 'ANIĆ TOMO', 'KOVAČ ANA']],
    // Arhiviran < Nisko stanje < Prekoračenje < U redu, ties by name
    [{ key: 'status', direction: 'asc' }, ['ZORIĆ LUKA', 'ĆOPIĆ MARKO', 'BABIĆ IVA', 'ANIĆ TOMO', 'KOVAČ ANA']],
  ])('%j', (sort, expected) => {
    expect(show({ sort })).toEqual(expected);
  });

  it('turns the current key round once, any other key starts ascending', () => {
    expect(nextSort({ key: 'name', direction: 'asc' }, 'name')).toEqual({ key: 'name', direction: 'desc' });
    expect(nextSort({ key: 'name', direction: 'desc' }, 'name')).toEqual({ key: 'name', direction: 'asc' });
    expect(nextSort({ key: 'balance', direction: 'desc' }, 'used')).toEqual({ key: 'used', direction: 'asc' });
  });

  it('never breaks on an employee with missing fields', () => {
    const broken = row({ id: 'x' } as Partial<Employee>, { balance: undefined as unknown as number, entitlement: Number.NaN });
    delete (broken.employee as Partial<Employee>).name;
    delete (broken.employee as Partial<Employee>).code;
    const rows = [...fixture, broken];
    for (const key of ['name', 'employmentStart', 'entitlement', 'balance', 'status'] as const) {
      expect(visibleRows(rows, { filter: 'all', search: '', sort: { key, direction: 'asc' }, date: today })).toHaveLength(6);
    }
    expect(visibleRows(rows, { filter: 'all', search: 'k', sort: { key: 'name', direction: 'asc' }, date: today })).toHaveLength(1);
  });
});

describe('the low-balance filter', () => {
  it.each<[string, Partial<EntitlementCalc>, boolean]>([
    ['a balance of 2 from this year', { entitlement: 20, used: 18, balance: 2 }, true],
    ['an overdrawn balance', { entitlement: 10, used: 12, balance: -2 }, true],
    ['no leave at all this year (starts next year, or left last year)', { entitlement: 0, used: 0, reserved: 0, recordedCarryover: 0, balance: 0 }, false],
    ['only carried-over days left', { entitlement: 0, recordedCarryover: 2, balance: 2 }, true],
    ['a balance above 3', { entitlement: 20, balance: 4 }, false],
  ])('%s: listed %s', (_, calc, listed) => {
    expect(passesFilter(row({ name: 'X' }, calc), 'low', today)).toBe(listed);
  });
});

describe('row texts', () => {
  it.each<[string, string, Partial<Employee>]>([
    ['archived, before departed', ' · arhiviran', { employmentEnd: '2025-06-30', offboardingCompletedAt: '2025-07-02T10:00:00.000Z' }],
    ['an end that has passed', ' · odjavljen', { employmentEnd: '2026-01-31' }],
    ['a fixed-term end still to come', '', { employmentEnd: '2026-12-31' }],
    ['an end today, the last day of work', '', { employmentEnd: today }],
    ['no end', '', {}],
  ])('after the code, %s shows "%s"', (_name, suffix, fields) => {
    expect(codeSuffix(row({ code: '1', name: 'X', ...fields }).employee, today)).toBe(suffix);
  });
});
