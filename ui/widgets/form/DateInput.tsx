// A labelled date field in the dd. mm. gggg. form.
import type { IsoDate } from '../../domain';
import { DateField } from '../DateField';
import { Field } from './Field';

interface DateInputProps {
  label: string;
  value: IsoDate | '';
  onChange(value: IsoDate | ''): void;
  onValidityChange(valid: boolean): void;
  today: IsoDate;
  /** Earliest and latest day that can be chosen or typed. */
  min?: IsoDate;
  max?: IsoDate;
}

export function DateInput({ label, value, onChange, onValidityChange, today, min, max }: DateInputProps) {
  return (
    <Field label={label}>
      {(id) => <DateField id={id} label={label} value={value} onChange={onChange} onValidityChange={onValidityChange} today={() => today} min={min} max={max} />}
    </Field>
  );
}
