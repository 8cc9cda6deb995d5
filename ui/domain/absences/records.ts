// Absence records: kinds and their labels, which record counts on a day, and the presence rule.
import { addDays, isIsoDate, isoDayNumber } from '../calendar/dates';
import { isEmployedOn } from '../employees/employment';
import { listOf } from '../register/values';
import type {
  AbsenceKind,
  AbsenceRecord,
  ApprovedLeaveRecord,
  CompanyData,
  Employee,
  FamilyLeaveRecord,
  IsoDate,
  KindedAbsence,
  LeavePayout,
  LeaveRecord,
  PresenceCandidate,
  PresenceViolation,
  SpecialAbsenceRecord,
  UnexcusedAbsenceRecord,
} from '../types';

export function familyLeaveTypeText(type: FamilyLeaveRecord['type'] | string | undefined): string {
  switch (type) {
    case 'rodiljni':
      return 'Rodiljni dopust';
    case 'roditeljski':
      return 'Roditeljski dopust';
    case 'ocinski':
      return 'Očinski dopust';
    default:
      return 'Posvojiteljski dopust';
  }
}

export function approvedLeaveKindText(kind: ApprovedLeaveRecord['kind'] | string | undefined): string {
  return kind === 'paid' ? 'Plaćeni dopust' : 'Neplaćeni dopust';
}

export function specialAbsenceKindText(kind: SpecialAbsenceRecord['kind'] | string | undefined): string {
  switch (kind) {
    case 'personal-care':
      return 'Dopust za osobnu skrb';
    case 'candidate':
      return 'Dopust kandidata';
    case 'requested':
      return 'Izostanak na zahtjev radnika';
    case 'military':
      return 'Vojna obveza';
    case 'strike':
      return 'Štrajk';
    default:
      return 'Isključenje s rada';
  }
}

export function unexcusedStatusText(status: UnexcusedAbsenceRecord['status'] | string | undefined): string {
  switch (status) {
    case 'naknadno-opravdano':
      return 'Naknadno opravdano';
    case 'zakljuceno':
      return 'Zaključeno';
    default:
      return 'Evidentirano';
  }
}

export function leavePayoutStatusText(status: LeavePayout['status'] | string | undefined): string {
  return status === 'ponisteno' ? 'Poništeno' : 'Isplaćeno';
}

export type LeaveDisplayKey = 'otkazano' | 'nadolazeci' | 'trenutno' | 'iskoristeno';

/** Displayed state of an annual-leave record on a reference date. */
export function leaveDisplayState(leave: LeaveRecord, referenceDate: IsoDate): { key: LeaveDisplayKey; text: string } {
  if (leave.status === 'otkazano') return { key: 'otkazano', text: 'Otkazano' };
  if (referenceDate < leave.start) return { key: 'nadolazeci', text: 'Nadolazeći godišnji' };
  if (referenceDate <= leave.end) return { key: 'trenutno', text: 'Trenutačno na godišnjem' };
  return { key: 'iskoristeno', text: 'Iskorišteno' };
}

/** Label of an absence of one of the six kinds. */
export function absenceLabel(absence: KindedAbsence): string {
  switch (absence.kind) {
    case 'leave':
      return 'Godišnji odmor';
    case 'sick':
      return 'Bolovanje';
    case 'family':
      return familyLeaveTypeText(absence.record.type);
    case 'approved':
      return approvedLeaveKindText(absence.record.kind);
    case 'special':
      return specialAbsenceKindText(absence.record.kind);
    case 'unexcused':
      return 'Neopravdani izostanak';
  }
}

export const ABSENCE_KINDS: readonly AbsenceKind[] = ['leave', 'sick', 'family', 'approved', 'special', 'unexcused'];

const LIST_OF_KIND = {
  leave: 'leaves',
  sick: 'sickLeaves',
  family: 'familyLeaves',
  approved: 'approvedLeaves',
  special: 'specialAbsences',
  unexcused: 'unexcusedAbsences',
} as const satisfies Record<AbsenceKind, keyof Employee>;

export function absenceListName(kind: AbsenceKind): (typeof LIST_OF_KIND)[AbsenceKind] {
  return LIST_OF_KIND[kind];
}

/** The records of a kind; a damaged list reads as empty. */
export function absencesOfKind(employee: Employee, kind: AbsenceKind): AbsenceRecord[] {
  return listOf<AbsenceRecord>(employee[LIST_OF_KIND[kind]]);
}

export function leaveCategoryOn(company: Pick<CompanyData, 'enabledModules'> | undefined): boolean {
  return company?.enabledModules?.leave !== false;
}

export function sickCategoryOn(company: Pick<CompanyData, 'enabledModules'> | undefined): boolean {
  return company?.enabledModules?.sick !== false;
}

/** Whether a record of the kind counts as an absence, with the company's category switches. */
export function countsAsAbsence(kind: AbsenceKind, record: AbsenceRecord, company?: Pick<CompanyData, 'enabledModules'>): boolean {
  switch (kind) {
    case 'leave':
      return (record as LeaveRecord).status !== 'otkazano' && leaveCategoryOn(company);
    case 'sick':
      return sickCategoryOn(company);
    case 'unexcused':
      return (record as UnexcusedAbsenceRecord).status !== 'naknadno-opravdano';
    default:
      return true;
  }
}

// Cheap text comparisons first: this runs for every day of every proposal. A damaged record
// whose dates are no texts covers nothing.
function covers(record: AbsenceRecord, date: IsoDate): boolean {
  return !!record && record.start <= date && date <= record.end && typeof record.start === 'string' && typeof record.end === 'string';
}

function firstCounting(
  kind: AbsenceKind,
  list: unknown,
  date: IsoDate,
  company: Pick<CompanyData, 'enabledModules'> | undefined,
): KindedAbsence | undefined {
  if (!Array.isArray(list)) return undefined;
  for (const record of list as AbsenceRecord[]) {
    if (covers(record, date) && countsAsAbsence(kind, record, company)) return { kind, record } as KindedAbsence;
  }
  return undefined;
}

/** The absence covering the date, by precedence leave, sick, family, approved, special, unexcused. */
export function absenceOnDate(
  employee: Employee,
  date: IsoDate,
  company?: Pick<CompanyData, 'enabledModules'>,
): KindedAbsence | undefined {
  // Written out in the order of ABSENCE_KINDS: this runs for every day of every proposal.
  return (
    firstCounting('leave', employee.leaves, date, company) ??
    firstCounting('sick', employee.sickLeaves, date, company) ??
    firstCounting('family', employee.familyLeaves, date, company) ??
    firstCounting('approved', employee.approvedLeaves, date, company) ??
    firstCounting('special', employee.specialAbsences, date, company) ??
    firstCounting('unexcused', employee.unexcusedAbsences, date, company)
  );
}

/** Both ends included: periods touching on one day overlap. */
export function periodsOverlap(a: { start: IsoDate; end: IsoDate }, b: { start: IsoDate; end: IsoDate }): boolean {
  return a.start <= b.end && b.start <= a.end;
}

export function activeEmployeesOn(company: Pick<CompanyData, 'employees'>, date: IsoDate): Employee[] {
  return listOf<Employee>(company.employees).filter((e) => isEmployedOn(e, date));
}

export function absentEmployeesOn(company: Pick<CompanyData, 'employees' | 'enabledModules'>, date: IsoDate): Employee[] {
  return activeEmployeesOn(company, date).filter((e) => absenceOnDate(e, date, company) !== undefined);
}

/** Half up to a whole number, as the present share is shown. */
function roundPercent(x: number): number {
  return Math.floor(x + 0.5 + 1e-9);
}

type PresenceCompany = Pick<CompanyData, 'employees' | 'enabledModules' | 'maxAbsentEmployees' | 'minimumPresentPercent'>;

/** The company's presence rule on one calendar day. */
export function presenceViolation(
  company: PresenceCompany,
  date: IsoDate,
  candidate?: PresenceCandidate | null,
): PresenceViolation | undefined {
  const active = activeEmployeesOn(company, date);
  if (active.length === 0) return undefined;
  const absent = new Set<string>();
  for (const e of active) if (absenceOnDate(e, date, company) !== undefined) absent.add(e.id);
  // A candidate who is not employed on the day cannot be absent from it.
  if (candidate && candidate.start <= date && date <= candidate.end && active.some((e) => e.id === candidate.employeeId)) {
    absent.add(candidate.employeeId);
  }
  const presentPercent = roundPercent(((active.length - absent.size) * 100) / active.length);
  const maxAbsent = Number(company.maxAbsentEmployees) || 0;
  const minPresent = Number(company.minimumPresentPercent) || 0;
  const violates = (maxAbsent > 0 && absent.size > maxAbsent) || (minPresent > 0 && presentPercent < minPresent);
  return violates ? { date, absent: absent.size, presentPercent } : undefined;
}

/** Violations of every calendar day from first to last, both included. */
export function presenceViolations(
  company: PresenceCompany,
  first: IsoDate | null | undefined,
  last: IsoDate | null | undefined,
  candidate?: PresenceCandidate | null,
): PresenceViolation[] {
  if (!isIsoDate(first) || !isIsoDate(last) || first > last) return [];
  const result: PresenceViolation[] = [];
  const days = isoDayNumber(last) - isoDayNumber(first);
  for (let i = 0; i <= days; i += 1) {
    const violation = presenceViolation(company, addDays(first, i), candidate);
    if (violation) result.push(violation);
  }
  return result;
}
