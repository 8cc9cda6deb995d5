// Reading stored absence periods defensively: a damaged or missing date makes a period unplaceable.
import { isIsoDate } from '../calendar/dates';
import { absencesOfKind } from './records';
import type { AbsenceKind, AbsenceRecord, Employee, IsoDate, KindedAbsence, LeaveRecord, UnexcusedAbsenceRecord } from '../types';

/** A record whose both ends are real dates, in order. */
export function isPlaceablePeriod(record: AbsenceRecord | null | undefined): record is AbsenceRecord {
  return !!record && isIsoDate(record.start) && isIsoDate(record.end) && record.start <= record.end;
}

export function periodCovers(record: AbsenceRecord, date: IsoDate): boolean {
  return record.start <= date && date <= record.end;
}

export const isCancelled = (leave: LeaveRecord) => leave.status === 'otkazano';
export const isJustifiedLater = (absence: UnexcusedAbsenceRecord) => absence.status === 'naknadno-opravdano';

// Record lists are never changed in place (every change makes a new document), so what is read
// from a list is kept per list; an unchanged employee costs nothing on the next change.
const placeableCache = new WeakMap<object, { size: number; records: AbsenceRecord[] }>();
const countedCache = new WeakMap<object, { size: number; records: AbsenceRecord[] }>();

/** The placeable records of a kind, in stored order. */
export function placeableRecords(employee: Employee, kind: AbsenceKind): AbsenceRecord[] {
  const list = absencesOfKind(employee, kind);
  const cached = placeableCache.get(list);
  // The size check catches a list that was grown or shrunk in place after all.
  if (cached && cached.size === list.length) return cached.records;
  const placeable = list.filter(isPlaceablePeriod);
  placeableCache.set(list, { size: list.length, records: placeable });
  return placeable;
}

/** The placeable records the overview counts: cancelled leaves and later-justified absences left out. */
export function countedRecords(employee: Employee, kind: AbsenceKind): AbsenceRecord[] {
  const list = absencesOfKind(employee, kind);
  const cached = countedCache.get(list);
  if (cached && cached.size === list.length) return cached.records;
  let records = placeableRecords(employee, kind);
  if (kind === 'leave') records = records.filter((r) => !isCancelled(r as LeaveRecord));
  else if (kind === 'unexcused') records = records.filter((r) => !isJustifiedLater(r as UnexcusedAbsenceRecord));
  countedCache.set(list, { size: list.length, records });
  return records;
}

export function withKind(kind: AbsenceKind, record: AbsenceRecord): KindedAbsence {
  return { kind, record } as KindedAbsence;
}

export function employeeList(company: { employees?: unknown }): Employee[] {
  return Array.isArray(company.employees) ? (company.employees as Employee[]).filter((e) => !!e && typeof e === 'object') : [];
}

export function employeeName(employee: Employee): string {
  return typeof employee.name === 'string' ? employee.name : '';
}
