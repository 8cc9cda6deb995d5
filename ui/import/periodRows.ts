// An absence row taken as the entry dialogs take a period: the dialog's own refusals (dates,
// closed months, employment, overlaps) and the save's checks in this company, never mirrored
// into linked companies.
import type { AbsenceKind, AbsenceRecord, AbsenceRecordBase, AppState, Employee, IsoDate, OperationCheck } from '../domain';
import {
  absencesOfKind,
  formatDate,
  isPlaceablePeriod,
  periodsOverlap,
  saveAbsence,
  saveApprovedLeave,
  saveFamilyLeave,
  saveSpecialAbsence,
} from '../domain';
import { withRecords } from '../domain/absences/periods';
import { annualLeaveView, planAnnualLeave } from '../dialogs/annualLeave';
import type { DialogContext, SavePlan } from '../dialogs/dialogContext';
import { planSickLeave, sickLeaveView } from '../dialogs/sickLeave';
import { planApprovedLeave, planFamilyLeave, planSpecialAbsence } from '../dialogs/standaloneAbsences';
import { planUnexcused, unexcusedView } from '../dialogs/unexcusedAbsence';
import { cellText } from './cells';
import { dateValue, isEmptyCell, kindLabel, kindValue, numberValue, type ImportedKind } from './cellValues';
import { employeeOfRow, PlanState, RowReader, type PlanContext, type RowResult } from './planState';

/** The note of an imported period left without one in the file. */
export const IMPORTED_NOTE = 'Uvezeno iz Excela';
export const WORK_HOURS_REFUSAL = 'U tom razdoblju već su upisani radni sati; unesite ovu odsutnost u dijalogu, koji ih zamjenjuje uz potvrdu.';

const RECORD_KINDS: readonly AbsenceKind[] = ['leave', 'sick', 'family', 'approved', 'special', 'unexcused'];

/**
 * The employee with only the records and work-time entries that touch the period: the checks
 * look at nothing else, and a register with years of history stays quick to check row by row.
 */
function aroundPeriod(employee: Employee, period: { start: IsoDate; end: IsoDate }): Employee {
  const trimmed = { ...employee } as Employee;
  for (const kind of RECORD_KINDS) {
    const kept = absencesOfKind(employee, kind).filter((r) => isPlaceablePeriod(r) && periodsOverlap(r, period));
    Object.assign(trimmed, withRecords(trimmed, kind, kept));
  }
  trimmed.workTimeEntries = (employee.workTimeEntries ?? []).filter((e) => e.date >= period.start && e.date <= period.end);
  return trimmed;
}

/** The company with only this employee, with no links (nothing is mirrored) and the presence rule left to the office. */
function checkedCompany(state: PlanState, employee: Employee): AppState {
  return { ...state.document, employees: [employee], linkedCompanies: [], maxAbsentEmployees: 0, minimumPresentPercent: 0 };
}

/** An identical record of the kind: the file was imported before. */
function alreadyPresent(employee: Employee, imported: ImportedKind, start: IsoDate, end: IsoDate): boolean {
  return absencesOfKind(employee, imported.kind).some((r) => {
    if (r.start !== start || r.end !== end) return false;
    if (imported.kind === 'family') return (r as { type?: string }).type === imported.type;
    if (imported.kind === 'approved') return (r as { kind?: string }).kind === imported.approved;
    if (imported.kind === 'special') return (r as { kind?: string }).kind === imported.special;
    return true;
  });
}

interface PeriodInput {
  employee: Employee;
  imported: ImportedKind;
  start: IsoDate;
  end: IsoDate;
  note: string;
  hours?: number;
}

/** The dialog's plan for the period, made as if the office had typed it. */
function dialogPlan(dialog: DialogContext, input: PeriodInput, ctx: PlanContext): SavePlan<AbsenceRecord> {
  const { employee, imported, start, end } = input;
  const base = { employeeId: employee.id, search: '', start, end };
  const note = input.note || IMPORTED_NOTE;
  switch (imported.kind) {
    case 'leave': {
      const values = { ...base, status: 'planirano' as const, note };
      return planAnnualLeave(dialog, values, undefined, annualLeaveView(dialog, values, undefined), ctx.makeId);
    }
    case 'sick': {
      const values = { ...base, note };
      return planSickLeave(dialog, values, undefined, sickLeaveView(dialog, values, undefined), ctx.makeId);
    }
    case 'unexcused': {
      const part = input.hours !== undefined;
      const values = { ...base, scope: part ? ('part' as const) : ('day' as const), hours: part ? String(input.hours) : '', status: 'evidentirano' as const, note };
      return planUnexcused(dialog, values, undefined, unexcusedView(dialog, values, undefined), ctx.makeId);
    }
    case 'family':
      return planFamilyLeave(dialog, { ...base, type: imported.type, note: input.note }, undefined, ctx.makeId);
    case 'approved':
      // The dialog requires a reason; the file's note is the reason the office wrote down.
      return planApprovedLeave(dialog, { ...base, kind: imported.approved, reason: note, documentNumber: '', note: '' }, undefined, ctx.makeId);
    case 'special':
      return planSpecialAbsence(dialog, { ...base, kind: imported.special, documentNumber: '', note: input.note }, undefined, ctx.makeId);
  }
}

/** The save's own check in this company: other leave in the period, closed months, work hours. */
function saveCheck(document: AppState, imported: ImportedKind, employeeId: string, record: AbsenceRecordBase, ctx: PlanContext): OperationCheck {
  const context = { today: ctx.today, now: ctx.now };
  switch (imported.kind) {
    case 'leave':
    case 'sick':
    case 'unexcused':
      return saveAbsence.check(document, { kind: imported.kind, employeeId, record: record as never, editing: false }, context);
    case 'family':
      return saveFamilyLeave.check(document, { employeeId, record: record as never, editing: false }, context);
    case 'approved':
      return saveApprovedLeave.check(document, { employeeId, record: record as never, editing: false }, context);
    case 'special':
      return saveSpecialAbsence.check(document, { employeeId, record: record as never, editing: false }, context);
  }
}

function readPeriod(state: PlanState, reader: RowReader): PeriodInput | { refused: string } {
  const employee = employeeOfRow(state, reader);
  if (!employee) return { refused: 'Radnik nije pronađen ni u evidenciji ni u ovoj datoteci.' };
  const kindCell = reader.cell('kind');
  if (isEmptyCell(kindCell)) return { refused: 'Upišite vrstu odsutnosti.' };
  const imported = kindValue(kindCell);
  if (!imported.ok) return { refused: `Nepoznata vrsta odsutnosti: ${cellText(kindCell)}` };
  const startCell = reader.cell('start');
  const endCell = reader.cell('end');
  if (isEmptyCell(startCell) || isEmptyCell(endCell)) return { refused: 'Upišite početni i završni datum.' };
  const start = dateValue(startCell);
  if (!start.ok) return { refused: `Početni datum nije ispravan datum: ${cellText(startCell)}` };
  const end = dateValue(endCell);
  if (!end.ok) return { refused: `Završni datum nije ispravan datum: ${cellText(endCell)}` };
  if (end.value < start.value) return { refused: 'Razdoblje završava prije nego što počinje.' };
  const input: PeriodInput = { employee, imported: imported.value, start: start.value, end: end.value, note: reader.text('note') };
  const hoursCell = reader.cell('hours');
  // Hours belong to an unexcused absence of part of a day; other kinds count whole days.
  if (imported.value.kind === 'unexcused' && !isEmptyCell(hoursCell)) {
    const hours = numberValue(hoursCell);
    if (!hours.ok) return { refused: `Sati nisu broj: ${cellText(hoursCell)}` };
    input.hours = hours.value;
  }
  return input;
}

export function planPeriodRow(state: PlanState, reader: RowReader, ctx: PlanContext, result: RowResult): void {
  const input = readPeriod(state, reader);
  if ('refused' in input) {
    Object.assign(result, { outcome: 'refused', message: input.refused });
    return;
  }
  const { employee, imported, start, end } = input;
  result.who = employee.name;
  result.what = `${kindLabel(imported)} · ${formatDate(start, ctx.language)} – ${formatDate(end, ctx.language)}`;
  if (alreadyPresent(employee, imported, start, end)) {
    result.outcome = 'present';
    return;
  }
  const document = checkedCompany(state, aroundPeriod(employee, input));
  const dialog: DialogContext = { document, today: ctx.today, language: ctx.language };
  const plan = dialogPlan(dialog, input, ctx);
  if (plan.kind === 'refuse') {
    Object.assign(result, { outcome: 'refused', message: plan.message });
    return;
  }
  const check = saveCheck(document, imported, employee.id, plan.record, ctx);
  if (check.kind === 'refuse' || (check.kind === 'proceed' && check.confirmations.length > 0)) {
    Object.assign(result, { outcome: 'refused', message: check.kind === 'refuse' ? check.message : WORK_HOURS_REFUSAL });
    return;
  }
  state.put(withRecords(employee, imported.kind, [...absencesOfKind(employee, imported.kind), plan.record]));
  result.outcome = 'added';
}
