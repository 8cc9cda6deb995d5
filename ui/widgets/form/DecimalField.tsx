// A labelled input for a decimal figure such as hours: takes "37,5" as well as "37.5".
import { Field } from './Field';

interface DecimalFieldProps {
  label: string;
  title?: string;
  value: string;
  onChange(value: string): void;
}

// A number input would drop the Croatian decimal comma before the form sees it, so this is text.
// The minus stays, so that a negative figure reaches the form's own check instead of turning positive.
export function DecimalField({ label, title, value, onChange }: DecimalFieldProps) {
  return (
    <Field label={label}>
      {(id) => (
        <input
          id={id}
          className="field-input"
          type="text"
          inputMode="decimal"
          autoComplete="off"
          value={value}
          title={title}
          onChange={(e) => onChange(e.target.value.replace(/[^\d.,-]/g, ''))}
        />
      )}
    </Field>
  );
}
