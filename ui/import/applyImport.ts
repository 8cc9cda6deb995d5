// Applying an import: one change of the active company with one audit entry, after a protective
// backup. The plan is made again when the register changed after the preview.
import { noop, proceed, refreshWorkTimeEntries, updateDocument, type AppState, type DomainOperation, type Employee } from '../domain';
import { recordsOf, sortByStart, withRecords } from '../domain/absences/periods';
import type { Workbook } from './cells';
import type { SheetMapping } from './mapping';
import { changeCount, planImport, type ImportPlan } from './plan';

export const IMPORT_ACTION = 'Uvoz iz Excela';
export const IMPORT_BACKUP_FAILED = 'Trenutačno stanje nije bilo moguće zaštitno spremiti. Uvoz je prekinut.';

export interface ImportInput {
  workbook: Workbook;
  mappings: readonly SheetMapping[];
  /** The preview the office confirmed. */
  plan: ImportPlan;
}

const LISTS = ['leave', 'sick', 'family', 'approved', 'special', 'unexcused'] as const;

/** A changed employee as every save leaves one: lists sorted by start, work-time entries refreshed. */
function settled(employee: Employee, document: AppState): Employee {
  let next = employee;
  for (const kind of LISTS) next = withRecords(next, kind, sortByStart(recordsOf(next, kind)));
  return { ...next, workTimeEntries: refreshWorkTimeEntries(next, document) };
}

export function auditDetail(plan: ImportPlan): string {
  const c = plan.counts;
  return (
    `${plan.fileName} · novi radnici: ${c.new}, promijenjeni radnici: ${c.update}, ` +
    `dodana razdoblja: ${c.added}, prijenosi: ${c.carryover}, preskočeni retci: ${c.same + c.present + c.template}, odbijeni retci: ${c.refused}`
  );
}

/** The plan's employees written into the document, with the audit entry. */
export function applyPlan(document: AppState, plan: ImportPlan, now: Date): AppState {
  if (changeCount(plan.counts) === 0) return document;
  const employees = plan.employees.map((e) => (plan.changed.has(e.id) ? settled(e, document) : e));
  return updateDocument(document, (d) => ({ ...d, employees }), { action: IMPORT_ACTION, detail: auditDetail(plan) }, now);
}

export function importOperation(language: 'hr' | 'en', makeId: (prefix: string) => string): DomainOperation<ImportInput> {
  const planFor = (document: AppState, input: ImportInput, context: { today: string; now: Date }) =>
    input.plan.base === document ? input.plan : planImport(document, input.workbook, input.mappings, { ...context, language, makeId });
  return {
    check(document, input, context) {
      return changeCount(planFor(document, input, context).counts) === 0 ? noop() : proceed([], { failureMessage: IMPORT_BACKUP_FAILED });
    },
    apply(document, input, context) {
      return applyPlan(document, planFor(document, input, context), context.now);
    },
  };
}
