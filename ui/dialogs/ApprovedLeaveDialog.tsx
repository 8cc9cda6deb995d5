// Adds or edits an approved paid or unpaid leave, with its purpose and decision.
import type { ApprovedLeaveKind } from '../domain';
import { saveApprovedLeave } from '../domain';
import { DateInput, SelectField, TextField } from '../widgets/form';
import type { DialogProps } from './dialogProps';
import { DialogFrame } from './DialogFrame';
import { NamePicker } from './EmployeePickers';
import { Notice } from './panels';
import {
  APPROVED_KIND_OPTIONS,
  approvedLeaveHeading,
  initialApprovedLeave,
  planApprovedLeave,
  reasonPlaceholder,
} from './standaloneAbsences';
import { useDialogForm } from './useDialogForm';

export function ApprovedLeaveDialog({ ctx, request, actions, onClose }: DialogProps) {
  const { edited, values, set, period, error, busy, submit, list } = useDialogForm({ ctx, request, actions }, () => initialApprovedLeave(ctx, request));

  const save = () => {
    const checked = period.effective(values);
    return submit(planApprovedLeave(ctx, checked, edited), (record) => ({
      operation: saveApprovedLeave,
      input: { employeeId: checked.employeeId, record, editing: !!edited },
      employeeId: checked.employeeId,
    }));
  };

  return (
    <DialogFrame
      kicker="Odobrena odsutnost"
      title={approvedLeaveHeading(values.kind, !!edited)}
      saveLabel="Spremi dopust"
      error={error}
      busy={busy}
      onSubmit={save}
      onClose={onClose}
    >
      <div className="form-grid">
        <NamePicker list={list} employeeId={values.employeeId} editing={!!edited} onChange={(id) => set('employeeId', id)} />
        <SelectField label="Vrsta" wide value={values.kind} options={APPROVED_KIND_OPTIONS} onChange={(kind) => set('kind', kind as ApprovedLeaveKind)} />
        <DateInput label="Od datuma" value={values.start} onChange={(d) => set('start', d)} onValidityChange={period.onStartValidity} today={ctx.today} />
        <DateInput label="Do datuma" value={values.end} onChange={(d) => set('end', d)} onValidityChange={period.onEndValidity} today={ctx.today} />
        <TextField label="Svrha / razlog *" wide placeholder={reasonPlaceholder(values.kind)} value={values.reason} onChange={(reason) => set('reason', reason)} />
        <TextField label="Broj odluke — neobvezno" value={values.documentNumber} onChange={(number) => set('documentNumber', number)} />
        <TextField label="Napomena — neobvezno" value={values.note} onChange={(note) => set('note', note)} />
      </div>
      <Notice>Ovaj dopust ne mijenja stanje godišnjeg odmora. Evidencije automatski koriste planirani broj sati radnika u svakoj firmi.</Notice>
    </DialogFrame>
  );
}
