// Periods of absence records: matching, sorting, and the work hours they replace.
import { absenceListName, absencesOfKind } from './records';
import type { AbsenceKind, AbsenceRecordBase, Employee, IsoDate, WorkTimeEntry } from '../types';
import { clearWorkHours, hasWorkHours } from '../worktime/fields';

export interface Period {
  start: IsoDate;
  end: IsoDate;
}

export function samePeriod(a: Period, b: Period): boolean {
  return a.start === b.start && a.end === b.end;
}

export function recordsOf(employee: Employee, kind: AbsenceKind): AbsenceRecordBase[] {
  return absencesOfKind(employee, kind);
}

export function withRecords(employee: Employee, kind: AbsenceKind, records: AbsenceRecordBase[]): Employee {
  return { ...employee, [absenceListName(kind)]: records } as Employee;
}

export function sortByStart<T extends Period>(records: T[]): T[] {
  return [...records].sort((a, b) => (a.start < b.start ? -1 : a.start > b.start ? 1 : 0));
}

/** Entries in the period that hold any of the eight work fields. */
export function workHoursDays(employee: Employee, period: Period): WorkTimeEntry[] {
  return (employee.workTimeEntries ?? []).filter(
    (e) => e.date >= period.start && e.date <= period.end && hasWorkHours(e),
  );
}

/** Empties times and work fields of the work-hours days in the period; absence hours and notes stay. */
export function clearWorkHoursIn(employee: Employee, period: Period): { employee: Employee; cleared: number } {
  let cleared = 0;
  const entries = (employee.workTimeEntries ?? []).map((e) => {
    if (e.date < period.start || e.date > period.end || !hasWorkHours(e)) return e;
    cleared += 1;
    return clearWorkHours(e);
  });
  return cleared ? { employee: { ...employee, workTimeEntries: entries }, cleared } : { employee, cleared };
}
