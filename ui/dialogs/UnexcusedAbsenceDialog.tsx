// Adds or edits an unexcused absence of whole working days or of some hours.
import { useMemo } from 'react';
import type { UnexcusedStatus } from '../domain';
import { NumberField, SelectField, TextField } from '../widgets/form';
import type { DialogProps } from './dialogProps';
import { DialogFrame } from './DialogFrame';
import { EmployeePeriodFields } from './EmployeePeriodFields';
import { AbsenceAlerts, Preview } from './panels';
import { countedAbsenceSave } from './saveCalls';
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

const AFTER_DEPARTURE = { title: 'Neopravdani izostanak je nakon odjave radnika', text: 'Ovaj unos nije dopušten.' };

export function UnexcusedAbsenceDialog({ ctx, request, actions, onClose }: DialogProps) {
  const { edited, values, setValues, set, period, submit, frame, fields } = useDialogForm({ ctx, request, actions }, () => initialUnexcused(ctx, request));
  const checked = period.effective(values);
  const view = useMemo(() => unexcusedView(ctx, checked, edited), [ctx, checked, edited]);
  const partOfDay = values.scope === 'part';

  const save = () => submit(planUnexcused(ctx, checked, edited, view), countedAbsenceSave('unexcused', checked.employeeId, !!edited));

  return (
    <DialogFrame
      kicker="Zasebna odsutnost"
      title={edited ? 'Uredi neopravdani izostanak' : 'Dodaj neopravdani izostanak'}
      saveLabel="Spremi izostanak"
      {...frame}
      onSubmit={save}
      onClose={onClose}
    >
      <AbsenceAlerts view={view} departure={AFTER_DEPARTURE} language={ctx.language} />
      <div className="form-grid">
        <EmployeePeriodFields {...fields} latest={view.employee?.employmentEnd ?? undefined} />
        <SelectField label="Opseg izostanka" value={values.scope} options={SCOPE_OPTIONS} onChange={(scope) => setValues((v) => withScope(v, scope as UnexcusedScope))} />
        <NumberField
          label="Broj sati"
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
