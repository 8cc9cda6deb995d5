// A labelled form control: the label is tied to the control by a generated id.
import { useId, type ReactNode } from 'react';

type FieldPart = (id: string) => ReactNode;

/** A label and its control; a second part (a hint) may follow the control. */
export function Field({ label, wide = false, children }: { label: string; wide?: boolean; children: FieldPart | [FieldPart, FieldPart] }) {
  const id = useId();
  const [control, after] = Array.isArray(children) ? children : [children, undefined];
  return (
    <div className={`form-field${wide ? ' form-field--wide' : ''}`}>
      <label htmlFor={id}>{label}</label>
      {control(id)}
      {after?.(id)}
    </div>
  );
}
