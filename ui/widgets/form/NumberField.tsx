// A labelled number input; without onChange it only shows a worked-out figure.
// It is a text input: a number input reads the system's decimal mark and drops the interface's
// comma ("7,5" becomes 75 on an English system); the forms read both marks themselves.
import { Field } from './Field';

interface NumberFieldProps {
  label: string;
  title?: string;
  value: string | number;
  placeholder?: string;
  /** Shown but not editable, as a figure without onChange is. */
  disabled?: boolean;
  /** Without it the field only shows a figure the form works out. */
  onChange?(value: string): void;
}

export function NumberField({ label, title, value, placeholder, disabled = false, onChange }: NumberFieldProps) {
  return (
    <Field label={label}>
      {(id) => (
        <input
          id={id}
          className="field-input"
          type="text"
          inputMode="decimal"
          autoComplete="off"
          disabled={disabled || !onChange}
          placeholder={placeholder}
          value={value}
          title={title}
          onChange={onChange && ((e) => onChange(e.target.value))}
        />
      )}
    </Field>
  );
}
