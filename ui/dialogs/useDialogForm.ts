// What every absence dialog holds: the values it opened with, the typed validity of its dates,
// its save, the employees it can pick and what its employee and period fields are handed.
import { useCallback, useMemo, useState } from 'react';
import type { DialogProps } from './dialogProps';
import type { EmployeePeriod } from './EmployeePeriodFields';
import { pickListEmployees } from './pickList';
import { usePeriodFields } from './usePeriodFields';
import { useSubmit } from './useSubmit';

interface OpenedDialog<Values, Edited> {
  values: Values;
  /** The stored record being edited; none for a new one. */
  edited?: Edited;
}

export function useDialogForm<Values extends EmployeePeriod, Edited>({ ctx, request, actions }: Pick<DialogProps, 'ctx' | 'request' | 'actions'>, open: () => OpenedDialog<Values, Edited>) {
  const [opened] = useState(open);
  const [values, setValues] = useState<Values>(opened.values);
  const period = usePeriodFields();
  const { error, busy, submit } = useSubmit(actions);
  const list = useMemo(() => pickListEmployees(ctx.document.employees, request.employeeId), [ctx.document.employees, request.employeeId]);
  const set = useCallback(<K extends keyof Values>(key: K, value: Values[K]) => setValues((v) => ({ ...v, [key]: value })), []);
  const patch = useCallback((changes: Partial<Values>) => setValues((v) => ({ ...v, ...changes })), []);
  const editing = opened.edited !== undefined;
  return {
    edited: opened.edited,
    values,
    setValues,
    set,
    period,
    submit,
    frame: { error, busy },
    fields: { list, today: ctx.today, values, editing, period, onChange: patch },
  };
}
