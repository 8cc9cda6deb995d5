// Employment dates and types: who is employed on a day and who works on it.
import { isScheduledDay } from '../calendar/holidays';
import type { CompanyData, Employee, EmploymentType, IsoDate } from '../types';

export const EMPLOYMENT_TYPE_TEXTS: Record<EmploymentType, string> = {
  puno: 'Puno radno vrijeme',
  nepuno: 'Nepuno radno vrijeme',
  dodatni: 'Dodatni rad',
};

export function isEmploymentType(value: unknown): value is EmploymentType {
  return typeof value === 'string' && Object.hasOwn(EMPLOYMENT_TYPE_TEXTS, value);
}

export function isEmployedOn(employee: Pick<Employee, 'employmentStart' | 'employmentEnd'>, date: IsoDate): boolean {
  const start = employee.employmentStart;
  const end = employee.employmentEnd;
  return (!start || start <= date) && (!end || end >= date);
}

/** Employment ended before the date. */
export function isDeparted(employee: Pick<Employee, 'employmentEnd'>, date: IsoDate): boolean {
  return !!employee.employmentEnd && employee.employmentEnd < date;
}

/** Moved to the finished archive after the final settlement. */
export function isArchived(employee: Pick<Employee, 'offboardingCompletedAt'>): boolean {
  return !!employee.offboardingCompletedAt;
}

/** The person is employed on at least one day of the period. */
export function employedDuring(
  employee: Pick<Employee, 'employmentStart' | 'employmentEnd'>,
  period: { start: IsoDate; end: IsoDate },
): boolean {
  if (employee.employmentStart && employee.employmentStart > period.end) return false;
  if (employee.employmentEnd && employee.employmentEnd < period.start) return false;
  return true;
}

/** Employed on the date and scheduled to work on it. */
export function isWorkdayFor(employee: Employee, date: IsoDate, company: Pick<CompanyData, 'holidays'>): boolean {
  return isEmployedOn(employee, date) && isScheduledDay(employee, date, company);
}
