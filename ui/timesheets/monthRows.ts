// The month's employees and the overview rows of the timesheets: counts, status, filter and sort.
import {
  compareNames,
  daysOfMonth,
  employedDuring,
  firstDayOfMonth,
  isDeparted,
  isMonthClosed,
  isProcessed,
  isWorkdayFor,
  lastDayOfMonth,
  monthTotals,
  sortEmployees,
} from '../domain';
import type { CompanyData, Employee, IsoDate, IsoMonth, MonthTotals } from '../domain';

type StatusTone = 'success' | 'warning' | 'danger';
export type OverviewFilter = 'all' | 'complete' | 'incomplete';
export type OverviewSortKey =
  | 'name'
  | 'progress'
  | 'regular'
  | 'overtime'
  | 'night'
  | 'sunday'
  | 'holidayWork'
  | 'annual'
  | 'sick'
  | 'other'
  | 'worked'
  | 'status';
export interface OverviewSort {
  key: OverviewSortKey;
  descending: boolean;
}
export const DEFAULT_OVERVIEW_SORT: OverviewSort = { key: 'name', descending: false };

export interface OverviewRow {
  employee: Employee;
  totals: MonthTotals;
  expected: number;
  processed: number;
  complete: boolean;
  other: number;
  worked: number;
  status: { text: string; tone: StatusTone };
  departed: boolean;
}

/** The view opens on the business year with the current calendar month. */
export function initialMonth(year: number, today: IsoDate): IsoMonth {
  return `${String(year).padStart(4, '0')}-${today.slice(5, 7)}`;
}

/** Today when it lies in the month, else the month's first day. */
export function processingDateFor(month: IsoMonth, today: IsoDate): IsoDate {
  return today.startsWith(month) ? today : firstDayOfMonth(month);
}

/** Employees employed on at least one day of the month, by name. */
export function monthEmployees(company: Pick<CompanyData, 'employees'>, month: IsoMonth): Employee[] {
  const period = { start: firstDayOfMonth(month), end: lastDayOfMonth(month) };
  return sortEmployees(company.employees.filter((e) => employedDuring(e, period)));
}

/** Working days of the month up to today, and how many of them the office has processed. */
export function dayCounts(employee: Employee, month: IsoMonth, company: CompanyData, today: IsoDate) {
  let expected = 0;
  let processed = 0;
  for (const date of daysOfMonth(month)) {
    if (date > today) break;
    if (!isWorkdayFor(employee, date, company)) continue;
    expected += 1;
    if (isProcessed(employee, date, company)) processed += 1;
  }
  return { expected, processed };
}

function otherAbsence(t: MonthTotals): number {
  return round2(t.holiday + t.paid + t.unpaid + t.family + t.other + t.unexcused);
}

export function round2(value: number): number {
  return Math.round(value * 100) / 100;
}

function statusOf(closed: boolean, expected: number, complete: boolean): OverviewRow['status'] {
  if (closed) return { text: 'Zaključano', tone: 'success' };
  if (expected === 0) return { text: 'Nema dospjelih dana', tone: 'warning' };
  if (complete) return { text: 'Dovršeno', tone: 'success' };
  return { text: 'Nedovršeno', tone: 'danger' };
}

export function overviewRow(employee: Employee, month: IsoMonth, company: CompanyData, today: IsoDate): OverviewRow {
  const totals = monthTotals(employee, month, company);
  const { expected, processed } = dayCounts(employee, month, company, today);
  const complete = expected > 0 && processed >= expected;
  return {
    employee,
    totals,
    expected,
    processed,
    complete,
    other: otherAbsence(totals),
    worked: round2(totals.regular + totals.overtime),
    status: statusOf(isMonthClosed(company, month), expected, complete),
    departed: isDeparted(employee, today),
  };
}

export function overviewRows(company: CompanyData, month: IsoMonth, today: IsoDate): OverviewRow[] {
  return monthEmployees(company, month).map((e) => overviewRow(e, month, company, today));
}

export function filterRows(rows: readonly OverviewRow[], filter: OverviewFilter): OverviewRow[] {
  if (filter === 'all') return [...rows];
  return rows.filter((row) => row.complete === (filter === 'complete'));
}

function sortValue(row: OverviewRow, key: OverviewSortKey): number {
  switch (key) {
    case 'progress':
      return row.expected > 0 ? row.processed / row.expected : -1;
    case 'status':
      return row.complete ? 1 : 0;
    case 'other':
      return row.other;
    case 'worked':
      return row.worked;
    case 'name':
      return 0;
    default:
      return row.totals[key];
  }
}

/** Equal values fall back to the name; descending reverses the whole comparison. */
export function sortRows(rows: readonly OverviewRow[], sort: OverviewSort): OverviewRow[] {
  const sign = sort.descending ? -1 : 1;
  return [...rows].sort((a, b) => {
    const byValue = sort.key === 'name' ? 0 : sortValue(a, sort.key) - sortValue(b, sort.key);
    const order = byValue !== 0 ? byValue : compareNames(a.employee.name, b.employee.name);
    return sign * order;
  });
}

export function nextSort(current: OverviewSort, key: OverviewSortKey): OverviewSort {
  if (current.key === key && !current.descending) return { key, descending: true };
  return { key, descending: false };
}

export function sortMark(current: OverviewSort, key: OverviewSortKey): string {
  if (current.key !== key) return '↕';
  return current.descending ? '▼' : '▲';
}
