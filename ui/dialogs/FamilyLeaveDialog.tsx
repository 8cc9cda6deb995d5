// Adds or edits a maternity, parental, paternity or adoption leave.
import type { FamilyLeaveType } from '../domain';
import { saveFamilyLeave } from '../domain';
import { DateInput, SelectField, TextField } from '../widgets/form';
import type { DialogProps } from './dialogProps';
import { DialogFrame } from './DialogFrame';
import { NamePicker } from './EmployeePickers';
import { Notice } from './panels';
import { FAMILY_TYPE_OPTIONS, initialFamilyLeave, planFamilyLeave } from './standaloneAbsences';
import { useDialogForm } from './useDialogForm';

export function FamilyLeaveDialog({ ctx, request, actions, onClose }: DialogProps) {
  const { edited, values, set, period, error, busy, submit, list } = useDialogForm({ ctx, request, actions }, () => initialFamilyLeave(ctx, request));

  const save = () => {
    const checked = period.effective(values);
    return submit(planFamilyLeave(ctx, checked, edited), (record) => ({
      operation: saveFamilyLeave,
      input: { employeeId: checked.employeeId, record, editing: !!edited },
      employeeId: checked.employeeId,
    }));
  };

  return (
    <DialogFrame
      kicker="Samostalna odsutnost"
      title={edited ? 'Uredi obiteljski dopust' : 'Dodaj rodiljni ili obiteljski dopust'}
      saveLabel="Spremi dopust"
      error={error}
      busy={busy}
      onSubmit={save}
      onClose={onClose}
    >
      <div className="form-grid">
        <NamePicker list={list} employeeId={values.employeeId} editing={!!edited} onChange={(id) => set('employeeId', id)} />
        <SelectField label="Vrsta dopusta" wide value={values.type} options={FAMILY_TYPE_OPTIONS} onChange={(type) => set('type', type as FamilyLeaveType)} />
        <DateInput label="Od datuma" value={values.start} onChange={(d) => set('start', d)} onValidityChange={period.onStartValidity} today={ctx.today} />
        <DateInput label="Do datuma" value={values.end} onChange={(d) => set('end', d)} onValidityChange={period.onEndValidity} today={ctx.today} />
        <TextField label="Napomena" wide placeholder="Npr. broj rješenja" value={values.note} onChange={(note) => set('note', note)} />
      </div>
      <Notice>
        Dopust ne troši godišnji odmor. Ako su Evidencije uključene, svaki radni dan automatski dobiva planirani broj sati radnika u toj firmi.
      </Notice>
    </DialogFrame>
  );
}
