// The work-hour fields and the note of the day editor and the bulk dialog, as the office types them.
import type { WorkTimeField } from '../domain';
import { DecimalField } from '../widgets/form';

interface WorkHourFieldsProps {
  fields: readonly WorkTimeField[];
  /** Each field's hours as typed. */
  hours: Readonly<Record<string, string>>;
  note: string;
  onHours(hours: Record<string, string>): void;
  onNote(note: string): void;
}

export function WorkHourFields({ fields, hours, note, onHours, onNote }: WorkHourFieldsProps) {
  return (
    <>
      {fields.map((f) => (
        <DecimalField key={f.key} label={f.label} value={hours[f.key] ?? ''} onChange={(value) => onHours({ ...hours, [f.key]: value })} />
      ))}
      <label className="form-field form-field--wide">
        <span>Napomena</span>
        <input className="field-input" type="text" value={note} onChange={(e) => onNote(e.target.value)} />
      </label>
    </>
  );
}
