// The fields every absence dialog opens with: the employee (found by a search, or chosen by name),
// the kind of absence where the dialog has one, and the first and the last day of the period.
import type { ReactNode } from 'react';
import type { Employee, IsoDate } from '../domain';
import { DateInput } from '../widgets/form';
import type { PeriodInput } from './dialogContext';
import { NamePicker, SearchPicker } from './EmployeePickers';
import type { PeriodFields } from './usePeriodFields';

export interface EmployeePeriod extends PeriodInput {
  employeeId: string;
  /** Present in the dialogs that find the employee by a search. */
  search?: string;
}

interface EmployeePeriodFieldsProps {
  list: readonly Employee[];
  today: IsoDate;
  values: EmployeePeriod;
  /** An edit keeps its employee. */
  editing: boolean;
  period: PeriodFields;
  /** The last day the period may reach, when typing past it is refused at once. */
  latest?: IsoDate;
  /** The choice of the kind, between the employee and the dates. */
  kind?: ReactNode;
  onChange(patch: Partial<EmployeePeriod>): void;
}

export function EmployeePeriodFields({ list, today, values, editing, period, latest, kind, onChange }: EmployeePeriodFieldsProps) {
  const searched = values.search !== undefined;
  // The dialogs with a search name the dates briefly; the others in full.
  const [fromLabel, toLabel] = searched ? ['Od', 'Do'] : ['Od datuma', 'Do datuma'];
  return (
    <>
      {searched ? (
        <SearchPicker
          list={list}
          today={today}
          employeeId={values.employeeId}
          search={values.search ?? ''}
          editing={editing}
          onChange={(employeeId, search) => onChange({ employeeId, search })}
        />
      ) : (
        <NamePicker list={list} employeeId={values.employeeId} editing={editing} onChange={(employeeId) => onChange({ employeeId })} />
      )}
      {kind}
      <DateInput label={fromLabel} value={values.start} onChange={(start) => onChange({ start })} onValidityChange={period.onStartValidity} today={today} max={latest} />
      <DateInput label={toLabel} value={values.end} onChange={(end) => onChange({ end })} onValidityChange={period.onEndValidity} today={today} max={latest} />
    </>
  );
}
