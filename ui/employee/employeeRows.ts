// The employee list's view model: its filters, its sort and the texts of a row.
import { balanceStatus, compareNames, finiteNumber, hasLeaveAccount, isDeparted, isLowBalance, matchesSearch, textOf } from '../domain';
import type { Employee, EntitlementCalc, IsoDate } from '../domain';

export interface EmployeeRow {
  employee: Employee;
  calc: EntitlementCalc;
}

export type ListFilter = 'active' | 'all' | 'inactive' | 'archived' | 'low';

export const LIST_FILTERS: { value: ListFilter; label: string }[] = [
  { value: 'active', label: 'Aktivni' },
  { value: 'all', label: 'Svi radnici' },
  { value: 'inactive', label: 'Odjavljeni u obradi' },
  { value: 'archived', label: 'Završena arhiva' },
  { value: 'low', label: 'Nisko stanje' },
];

export type SortKey =
  | 'name'
  | 'employmentStart'
  | 'entitlement'
  | 'carryover'
  | 'used'
  | 'reserved'
  | 'currentYearBalance'
  | 'balance'
  | 'status';

export interface ListSort {
  key: SortKey;
  direction: 'asc' | 'desc';
}

export const DEFAULT_SORT: ListSort = { key: 'name', direction: 'asc' };

/** Pressing the current key while ascending turns it round; anything else sorts that key ascending. */
export function nextSort(sort: ListSort, key: SortKey): ListSort {
  return sort.key === key && sort.direction === 'asc' ? { key, direction: 'desc' } : { key, direction: 'asc' };
}

export function passesFilter(row: EmployeeRow, filter: ListFilter, date: IsoDate): boolean {
  switch (filter) {
    case 'all':
      return true;
    case 'active':
      return !isDeparted(row.employee, date);
    case 'inactive':
      return isDeparted(row.employee, date) && !row.employee.offboardingCompletedAt;
    case 'archived':
      return !!row.employee.offboardingCompletedAt;
    case 'low':
      // Someone with no leave at all this year (not started yet, left in an earlier year) is not running low.
      return isLowBalance(row.calc.balance) && hasLeaveAccount(row.calc);
  }
}

/** The chip's text, always the Croatian one: the status sort compares these. */
export function statusLabel(row: EmployeeRow): string {
  return row.employee.offboardingCompletedAt ? 'Arhiviran' : balanceStatus(row.calc.balance).label;
}

function compareByKey(a: EmployeeRow, b: EmployeeRow, key: SortKey): number {
  switch (key) {
    case 'name':
      return compareNames(textOf(a.employee.name), textOf(b.employee.name));
    case 'employmentStart':
      return compareText(textOf(a.employee.employmentStart) || '9999-12-31', textOf(b.employee.employmentStart) || '9999-12-31');
    case 'carryover':
      return finiteNumber(a.calc.recordedCarryover) - finiteNumber(b.calc.recordedCarryover);
    case 'status':
      return compareNames(statusLabel(a), statusLabel(b));
    default:
      return finiteNumber(a.calc[key]) - finiteNumber(b.calc[key]);
  }
}

function compareText(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}

/** Ties fall back to the name; the direction applies after the tie-break. */
function compareRows(a: EmployeeRow, b: EmployeeRow, sort: ListSort): number {
  let result = compareByKey(a, b, sort.key);
  if (result === 0 && sort.key !== 'name') result = compareByKey(a, b, 'name');
  return sort.direction === 'desc' ? -result : result;
}

export function visibleRows(rows: EmployeeRow[], options: { filter: ListFilter; search: string; sort: ListSort; date: IsoDate }): EmployeeRow[] {
  const shown = rows.filter((row) => passesFilter(row, options.filter, options.date) && matchesSearch(row.employee, options.search));
  return shown.sort((a, b) => compareRows(a, b, options.sort));
}

/** What follows the code under the name; a fixed-term end still to come is no departure. */
export function codeSuffix(employee: Employee, date: IsoDate): string {
  if (employee.offboardingCompletedAt) return ' · arhiviran';
  if (isDeparted(employee, date)) return ' · odjavljen';
  return '';
}
