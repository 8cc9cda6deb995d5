// Whether a change of the register would alter what a month closed for payroll shows.
import { isWorkdayFor } from '../employees/employment';
import { leaveCategoryOn, sickCategoryOn } from '../absences/records';
import type { CompanyData, Employee, IsoMonth } from '../types';
import { WORK_TIME_FIELD_KEYS, fieldHours } from './fields';
import { isProcessed, monthEntries, type WorkTimeCompany } from './proposal';

export type FiguresCompany = WorkTimeCompany & Pick<CompanyData, 'closedWorkTimeMonths' | 'employees'>;

/**
 * What payroll reads of one employee's month: every day's hours, whether it is a working day
 * and whether it counts as processed. Days with nothing leave no trace, so an employee who
 * had no part in the month reads the same as one who is not in the register at all.
 */
function monthFigures(employee: Employee | undefined, month: IsoMonth, company: FiguresCompany): string {
  if (!employee) return '';
  const parts: string[] = [];
  for (const entry of monthEntries(employee, month, company)) {
    const hours = WORK_TIME_FIELD_KEYS.map((key) => fieldHours(entry, key));
    const workday = isWorkdayFor(employee, entry.date, company);
    const processed = isProcessed(employee, entry.date, company);
    if (!workday && !processed && hours.every((h) => h === 0)) continue;
    parts.push(`${entry.date}:${hours.join(',')}:${workday ? 'w' : ''}${processed ? 'p' : ''}`);
  }
  return parts.join(';');
}

function sameRules(before: FiguresCompany, after: FiguresCompany): boolean {
  return (
    before.holidays === after.holidays &&
    before.standardDailyHours === after.standardDailyHours &&
    leaveCategoryOn(before) === leaveCategoryOn(after) &&
    sickCategoryOn(before) === sickCategoryOn(after)
  );
}

/** The months closed in `before` whose figures differ in `after`, in calendar order. */
export function closedMonthsAltered(before: FiguresCompany, after: FiguresCompany): IsoMonth[] {
  const months = [...new Set((before.closedWorkTimeMonths ?? []).map((c) => c.month))].sort();
  if (months.length === 0) return [];
  const rulesKept = sameRules(before, after);
  const earlier = new Map((before.employees ?? []).map((e) => [e.id, e]));
  const later = new Map((after.employees ?? []).map((e) => [e.id, e]));
  const ids = [...new Set([...earlier.keys(), ...later.keys()])];
  // Unchanged employees under unchanged rules cannot change a figure; most changes touch one employee.
  const changed = rulesKept ? ids.filter((id) => earlier.get(id) !== later.get(id)) : ids;
  return months.filter((month) =>
    changed.some((id) => monthFigures(earlier.get(id), month, before) !== monthFigures(later.get(id), month, after)),
  );
}

export function closedFiguresMessage(months: readonly IsoMonth[]): string {
  return `Promjena mijenja obračun zaključanih mjeseci ${months.join(', ')}. Prvo ih ponovno otvorite u Evidencijama.`;
}
