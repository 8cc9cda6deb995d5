// Adds or edits a special absence: personal care, candidacy, military service, strike and the like.
import type { SpecialAbsenceKind } from '../domain';
import { saveSpecialAbsence } from '../domain';
import { DateInput, SelectField, TextField } from '../widgets/form';
import type { DialogProps } from './dialogProps';
import { DialogFrame } from './DialogFrame';
import { NamePicker } from './EmployeePickers';
import { Notice } from './panels';
import { initialSpecialAbsence, planSpecialAbsence, SPECIAL_KIND_OPTIONS } from './standaloneAbsences';
import { useDialogForm } from './useDialogForm';

export function SpecialAbsenceDialog({ ctx, request, actions, onClose }: DialogProps) {
  const { edited, values, set, period, error, busy, submit, list } = useDialogForm({ ctx, request, actions }, () => initialSpecialAbsence(ctx, request));

  const save = () => {
    const checked = period.effective(values);
    return submit(planSpecialAbsence(ctx, checked, edited), (record) => ({
      operation: saveSpecialAbsence,
      input: { employeeId: checked.employeeId, record, editing: !!edited },
      employeeId: checked.employeeId,
    }));
  };

  return (
    <DialogFrame
      kicker="Posebna odsutnost"
      title={edited ? 'Uredi posebni izostanak' : 'Dodaj posebni izostanak'}
      saveLabel="Spremi izostanak"
      error={error}
      busy={busy}
      onSubmit={save}
      onClose={onClose}
    >
      <div className="form-grid">
        <NamePicker list={list} employeeId={values.employeeId} editing={!!edited} onChange={(id) => set('employeeId', id)} />
        <SelectField label="Vrsta izostanka" wide value={values.kind} options={SPECIAL_KIND_OPTIONS} onChange={(kind) => set('kind', kind as SpecialAbsenceKind)} />
        <DateInput label="Od datuma" value={values.start} onChange={(d) => set('start', d)} onValidityChange={period.onStartValidity} today={ctx.today} />
        <DateInput label="Do datuma" value={values.end} onChange={(d) => set('end', d)} onValidityChange={period.onEndValidity} today={ctx.today} />
        <TextField label="Dokument / odluka" value={values.documentNumber} onChange={(number) => set('documentNumber', number)} />
        <TextField label="Napomena" value={values.note} onChange={(note) => set('note', note)} />
      </div>
      <Notice>Izostanak se automatski prikazuje u Evidencijama i računa kao obrađen dan. Radni sati za isto razdoblje nisu dopušteni.</Notice>
    </DialogFrame>
  );
}
