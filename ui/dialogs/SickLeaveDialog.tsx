// Adds or edits a sick leave, kept apart from annual leave.
import { useMemo } from 'react';
import { TextField } from '../widgets/form';
import type { DialogProps } from './dialogProps';
import { DialogFrame } from './DialogFrame';
import { EmployeePeriodFields } from './EmployeePeriodFields';
import { AbsenceAlerts, Preview } from './panels';
import { countedAbsenceSave } from './saveCalls';
import { initialSickLeave, planSickLeave, sickLeaveView } from './sickLeave';
import { useDialogForm } from './useDialogForm';

const AFTER_DEPARTURE = { title: 'Bolovanje je nakon odjave radnika', text: 'Ovaj unos nije dopušten.' };

export function SickLeaveDialog({ ctx, request, actions, onClose }: DialogProps) {
  const { edited, values, set, period, submit, frame, fields } = useDialogForm({ ctx, request, actions }, () => initialSickLeave(ctx, request));
  const checked = period.effective(values);
  const view = useMemo(() => sickLeaveView(ctx, checked, edited), [ctx, checked, edited]);

  const save = () => submit(planSickLeave(ctx, checked, edited, view), countedAbsenceSave('sick', checked.employeeId, !!edited));

  return (
    <DialogFrame kicker="Zasebna odsutnost" title={edited ? 'Uredi bolovanje' : 'Dodaj bolovanje'} saveLabel="Spremi bolovanje" {...frame} onSubmit={save} onClose={onClose}>
      <AbsenceAlerts view={view} departure={AFTER_DEPARTURE} language={ctx.language} />
      <div className="form-grid">
        <EmployeePeriodFields {...fields} latest={view.employee?.employmentEnd ?? undefined} />
        <TextField label="Napomena" wide placeholder="Npr. doznake dostavljene" value={values.note} onChange={(note) => set('note', note)} />
      </div>
      <Preview mark="+" tone="neutral" title="Bolovanje ne troši godišnji">
        <span>Prikazuje se zasebno u pregledu, kalendaru i na kartonu radnika.</span>{' '}
        <span className="absence-preview__count">{`${view.calendarDays} kalendarskih dana`}</span>
      </Preview>
    </DialogFrame>
  );
}
