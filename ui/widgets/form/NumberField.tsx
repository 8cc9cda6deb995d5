// A labelled number input; without onChange it only shows a worked-out figure.
import { Field } from './Field';

interface NumberFieldProps {
  label: string;
  min?: number;
  step?: number;
  max?: number;
  title?: string;
  value: string | number;
  placeholder?: string;
  /** Shown but not editable, as a figure without onChange is. */
  disabled?: boolean;
  /** Without it the field only shows a figure the form works out. */
  onChange?(value: string): void;
}

export function NumberField({ label, min, step, max, title, value, placeholder, disabled = false, onChange }: NumberFieldProps) {
  return (
    <Field label={label}>
      {(id) => (
        <input
          id={id}
          className="field-input"
          type="number"
          min={min}
          step={step}
          max={max}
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
