// Adds or edits a sick leave, kept apart from annual leave.
import { useMemo, useState } from 'react';
import { saveAbsence } from '../domain';
import { DateInput, TextField } from '../widgets/form';
import type { DialogProps } from './dialogProps';
import { DialogFrame } from './DialogFrame';
import { SearchPicker } from './EmployeePickers';
import { CurrentAbsencePanel, DepartureAlert, Preview } from './panels';
import { pickListEmployees } from './pickList';
import { initialSickLeave, planSickLeave, sickLeaveView, type SickLeaveValues } from './sickLeave';
import { usePeriodFields } from './usePeriodFields';
import { useSubmit } from './useSubmit';

export function SickLeaveDialog({ ctx, request, actions, onClose }: DialogProps) {
  const [opened] = useState(() => initialSickLeave(ctx, request));
  const { edited } = opened;
  const [values, setValues] = useState<SickLeaveValues>(opened.values);
  const period = usePeriodFields();
  const { error, busy, submit } = useSubmit(actions);
  const list = useMemo(() => pickListEmployees(ctx.document.employees, request.employeeId), [ctx.document.employees, request.employeeId]);
  const checked = period.effective(values);
  const view = useMemo(() => sickLeaveView(ctx, checked, edited), [ctx, checked, edited]);
  const set = <K extends keyof SickLeaveValues>(key: K, value: SickLeaveValues[K]) => setValues((v) => ({ ...v, [key]: value }));
  const latest = view.employee?.employmentEnd ?? undefined;

  const save = () =>
    submit(planSickLeave(ctx, checked, edited, view), (record) => ({
      operation: saveAbsence,
      input: { kind: 'sick' as const, employeeId: checked.employeeId, record, editing: !!edited },
      employeeId: checked.employeeId,
    }));

  return (
    <DialogFrame
      kicker="Zasebna odsutnost"
      title={edited ? 'Uredi bolovanje' : 'Dodaj bolovanje'}
      saveLabel="Spremi bolovanje"
      error={error}
      busy={busy}
      onSubmit={save}
      onClose={onClose}
    >
      <CurrentAbsencePanel absences={view.currentAbsences} language={ctx.language} />
      {view.afterDeparture && latest && (
        <DepartureAlert title="Bolovanje je nakon odjave radnika" text="Ovaj unos nije dopušten." employmentEnd={latest} language={ctx.language} />
      )}
      <div className="form-grid">
        <SearchPicker
          list={list}
          today={ctx.today}
          employeeId={values.employeeId}
          search={values.search}
          editing={!!edited}
          onChange={(employeeId, search) => setValues((v) => ({ ...v, employeeId, search }))}
        />
        <DateInput label="Od" value={values.start} onChange={(d) => set('start', d)} onValidityChange={period.onStartValidity} today={ctx.today} max={latest} />
        <DateInput label="Do" value={values.end} onChange={(d) => set('end', d)} onValidityChange={period.onEndValidity} today={ctx.today} max={latest} />
        <TextField label="Napomena" wide placeholder="Npr. doznake dostavljene" value={values.note} onChange={(note) => set('note', note)} />
      </div>
      <Preview mark="+" tone="neutral" title="Bolovanje ne troši godišnji">
        <span>Prikazuje se zasebno u pregledu, kalendaru i na kartonu radnika.</span>{' '}
        <span className="absence-preview__count">{`${view.calendarDays} kalendarskih dana`}</span>
      </Preview>
    </DialogFrame>
  );
}
