// Adds or edits a sick leave, kept apart from annual leave.
import { useMemo } from 'react';
import { saveAbsence } from '../domain';
import { DateInput, TextField } from '../widgets/form';
import type { DialogProps } from './dialogProps';
import { DialogFrame } from './DialogFrame';
import { SearchPicker } from './EmployeePickers';
import { CurrentAbsencePanel, DepartureAlert, Preview } from './panels';
import { initialSickLeave, planSickLeave, sickLeaveView } from './sickLeave';
import { useDialogForm } from './useDialogForm';

export function SickLeaveDialog({ ctx, request, actions, onClose }: DialogProps) {
  const { edited, values, setValues, set, period, error, busy, submit, list } = useDialogForm({ ctx, request, actions }, () => initialSickLeave(ctx, request));
  const checked = period.effective(values);
  const view = useMemo(() => sickLeaveView(ctx, checked, edited), [ctx, checked, edited]);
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
