// Adds or edits a family leave, an approved paid or unpaid leave or a special absence: the three
// dialogs share their fields and save, and differ by the form each describes.
import { SelectField, TextField } from '../widgets/form';
import type { DialogProps } from './dialogProps';
import { DialogFrame } from './DialogFrame';
import { EmployeePeriodFields } from './EmployeePeriodFields';
import { Notice } from './panels';
import { standaloneSave } from './saveCalls';
import { APPROVED_LEAVE_FORM, FAMILY_LEAVE_FORM, SPECIAL_ABSENCE_FORM, type Common, type StandaloneForm } from './standaloneAbsences';
import { useDialogForm } from './useDialogForm';

function StandaloneAbsenceDialog<V extends Common, R>({ form, ctx, request, actions, onClose }: DialogProps & { form: StandaloneForm<V, R> }) {
  const { edited, values, set, period, submit, frame, fields } = useDialogForm({ ctx, request, actions }, () => form.open(ctx, request));
  const { choice } = form;

  const save = () => {
    const checked = period.effective(values);
    return submit(form.plan(ctx, checked, edited), standaloneSave(form.operation, checked.employeeId, !!edited));
  };

  return (
    <DialogFrame kicker={form.kicker} title={form.heading(values, !!edited)} saveLabel={form.saveLabel} {...frame} onSubmit={save} onClose={onClose}>
      <div className="form-grid">
        <EmployeePeriodFields
          {...fields}
          kind={<SelectField label={choice.label} wide value={values[choice.key] as string} options={choice.options} onChange={(value) => set(choice.key, value as V[typeof choice.key])} />}
        />
        {form.texts.map((text) => (
          <TextField
            key={text.key}
            label={text.label}
            wide={text.wide}
            placeholder={text.placeholder?.(values)}
            value={values[text.key] as string}
            onChange={(value) => set(text.key, value as V[typeof text.key])}
          />
        ))}
      </div>
      <Notice>{form.notice}</Notice>
    </DialogFrame>
  );
}

export const FamilyLeaveDialog = (props: DialogProps) => <StandaloneAbsenceDialog form={FAMILY_LEAVE_FORM} {...props} />;
export const ApprovedLeaveDialog = (props: DialogProps) => <StandaloneAbsenceDialog form={APPROVED_LEAVE_FORM} {...props} />;
export const SpecialAbsenceDialog = (props: DialogProps) => <StandaloneAbsenceDialog form={SPECIAL_ABSENCE_FORM} {...props} />;
