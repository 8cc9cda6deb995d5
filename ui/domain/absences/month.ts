// The absences of a month, as the calendar lists them.
import { isIsoMonth, firstDayOfMonth, lastDayOfMonth } from '../calendar/dates';
import { compareNames } from '../employees/search';
import { workWeekOf, workingDaysWithin, type HolidayInput } from '../calendar/holidays';
import { listOf } from '../register/values';
import { approvedLeaveKindText } from './records';
import type { AbsenceKind, AbsenceRecord, Employee, IsoMonth } from '../types';

export interface MonthAbsence {
  employee: Employee;
  kind: AbsenceKind;
  label: string;
  record: AbsenceRecord;
  /** Working days of the part of the period inside the month. */
  workingDays: number;
}

const SPECIAL_MONTH_LABELS: Record<string, string> = {
  'personal-care': 'Osobna skrb',
  candidate: 'Dopust kandidata',
  requested: 'Izostanak na zahtjev radnika',
  military: 'Vojna obveza',
  strike: 'Štrajk',
  lockout: 'Isključenje s rada',
};

/** Absence periods of the employees that have working days in the month. */
export function absencesInMonth(employees: readonly Employee[], month: IsoMonth, holidays: HolidayInput): MonthAbsence[] {
  if (!isIsoMonth(month)) return [];
  const first = firstDayOfMonth(month);
  const last = lastDayOfMonth(month);
  const items: MonthAbsence[] = [];
  for (const employee of employees) {
    const week = workWeekOf(employee.workweekDays);
    const consider = (kind: AbsenceKind, record: AbsenceRecord, label: string | undefined) => {
      if (!label || !record) return;
      const days = workingDaysWithin(record, first, last, holidays, week);
      if (days > 0) items.push({ employee, kind, label, record, workingDays: days });
    };
    for (const r of listOf<AbsenceRecord & { status?: string }>(employee.leaves)) {
      if (r.status !== 'otkazano') consider('leave', r, 'Godišnji odmor');
    }
    for (const r of listOf<AbsenceRecord>(employee.sickLeaves)) consider('sick', r, 'Bolovanje');
    for (const r of listOf<AbsenceRecord>(employee.familyLeaves)) consider('family', r, 'Rodiljni / obiteljski dopust');
    for (const r of listOf<AbsenceRecord & { kind?: string }>(employee.approvedLeaves)) {
      consider('approved', r, approvedLeaveKindText(r.kind));
    }
    for (const r of listOf<AbsenceRecord & { kind?: string }>(employee.specialAbsences)) {
      // Own members only: a stored kind such as "constructor" is no kind of special absence.
      consider('special', r, typeof r.kind === 'string' && Object.hasOwn(SPECIAL_MONTH_LABELS, r.kind) ? SPECIAL_MONTH_LABELS[r.kind] : undefined);
    }
    for (const r of listOf<AbsenceRecord & { status?: string }>(employee.unexcusedAbsences)) {
      if (r.status !== 'naknadno-opravdano') consider('unexcused', r, 'Neopravdani izostanak');
    }
  }
  return items.sort(
    (a, b) =>
      (a.record.start < b.record.start ? -1 : a.record.start > b.record.start ? 1 : 0) ||
      compareNames(a.employee.name, b.employee.name) ||
      compareNames(a.label, b.label),
  );
}
