// A labelled one-line text input with an optional warning read with it.
import { wellFormedText } from '../../domain';
import { Field } from './Field';

interface TextFieldProps {
  label: string;
  wide?: boolean;
  placeholder?: string;
  /** A warning shown under the field and read with it. */
  hint?: string | null;
  value: string;
  onChange(value: string): void;
}

export function TextField({ label, wide, placeholder, hint, value, onChange }: TextFieldProps) {
  return (
    <Field label={label} wide={wide}>
      {(id) => (
        <input
          id={id}
          className="field-input"
          value={value}
          placeholder={placeholder}
          aria-describedby={hint ? `${id}-hint` : undefined}
          onChange={(e) => onChange(wellFormedText(e.target.value))}
        />
      )}
      {(id) =>
        hint && (
          <span className="form-hint" id={`${id}-hint`}>
            {hint}
          </span>
        )
      }
    </Field>
  );
}
