// The sick-leave dialog's view model: initial values, panels and what pressing save does.
import type { Employee, LeaveRecord, PresenceViolation, SickLeaveRecord, SpecialAbsenceRecord, UnexcusedAbsenceRecord } from '../domain';
import { calendarDays, closedMonthMessage, closedMonthsOfPeriod, formatDate, isIsoDate, newId, RECORD_ID_PREFIXES } from '../domain';
import { endSentence } from '../i18n';
import { activeLeave, currentAbsences, firstOverlap, notExcused, periodPresenceViolations, specialText, type CurrentAbsence } from './conflicts';
import { editedRecord, employeeOf, isUsablePeriod, periodText, refusal, type DialogContext, type SavePlan } from './dialogContext';
import { initialEmployeeId, pickListEmployees } from './pickList';
import type { KindRequest } from './request';
import { presenceWarning } from './warnings';

export interface SickLeaveValues {
  employeeId: string;
  search: string;
  start: string;
  end: string;
  note: string;
}

export function initialSickLeave(ctx: DialogContext, request: KindRequest): { values: SickLeaveValues; edited?: SickLeaveRecord } {
  const employeeId = initialEmployeeId(pickListEmployees(ctx.document.employees, request.employeeId), request.employeeId);
  const edited = editedRecord<SickLeaveRecord>(employeeOf(ctx, employeeId), 'sick', request.recordId);
  if (edited) return { values: { employeeId, search: '', start: edited.start, end: edited.end, note: edited.note ?? '' }, edited };
  return { values: { employeeId, search: '', start: ctx.today, end: ctx.today, note: '' } };
}

interface SickLeaveView {
  employee?: Employee;
  calendarDays: number;
  currentAbsences: CurrentAbsence[];
  afterDeparture: boolean;
  violations: PresenceViolation[];
}

export function sickLeaveView(ctx: DialogContext, values: SickLeaveValues, edited: SickLeaveRecord | undefined): SickLeaveView {
  const employee = employeeOf(ctx, values.employeeId);
  const period = { start: values.start, end: values.end };
  const usable = isUsablePeriod(period);
  return {
    employee,
    calendarDays: usable ? calendarDays(period.start, period.end) : 0,
    currentAbsences: currentAbsences(employee, ctx.today, edited ? { kind: 'sick', id: edited.id } : undefined),
    afterDeparture: !!employee?.employmentEnd && isIsoDate(values.end) && values.end > employee.employmentEnd,
    violations: employee && usable ? periodPresenceViolations(ctx.document, employee.id, period) : [],
  };
}

/** "Spremi bolovanje". */
export function planSickLeave(
  ctx: DialogContext,
  values: SickLeaveValues,
  edited: SickLeaveRecord | undefined,
  view: SickLeaveView,
  makeId: (prefix: string) => string = newId,
): SavePlan<SickLeaveRecord> {
  const employee = view.employee;
  if (!employee) return refusal('Odaberite radnika.');
  const period = { start: values.start, end: values.end };
  if (!isUsablePeriod(period)) return refusal('Provjerite početni i završni datum.');
  if (view.afterDeparture) return refusal(endSentence(`Bolovanje ne može završiti nakon odjave radnika ${formatDate(employee.employmentEnd, ctx.language)}`));
  const closed = closedMonthsOfPeriod(ctx.document, period.start, period.end);
  if (closed.length) return refusal(closedMonthMessage(closed));
  const sick = firstOverlap<SickLeaveRecord>(employee, 'sick', period, edited?.id);
  if (sick) return refusal(endSentence(`Razdoblje se preklapa s drugim bolovanjem ${periodText(ctx, sick)}`));
  if (ctx.document.enabledModules?.leave !== false) {
    const leave = firstOverlap<LeaveRecord>(employee, 'leave', period, undefined, activeLeave);
    if (leave) return refusal(endSentence(`Razdoblje se preklapa s godišnjim odmorom ${periodText(ctx, leave)}`));
  }
  const unexcused = firstOverlap<UnexcusedAbsenceRecord>(employee, 'unexcused', period, undefined, notExcused);
  if (unexcused) return refusal(endSentence(`Razdoblje se preklapa s neopravdanim izostankom ${periodText(ctx, unexcused)}`));
  const special = firstOverlap<SpecialAbsenceRecord>(employee, 'special', period);
  if (special) return refusal(endSentence(`Razdoblje se preklapa s izostankom ${specialText(special)} ${periodText(ctx, special)}`));
  const presence = presenceWarning(view.violations);
  return {
    kind: 'save',
    record: { id: edited?.id ?? makeId(RECORD_ID_PREFIXES.sick), start: period.start, end: period.end, note: values.note.trim() || 'Bolovanje' },
    warnings: presence ? [presence] : [],
  };
}
