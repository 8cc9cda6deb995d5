// The interactive runs of the view's changes: ask what the plan asks, then apply to the latest register.
import { closeMonth, replaceAbsenceWithWork, reopenMonth } from '../domain';
import type { IsoDate, IsoMonth, InterfaceLanguage, WorkTimeEntry } from '../domain';
import { confirmAction } from '../data';
import { createOperationRunner, type RegisterStore } from '../state';
import { translateText } from '../i18n';
import { applyBulkFill, bulkDoneMessage, planBulkFill, type BulkInput } from './bulkFill';
import { deleteConfirmation, deleteDayEntry, planDaySave, planProposals, storeDayEntry, storeProposals } from './daySave';
import { confirmAll, showAlert } from './timesheetActions';
import type { ActionOutcome } from '../dialogs/useSubmit';

export interface ActionEnvironment {
  store: RegisterStore;
  language: InterfaceLanguage;
  now?: () => Date;
}

const clock = (env: ActionEnvironment) => (env.now ? env.now() : new Date());

function runner(env: ActionEnvironment) {
  return createOperationRunner({
    getDocument: env.store.getDocument,
    setDocument: env.store.setDocument,
    confirmAction,
    alert: (message) => showAlert(message, env.language),
    getToday: env.store.getToday,
    now: () => clock(env),
  });
}

/** Done closes the editor; a message is shown in it; stopped leaves it open unchanged. */
export async function saveDay(env: ActionEnvironment, employeeId: string, edited: WorkTimeEntry): Promise<ActionOutcome> {
  const plan = planDaySave(env.store.getDocument(), employeeId, edited, clock(env));
  if (plan.kind === 'closed') return 'stopped';
  if (plan.kind === 'refuse') return { message: plan.message };
  if (!(await confirmAll(plan.confirmations))) return 'stopped';
  if (plan.kind === 'replace') return (await runner(env).run(replaceAbsenceWithWork, plan.input)) ? 'done' : 'stopped';
  env.store.setDocument(storeDayEntry(env.store.getDocument(), employeeId, plan.entry, clock(env)));
  return 'done';
}

export async function deleteDay(env: ActionEnvironment, employeeId: string, date: IsoDate): Promise<boolean> {
  if (!(await confirmAll([deleteConfirmation(date)]))) return false;
  const latest = env.store.getDocument();
  const next = deleteDayEntry(latest, employeeId, date, clock(env));
  env.store.setDocument(next);
  return next !== latest;
}

export async function confirmProposals(env: ActionEnvironment, employeeId: string, month: IsoMonth): Promise<void> {
  const plan = planProposals(env.store.getDocument(), employeeId, month, env.store.getToday(), clock(env));
  if (!plan || !(await confirmAll(plan.confirmations))) return;
  env.store.setDocument(storeProposals(env.store.getDocument(), employeeId, month, plan.entries, clock(env)));
}

/** Done closes the dialog; a message is shown in it; stopped leaves it open unchanged. */
export async function runBulkFill(env: ActionEnvironment, input: BulkInput, month: IsoMonth): Promise<ActionOutcome> {
  const plan = planBulkFill(env.store.getDocument(), input, month);
  if (plan.kind === 'closed') return 'stopped';
  if (plan.kind === 'refuse') return { message: plan.message };
  if (!(await confirmAll(plan.confirmations))) return 'stopped';
  if (plan.kind === 'nothing') {
    showAlert(plan.message, env.language);
    return 'stopped';
  }
  const { document, days } = applyBulkFill(env.store.getDocument(), input, month, clock(env));
  env.store.setDocument(document);
  // The alert waits for the painted view behind it: a timer set in the frame runs after its paint.
  const text = translateText(bulkDoneMessage(days), env.language);
  requestAnimationFrame(() => setTimeout(() => window.alert(text), 0));
  return 'done';
}

export function closeOrReopen(env: ActionEnvironment, month: IsoMonth, closed: boolean): Promise<boolean> {
  return closed ? runner(env).run(reopenMonth, { month }) : runner(env).run(closeMonth, { month });
}
