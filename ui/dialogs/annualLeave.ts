// The annual-leave dialog's view model: its initial values, what it shows while the user types
// (working days, the balance for this period, conflicts, warnings) and what pressing save does.
import type { EntitlementCalc, Employee, LeaveRecord, LeaveStatus, PresenceViolation, SickLeaveRecord, SpecialAbsenceRecord, UnexcusedAbsenceRecord } from '../domain';
import {
  absencesOfKind,
  closedMonthMessage,
  closedMonthsOfPeriod,
  closedYearMessage,
  closedYearOfLeaves,
  computeEntitlement,
  formatDate,
  isIsoDate,
  leaveDisplayState,
  newId,
  RECORD_ID_PREFIXES,
  workingDays,
  workWeekOf,
} from '../domain';
import { dateEndingSentence, endSentence, formatNumber } from '../i18n';
import { activeLeave, currentAbsences, firstOverlap, notExcused, periodPresenceViolations, specialText, type CurrentAbsence } from './conflicts';
import { editedRecord, employeeOf, isUsablePeriod, periodText, refusal, type DialogContext, type SavePlan } from './dialogContext';
import { initialEmployeeId, pickListEmployees } from './pickList';
import type { KindRequest } from './request';
import { presenceWarning } from './warnings';

export interface AnnualLeaveValues {
  employeeId: string;
  search: string;
  start: string;
  end: string;
  status: LeaveStatus;
  note: string;
}

export const LEAVE_STATUS_OPTIONS = [
  { value: 'planirano', label: 'Aktivan — mijenja se automatski' },
  { value: 'otkazano', label: 'Otkazano' },
] as const;

export function initialAnnualLeave(ctx: DialogContext, request: KindRequest): { values: AnnualLeaveValues; edited?: LeaveRecord } {
  const employeeId = initialEmployeeId(pickListEmployees(ctx.document.employees, request.employeeId), request.employeeId);
  const edited = editedRecord<LeaveRecord>(employeeOf(ctx, employeeId), 'leave', request.recordId);
  if (edited) {
    const status: LeaveStatus = edited.status === 'otkazano' ? 'otkazano' : 'planirano';
    return { values: { employeeId, search: '', start: edited.start, end: edited.end, status, note: edited.note ?? '' }, edited };
  }
  // The summer default belongs to the business year, which may differ from the calendar year.
  const year = String(ctx.document.year).padStart(4, '0');
  return { values: { employeeId, search: '', start: `${year}-08-10`, end: `${year}-08-14`, status: 'planirano', note: '' } };
}

interface AnnualLeaveConflicts {
  leave?: LeaveRecord;
  sick?: SickLeaveRecord;
  unexcused?: UnexcusedAbsenceRecord;
  special?: SpecialAbsenceRecord;
}

interface AnnualLeaveView {
  employee?: Employee;
  workingDays: number;
  /** Figures with the edited leave left out: the balance is what this period may use. */
  calc?: EntitlementCalc;
  displayState: string;
  currentAbsences: CurrentAbsence[];
  afterDeparture: boolean;
  conflicts: AnnualLeaveConflicts;
  violations: PresenceViolation[];
  warnings: string[];
}

export function annualLeaveView(ctx: DialogContext, values: AnnualLeaveValues, edited: LeaveRecord | undefined): AnnualLeaveView {
  const company = ctx.document;
  const employee = employeeOf(ctx, values.employeeId);
  const period = { start: values.start, end: values.end };
  const usable = isUsablePeriod(period);
  // Without a usable period only a cancelled leave has a state to show.
  const displayState =
    usable || values.status === 'otkazano' ? leaveDisplayState({ id: '', start: values.start, end: values.end, status: values.status, note: '' }, ctx.today).text : '—';
  if (!employee) {
    return { workingDays: 0, displayState, currentAbsences: [], afterDeparture: false, conflicts: {}, violations: [], warnings: [] };
  }
  const days = workingDays(values.start, values.end, company.holidays, workWeekOf(employee.workweekDays));
  // A damaged list reads as empty, as everywhere else.
  const others = { ...employee, leaves: (absencesOfKind(employee, 'leave') as LeaveRecord[]).filter((l) => l.id !== edited?.id) };
  const calc = computeEntitlement(others, company, ctx.today);
  const afterDeparture = !!employee.employmentEnd && isIsoDate(values.end) && values.end > employee.employmentEnd;
  const conflicts: AnnualLeaveConflicts = {};
  let violations: PresenceViolation[] = [];
  if (usable) {
    conflicts.leave = firstOverlap<LeaveRecord>(employee, 'leave', period, edited?.id, activeLeave);
    if (company.enabledModules?.sick !== false) conflicts.sick = firstOverlap<SickLeaveRecord>(employee, 'sick', period);
    conflicts.unexcused = firstOverlap<UnexcusedAbsenceRecord>(employee, 'unexcused', period, undefined, notExcused);
    conflicts.special = firstOverlap<SpecialAbsenceRecord>(employee, 'special', period);
    if (values.status !== 'otkazano') violations = periodPresenceViolations(company, employee.id, period);
  }
  const warnings: string[] = [];
  if (values.status !== 'otkazano') {
    if (calc.employmentHistoryNeedsConfirmation) warnings.push('Nije potvrđena radna povijest potrebna za zakonski izračun prava.');
    if (afterDeparture) {
      warnings.push(
        `Radnik je odjavljen ${formatDate(employee.employmentEnd, ctx.language)}, a termin završava ${dateEndingSentence(values.end, ctx.language)} Evidentira se završno korištenje godišnjeg nakon odjave.`,
      );
    }
    if (conflicts.leave) warnings.push(endSentence(`Preklapanje s godišnjim ${periodText(ctx, conflicts.leave)}`));
    if (conflicts.sick) warnings.push(endSentence(`Preklapanje s bolovanjem ${periodText(ctx, conflicts.sick)}`));
    if (conflicts.unexcused) warnings.push(endSentence(`Preklapanje s neopravdanim izostankom ${periodText(ctx, conflicts.unexcused)}`));
    if (conflicts.special) warnings.push(endSentence(`Preklapanje: ${specialText(conflicts.special)} ${periodText(ctx, conflicts.special)}`));
    if (usable && days > calc.balance) warnings.push(`Termin troši ${days} dana, a raspoloživo je ${formatNumber(calc.balance, ctx.language)}.`);
    if (usable && values.start.slice(0, 4) !== values.end.slice(0, 4)) warnings.push('Razdoblje prelazi u sljedeću godinu.');
    const presence = presenceWarning(violations);
    if (presence) warnings.push(presence);
  }
  return {
    employee,
    workingDays: days,
    calc,
    displayState,
    currentAbsences: currentAbsences(employee, ctx.today, edited ? { kind: 'leave', id: edited.id } : undefined),
    afterDeparture,
    conflicts,
    violations,
    warnings,
  };
}

export const HISTORY_REFUSAL =
  'Prije spremanja otvorite karticu radnika i u podacima potvrdite prethodno zaposlenje. Bez toga pravo nije moguće zakonski točno izračunati.';

/** "Spremi godišnji": the first failing step refuses; otherwise the record and the warnings to confirm. */
export function planAnnualLeave(
  ctx: DialogContext,
  values: AnnualLeaveValues,
  edited: LeaveRecord | undefined,
  view: AnnualLeaveView,
  makeId: (prefix: string) => string = newId,
): SavePlan<LeaveRecord> {
  const employee = view.employee;
  if (!employee) return refusal('Odaberite radnika.');
  const period = { start: values.start, end: values.end };
  if (!isUsablePeriod(period)) return refusal('Provjerite početni i završni datum.');
  const closed = closedMonthsOfPeriod(ctx.document, period.start, period.end);
  if (closed.length) return refusal(closedMonthMessage(closed));
  const closedYear = closedYearOfLeaves(ctx.document, [{ start: period.start, status: values.status }, edited]);
  if (closedYear !== null) return refusal(closedYearMessage(closedYear));
  const active = values.status !== 'otkazano';
  if (active && view.calc?.employmentHistoryNeedsConfirmation) return refusal(HISTORY_REFUSAL);
  if (active) {
    const { leave, sick, unexcused, special } = view.conflicts;
    if (leave) return refusal(endSentence(`Razdoblje se preklapa s drugim godišnjim odmorom ${periodText(ctx, leave)}`));
    if (sick) return refusal(endSentence(`Razdoblje se preklapa s bolovanjem ${periodText(ctx, sick)}`));
    if (unexcused) return refusal(endSentence(`Razdoblje se preklapa s neopravdanim izostankom ${periodText(ctx, unexcused)}`));
    if (special) return refusal(endSentence(`Razdoblje se preklapa s izostankom ${specialText(special)} ${periodText(ctx, special)}`));
  }
  const record: LeaveRecord = {
    id: edited?.id ?? makeId(RECORD_ID_PREFIXES.leave),
    start: period.start,
    end: period.end,
    note: values.note.trim() || 'Godišnji odmor',
    status: values.status,
  };
  const confirmed = view.afterDeparture ? true : edited?.afterTerminationConfirmed;
  if (confirmed !== undefined) record.afterTerminationConfirmed = confirmed;
  return { kind: 'save', record, warnings: view.warnings };
}
