// Reading stored absence periods defensively: a damaged or missing date makes a period unplaceable.
import { absencesOfKind, isIsoDate } from '../domain';
import type { AbsenceKind, AbsenceRecord, Employee, IsoDate, KindedAbsence, LeaveRecord, UnexcusedAbsenceRecord } from '../domain';

/** A record whose both ends are real dates, in order. */
export function isPlaceable(record: AbsenceRecord | null | undefined): record is AbsenceRecord {
  return !!record && isIsoDate(record.start) && isIsoDate(record.end) && record.start <= record.end;
}

export function coversDate(record: AbsenceRecord, date: IsoDate): boolean {
  return record.start <= date && date <= record.end;
}

export const isCancelled = (leave: LeaveRecord) => leave.status === 'otkazano';
export const isJustifiedLater = (absence: UnexcusedAbsenceRecord) => absence.status === 'naknadno-opravdano';

/** The placeable records of a kind, in stored order. */
export function placeableOfKind(employee: Employee, kind: AbsenceKind): AbsenceRecord[] {
  return absencesOfKind(employee, kind).filter(isPlaceable);
}

/** The placeable records the overview counts: cancelled leaves and later-justified absences left out. */
export function countedOfKind(employee: Employee, kind: AbsenceKind): AbsenceRecord[] {
  const records = placeableOfKind(employee, kind);
  if (kind === 'leave') return records.filter((r) => !isCancelled(r as LeaveRecord));
  if (kind === 'unexcused') return records.filter((r) => !isJustifiedLater(r as UnexcusedAbsenceRecord));
  return records;
}

export function kinded(kind: AbsenceKind, record: AbsenceRecord): KindedAbsence {
  return { kind, record } as KindedAbsence;
}

export function employeesOf(company: { employees?: unknown }): Employee[] {
  return Array.isArray(company.employees) ? (company.employees as Employee[]).filter((e) => !!e && typeof e === 'object') : [];
}

export function nameOf(employee: Employee): string {
  return typeof employee.name === 'string' ? employee.name : '';
}
