// What every absence dialog's view model reads: the register, today and the interface language
// (for the date format of messages only).
import type { AbsenceKind, AbsenceRecordBase, AppState, Employee, InterfaceLanguage, IsoDate } from '../domain';
import { absencesOfKind, formatDate, isIsoDate } from '../domain';

export interface DialogContext {
  document: AppState;
  today: IsoDate;
  language: InterfaceLanguage;
}

/** The period as the dialog holds it: a date typed wrongly counts as missing. */
export interface PeriodInput {
  start: IsoDate | '';
  end: IsoDate | '';
}

export function isUsablePeriod(period: PeriodInput): period is { start: IsoDate; end: IsoDate } {
  return isIsoDate(period.start) && isIsoDate(period.end) && period.start <= period.end;
}

export function employeeOf(ctx: DialogContext, employeeId: string): Employee | undefined {
  return ctx.document.employees.find((e) => e.id === employeeId);
}

/** The stored record an edit opens with; nothing for a new record or a record no longer there. */
export function editedRecord<R extends AbsenceRecordBase>(employee: Employee | undefined, kind: AbsenceKind, recordId: string | undefined): R | undefined {
  if (!employee || !recordId) return undefined;
  return absencesOfKind(employee, kind).find((r) => r.id === recordId) as R | undefined;
}

/** "{s} – {e}" of another record, in the interface's short date format. */
export function periodText(ctx: DialogContext, period: { start: IsoDate; end: IsoDate }): string {
  return `${formatDate(period.start, ctx.language)} – ${formatDate(period.end, ctx.language)}`;
}

/** The outcome of pressing a dialog's save button: a refusal, or the record with the warnings to confirm. */
export type SavePlan<R> = { kind: 'refuse'; message: string } | { kind: 'save'; record: R; warnings: string[] };

export const refusal = <R>(message: string): SavePlan<R> => ({ kind: 'refuse', message });
