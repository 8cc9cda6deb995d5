// Pressing a dialog's save button: a refusal becomes the dialog's error, warnings are confirmed,
// then the save operation runs; the dialog stays open with its input unless it reports success.
import { useCallback, useEffect, useRef, useState } from 'react';
import type { DomainOperation } from '../domain';
import type { SavePlan } from './dialogContext';
import { warningsQuestion } from './warnings';

export interface DialogActions {
  confirm(message: string): Promise<boolean>;
  /** Runs the operation interactively; its refusals go to report. True once the register holds the record. */
  save<Input>(operation: DomainOperation<Input>, input: Input, employeeId: string, report: (message: string) => void): Promise<boolean>;
}

interface SaveCall<Input> {
  operation: DomainOperation<Input>;
  input: Input;
  employeeId: string;
}

export function useSubmit(actions: DialogActions) {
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

  const submit = useCallback(
    async <R, Input>(plan: SavePlan<R>, call: (record: R) => SaveCall<Input>) => {
      // A second press while a question is open must not save twice.
      if (busyRef.current) return;
      if (plan.kind === 'refuse') {
        setError(plan.message);
        return;
      }
      setError(null);
      busyRef.current = true;
      setBusy(true);
      try {
        if (plan.warnings.length && !(await actions.confirm(warningsQuestion(plan.warnings)))) return;
        const { operation, input, employeeId } = call(plan.record);
        await actions.save(operation, input, employeeId, report);
      } finally {
        busyRef.current = false;
        if (live.current) setBusy(false);
      }
    },
    [actions, report],
  );

  return { error, busy, submit };
}
