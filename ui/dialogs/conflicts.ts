// Which of the employee's other records a period runs into, who is away today, and the
// presence rule over the period, as the dialogs check them before a save.
import type {
  AbsenceKind,
  AbsenceRecord,
  CompanyData,
  Employee,
  IsoDate,
  LeaveRecord,
  PresenceViolation,
  SpecialAbsenceRecord,
  UnexcusedAbsenceRecord,
} from '../domain';
import { absenceListName, absencesOfKind, periodsOverlap, presenceViolations, specialAbsenceKindText } from '../domain';

type Period = { start: IsoDate; end: IsoDate };

const isPeriod = (r: AbsenceRecord | undefined): r is AbsenceRecord => !!r && typeof r.start === 'string' && typeof r.end === 'string';

/** The first record of the kind overlapping the period, passing over the edited record. */
export function firstOverlap<R extends AbsenceRecord>(
  employee: Employee,
  kind: AbsenceKind,
  period: Period,
  exceptId?: string,
  counts: (record: R) => boolean = () => true,
): R | undefined {
  return (absencesOfKind(employee, kind) as R[]).find((r) => isPeriod(r) && r.id !== exceptId && periodsOverlap(r, period) && counts(r));
}

export const activeLeave = (r: LeaveRecord) => r.status !== 'otkazano';
export const notExcused = (r: UnexcusedAbsenceRecord) => r.status !== 'naknadno-opravdano';

export function specialText(record: SpecialAbsenceRecord): string {
  return specialAbsenceKindText(record.kind);
}

export interface CurrentAbsence {
  /** "Godišnji odmor do", "Bolovanje do" or "Neopravdani izostanak do"; the end date follows. */
  label: string;
  end: IsoDate;
}

/** What keeps the employee away today, the record being edited left out. */
export function currentAbsences(employee: Employee | undefined, today: IsoDate, except?: { kind: AbsenceKind; id: string }): CurrentAbsence[] {
  if (!employee) return [];
  const day = { start: today, end: today };
  const skip = (kind: AbsenceKind) => (except?.kind === kind ? except.id : undefined);
  const found: CurrentAbsence[] = [];
  const leave = firstOverlap<LeaveRecord>(employee, 'leave', day, skip('leave'), activeLeave);
  if (leave) found.push({ label: 'Godišnji odmor do', end: leave.end });
  const sick = firstOverlap(employee, 'sick', day, skip('sick'));
  if (sick) found.push({ label: 'Bolovanje do', end: sick.end });
  const unexcused = firstOverlap<UnexcusedAbsenceRecord>(employee, 'unexcused', day, skip('unexcused'), notExcused);
  if (unexcused) found.push({ label: 'Neopravdani izostanak do', end: unexcused.end });
  return found;
}

const RECORD_LISTS: AbsenceKind[] = ['leave', 'sick', 'family', 'approved', 'special', 'unexcused'];

/**
 * The presence rule over the period with the employee as candidate. Only records touching the
 * period can make anyone absent in it, so the employees are handed over with just those: the
 * answer is the rule's own, at a fraction of the work on a large register.
 */
export function periodPresenceViolations(company: CompanyData, employeeId: string, period: Period): PresenceViolation[] {
  const maxAbsent = Number(company.maxAbsentEmployees) || 0;
  const minPresent = Number(company.minimumPresentPercent) || 0;
  if (maxAbsent <= 0 && minPresent <= 0) return [];
  const employees = company.employees.map((e) => {
    const trimmed: Record<string, unknown> = { ...e };
    for (const kind of RECORD_LISTS) trimmed[absenceListName(kind)] = absencesOfKind(e, kind).filter((r) => isPeriod(r) && periodsOverlap(r, period));
    return trimmed as unknown as Employee;
  });
  return presenceViolations({ ...company, employees }, period.start, period.end, { employeeId, ...period });
}
