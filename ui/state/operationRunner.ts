// Runs a domain operation interactively: refusals become alerts, questions go to the
// confirmation dialog, a protective backup is made where the operation needs one, and the
// change is computed again from the latest document, since the user may have taken a while.
import { MANUAL_REASON } from '../data';
import type { AppState, Confirmation, DomainOperation, IsoDate, OperationContext } from '../domain';

export interface OperationEnvironment {
  getDocument(): AppState;
  setDocument(next: AppState): void;
  confirmAction(message: string, options?: { okLabel?: string; cancelLabel?: string }): Promise<boolean>;
  alert(message: string): void | Promise<void>;
  /** Stores a backup of the whole register (and refreshes the list of backups); false when it could not be made. */
  backupDocument?(reason: typeof MANUAL_REASON): Promise<boolean>;
  /** The reference date of the rules; the register store's `getToday` serves as well. */
  today?(): IsoDate;
  getToday?(): IsoDate;
  now?(): Date;
}

function contextOf(env: OperationEnvironment): OperationContext {
  const today = env.today ? env.today() : env.getToday?.();
  if (!today) throw new Error('operation environment without a reference date');
  return { today, now: env.now ? env.now() : new Date() };
}

async function ask(env: OperationEnvironment, confirmation: Confirmation): Promise<boolean> {
  const options: { okLabel?: string; cancelLabel?: string } = {};
  if (confirmation.okLabel) options.okLabel = confirmation.okLabel;
  if (confirmation.cancelLabel) options.cancelLabel = confirmation.cancelLabel;
  try {
    return await env.confirmAction(confirmation.message, Object.keys(options).length ? options : undefined);
  } catch {
    return false;
  }
}

async function backup(env: OperationEnvironment): Promise<boolean> {
  if (!env.backupDocument) return false;
  try {
    return (await env.backupDocument(MANUAL_REASON)) === true;
  } catch {
    return false;
  }
}

/**
 * True when the change was applied. A refusal, a declined question or a failed backup changes
 * nothing. Each round checks the latest document; the change is applied in the same turn as a
 * check that leaves nothing to ask, so it never rests on a document seen before a dialog.
 */
export async function runOperation<Input>(
  env: OperationEnvironment,
  operation: DomainOperation<Input>,
  input: Input,
): Promise<boolean> {
  const asked = new Set<string>();
  let backedUp = false;
  for (;;) {
    const document = env.getDocument();
    const context = contextOf(env);
    const check = operation.check(document, input, context);
    if (check.kind === 'refuse') {
      await env.alert(check.message);
      return false;
    }
    if (check.kind === 'noop') return false;
    const pending = check.confirmations.filter((c) => !asked.has(c.message));
    const needsBackup = !!check.backup && !backedUp;
    if (pending.length === 0 && !needsBackup) {
      const next = operation.apply(document, input, context);
      if (next !== document) env.setDocument(next);
      return true;
    }
    for (const confirmation of pending) {
      asked.add(confirmation.message);
      if (!(await ask(env, confirmation))) return false;
    }
    if (needsBackup && check.backup) {
      if (!(await backup(env))) {
        await env.alert(check.backup.failureMessage);
        return false;
      }
      backedUp = true;
    }
  }
}

/** Binds the runner to one environment: `run(saveAbsence, input)`. */
export function createOperationRunner(env: OperationEnvironment) {
  return {
    run<Input>(operation: DomainOperation<Input>, input: Input): Promise<boolean> {
      return runOperation(env, operation, input);
    },
  };
}
