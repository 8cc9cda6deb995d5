// Pressing a dialog's save button: a problem becomes the dialog's error line, a second press
// while the save runs does nothing, and a dialog closed meanwhile is left alone. For the absence
// dialogs the save confirms the plan's warnings and runs its operation; the dialog stays open
// with its input unless the operation reports success.
import { useCallback, useEffect, useRef, useState } from 'react';
import type { DomainOperation } from '../domain';
import type { SavePlan } from './dialogContext';
import { warningsQuestion } from './warnings';

export interface DialogActions {
  confirm(message: string): Promise<boolean>;
  /** Runs the operation interactively; its refusals go to report. True once the register holds the record. */
  save<Input>(operation: DomainOperation<Input>, input: Input, employeeId: string, report: (message: string) => void): Promise<boolean>;
}

/** What a dialog's own action answers: done (the dialog closes), stopped (it stays as it is) or a message for it. */
export type ActionOutcome = 'done' | 'stopped' | { message: string };

interface SaveCall<Input> {
  operation: DomainOperation<Input>;
  input: Input;
  employeeId: string;
}

/** The error line and the busy state of one dialog's save. */
export function useSaving() {
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const busyRef = useRef(false);
  const live = useRef(true);
  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
    };
  }, []);

  const report = useCallback((message: string) => {
    if (live.current) setError(message);
  }, []);

  /** Shows the problem, or clears the error line and runs the save while the dialog is busy. */
  const attempt = useCallback(async (problem: string | null, save: () => Promise<void>) => {
    // A second press while a question is open must not save twice.
    if (busyRef.current) return;
    if (problem !== null) {
      setError(problem);
      return;
    }
    setError(null);
    busyRef.current = true;
    setBusy(true);
    try {
      await save();
    } finally {
      busyRef.current = false;
      if (live.current) setBusy(false);
    }
  }, []);

  /** Shows the problem, or runs the action: done closes the dialog, a message becomes its error line. */
  const attemptAction = useCallback(
    (problem: string | null, action: () => Promise<ActionOutcome>, close: () => void) =>
      attempt(problem, async () => {
        const outcome = await action();
        if (outcome === 'done') close();
        else if (typeof outcome === 'object') report(outcome.message);
      }),
    [attempt, report],
  );

  return { error, busy, report, attempt, attemptAction };
}

export function useSubmit(actions: DialogActions) {
  const { error, busy, report, attempt } = useSaving();

  const submit = useCallback(
    <R, Input>(plan: SavePlan<R>, call: (record: R) => SaveCall<Input>) => {
      if (plan.kind === 'refuse') return attempt(plan.message, async () => {});
      return attempt(null, async () => {
        if (plan.warnings.length && !(await actions.confirm(warningsQuestion(plan.warnings)))) return;
        const { operation, input, employeeId } = call(plan.record);
        await actions.save(operation, input, employeeId, report);
      });
    },
    [actions, attempt, report],
  );

  return { error, busy, submit };
}
