// The unexcused-absence dialog's view model: whole day or hours, status, panels and the save.
import type { Employee, LeaveRecord, SickLeaveRecord, SpecialAbsenceRecord, UnexcusedAbsenceRecord, UnexcusedStatus } from '../domain';
import { closedMonthMessage, closedMonthsOfPeriod, formatDate, isIsoDate, newId, RECORD_ID_PREFIXES } from '../domain';
import { endSentence } from '../i18n';
import { activeLeave, currentAbsences, firstOverlap, notExcused, specialText, type CurrentAbsence } from './conflicts';
import { editedRecord, employeeOf, isUsablePeriod, periodText, refusal, type DialogContext, type SavePlan } from './dialogContext';
import { initialEmployeeId, pickListEmployees } from './pickList';
import type { KindRequest } from './request';

export type UnexcusedScope = 'day' | 'part';

export interface UnexcusedValues {
  employeeId: string;
  search: string;
  start: string;
  end: string;
  scope: UnexcusedScope;
  /** As typed; counts only for part of a day. */
  hours: string;
  status: UnexcusedStatus;
  note: string;
}

export const SCOPE_OPTIONS = [
  { value: 'day', label: 'Cijeli radni dan' },
  { value: 'part', label: 'Dio dana — upiši sate' },
] as const;

export const UNEXCUSED_STATUS_OPTIONS = [
  { value: 'evidentirano', label: 'Evidentirano' },
  { value: 'naknadno-opravdano', label: 'Naknadno opravdano' },
  { value: 'zakljuceno', label: 'Zaključeno' },
] as const;

export function initialUnexcused(ctx: DialogContext, request: KindRequest): { values: UnexcusedValues; edited?: UnexcusedAbsenceRecord } {
  const employeeId = initialEmployeeId(pickListEmployees(ctx.document.employees, request.employeeId), request.employeeId);
  const edited = editedRecord<UnexcusedAbsenceRecord>(employeeOf(ctx, employeeId), 'unexcused', request.recordId);
  if (edited) {
    const part = typeof edited.hours === 'number';
    const status = UNEXCUSED_STATUS_OPTIONS.some((o) => o.value === edited.status) ? edited.status : 'evidentirano';
    return {
      values: { employeeId, search: '', start: edited.start, end: edited.end, scope: part ? 'part' : 'day', hours: part ? String(edited.hours) : '', status, note: edited.note ?? '' },
      edited,
    };
  }
  return { values: { employeeId, search: '', start: ctx.today, end: ctx.today, scope: 'day', hours: '', status: 'evidentirano', note: '' } };
}

/** Typed hours as a number; nothing counts as 0. */
function hoursOf(text: string): number {
  const n = Number(text.trim().replace(',', '.'));
  return text.trim() === '' || !Number.isFinite(n) ? 0 : n;
}

/** Choosing part of a day with no hours yet proposes one hour. */
export function withScope(values: UnexcusedValues, scope: UnexcusedScope): UnexcusedValues {
  if (scope === 'part' && hoursOf(values.hours) <= 0) return { ...values, scope, hours: '1' };
  return { ...values, scope };
}

interface UnexcusedView {
  employee?: Employee;
  currentAbsences: CurrentAbsence[];
  afterDeparture: boolean;
}

export function unexcusedView(ctx: DialogContext, values: UnexcusedValues, edited: UnexcusedAbsenceRecord | undefined): UnexcusedView {
  const employee = employeeOf(ctx, values.employeeId);
  return {
    employee,
    currentAbsences: currentAbsences(employee, ctx.today, edited ? { kind: 'unexcused', id: edited.id } : undefined),
    afterDeparture: !!employee?.employmentEnd && isIsoDate(values.end) && values.end > employee.employmentEnd,
  };
}

/** "Spremi izostanak". The presence rule and the category switches play no part here. */
export function planUnexcused(
  ctx: DialogContext,
  values: UnexcusedValues,
  edited: UnexcusedAbsenceRecord | undefined,
  view: UnexcusedView,
  makeId: (prefix: string) => string = newId,
): SavePlan<UnexcusedAbsenceRecord> {
  const employee = view.employee;
  if (!employee) return refusal('Odaberite radnika.');
  const period = { start: values.start, end: values.end };
  if (!isUsablePeriod(period)) return refusal('Provjerite početni i završni datum.');
  if (view.afterDeparture) {
    return refusal(endSentence(`Neopravdani izostanak ne može završiti nakon odjave radnika ${formatDate(employee.employmentEnd, ctx.language)}`));
  }
  const closed = closedMonthsOfPeriod(ctx.document, period.start, period.end);
  if (closed.length) return refusal(closedMonthMessage(closed));
  const hours = hoursOf(values.hours);
  if (values.scope === 'part' && !(hours > 0 && hours <= 24)) return refusal('Za dio dana upišite broj sati veći od 0 i najviše 24.');
  const note = values.note.trim();
  if (!note) return refusal('Upišite napomenu ili razlog evidencije.');
  if (values.status !== 'naknadno-opravdano') {
    const unexcused = firstOverlap<UnexcusedAbsenceRecord>(employee, 'unexcused', period, edited?.id, notExcused);
    if (unexcused) return refusal(endSentence(`Razdoblje se preklapa s drugim neopravdanim izostankom ${periodText(ctx, unexcused)}`));
    const leave = firstOverlap<LeaveRecord>(employee, 'leave', period, undefined, activeLeave);
    if (leave) return refusal(endSentence(`Razdoblje se preklapa s godišnjim odmorom ${periodText(ctx, leave)}`));
    const sick = firstOverlap<SickLeaveRecord>(employee, 'sick', period);
    if (sick) return refusal(endSentence(`Razdoblje se preklapa s bolovanjem ${periodText(ctx, sick)}`));
    const special = firstOverlap<SpecialAbsenceRecord>(employee, 'special', period);
    if (special) return refusal(endSentence(`Razdoblje se preklapa s izostankom ${specialText(special)} ${periodText(ctx, special)}`));
  }
  const record: UnexcusedAbsenceRecord = { id: edited?.id ?? makeId(RECORD_ID_PREFIXES.unexcused), start: period.start, end: period.end, status: values.status, note };
  if (values.scope === 'part') record.hours = hours;
  return { kind: 'save', record, warnings: [] };
}
