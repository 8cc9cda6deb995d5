// A labelled pick list of fixed options, used by the forms and the absence dialogs.
import type { ReactNode } from 'react';
import { Field } from './Field';

export interface SelectOption {
  value: string;
  label: string;
  /** A cue for options that stand out, such as departed employees. */
  className?: string;
}

interface SelectFieldProps {
  label: string;
  value: string;
  options: readonly SelectOption[];
  onChange(value: string): void;
  disabled?: boolean;
  wide?: boolean;
  /** A line under the list, read with it. */
  note?: ReactNode;
}

export function SelectField({ label, value, options, onChange, disabled = false, wide, note }: SelectFieldProps) {
  return (
    <Field label={label} wide={wide}>
      {(id) => (
        <select
          id={id}
          className="field-select"
          value={value}
          disabled={disabled}
          aria-describedby={note ? `${id}-note` : undefined}
          onChange={(e) => onChange(e.target.value)}
        >
          {options.map((option) => (
            <option key={option.value} value={option.value} className={option.className}>
              {option.label}
            </option>
          ))}
        </select>
      )}
      {(id) =>
        note && (
          <span className="form-field__note" id={`${id}-note`}>
            {note}
          </span>
        )
      }
    </Field>
  );
}
