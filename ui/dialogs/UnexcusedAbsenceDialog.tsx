// Adds or edits an unexcused absence of whole working days or of some hours.
import { useMemo } from 'react';
import type { UnexcusedStatus } from '../domain';
import { saveAbsence } from '../domain';
import { DateInput, NumberField, SelectField, TextField } from '../widgets/form';
import type { DialogProps } from './dialogProps';
import { DialogFrame } from './DialogFrame';
import { SearchPicker } from './EmployeePickers';
import { CurrentAbsencePanel, DepartureAlert, Preview } from './panels';
import {
  initialUnexcused,
  planUnexcused,
  SCOPE_OPTIONS,
  UNEXCUSED_STATUS_OPTIONS,
  unexcusedView,
  withScope,
  type UnexcusedScope,
} from './unexcusedAbsence';
import { useDialogForm } from './useDialogForm';

export function UnexcusedAbsenceDialog({ ctx, request, actions, onClose }: DialogProps) {
  const { edited, values, setValues, set, period, error, busy, submit, list } = useDialogForm({ ctx, request, actions }, () => initialUnexcused(ctx, request));
  const checked = period.effective(values);
  const view = useMemo(() => unexcusedView(ctx, checked, edited), [ctx, checked, edited]);
  const latest = view.employee?.employmentEnd ?? undefined;
  const partOfDay = values.scope === 'part';

  const save = () =>
    submit(planUnexcused(ctx, checked, edited, view), (record) => ({
      operation: saveAbsence,
      input: { kind: 'unexcused' as const, employeeId: checked.employeeId, record, editing: !!edited },
      employeeId: checked.employeeId,
    }));

  return (
    <DialogFrame
      kicker="Zasebna odsutnost"
      title={edited ? 'Uredi neopravdani izostanak' : 'Dodaj neopravdani izostanak'}
      saveLabel="Spremi izostanak"
      error={error}
      busy={busy}
      onSubmit={save}
      onClose={onClose}
    >
      <CurrentAbsencePanel absences={view.currentAbsences} language={ctx.language} />
      {view.afterDeparture && latest && (
        <DepartureAlert title="Neopravdani izostanak je nakon odjave radnika" text="Ovaj unos nije dopušten." employmentEnd={latest} language={ctx.language} />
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
        <SelectField label="Opseg izostanka" value={values.scope} options={SCOPE_OPTIONS} onChange={(scope) => setValues((v) => withScope(v, scope as UnexcusedScope))} />
        <NumberField
          label="Broj sati"
          min={0.5}
          max={24}
          step={0.5}
          value={partOfDay ? values.hours : ''}
          placeholder={partOfDay ? 'Upišite sate' : 'Cijeli dan'}
          disabled={!partOfDay}
          onChange={(hours) => set('hours', hours)}
        />
        <SelectField label="Status" value={values.status} options={UNEXCUSED_STATUS_OPTIONS} onChange={(status) => set('status', status as UnexcusedStatus)} />
        <TextField label="Napomena *" placeholder="Razlog ili bilješka ureda" value={values.note} onChange={(note) => set('note', note)} />
      </div>
      <Preview mark="!" tone="neutral" title="Neopravdani izostanak ne troši godišnji">
        Naknadno opravdani zapis ne prikazuje se kao aktivna odsutnost.
      </Preview>
    </DialogFrame>
  );
}
