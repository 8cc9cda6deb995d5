// The two date fields of a dialog: which of them holds text that is no usable date.
import { useCallback, useMemo, useState } from 'react';
import type { PeriodInput } from './dialogContext';

export interface PeriodFields {
  onStartValidity(valid: boolean): void;
  onEndValidity(valid: boolean): void;
  /** The period as the checks see it: a date typed wrongly counts as missing. */
  effective<V extends PeriodInput>(values: V): V;
}

export function usePeriodFields(): PeriodFields {
  const [bad, setBad] = useState({ start: false, end: false });
  const onStartValidity = useCallback((valid: boolean) => setBad((b) => (b.start === !valid ? b : { ...b, start: !valid })), []);
  const onEndValidity = useCallback((valid: boolean) => setBad((b) => (b.end === !valid ? b : { ...b, end: !valid })), []);
  const effective = useCallback(
    <V extends PeriodInput>(values: V): V => (bad.start || bad.end ? { ...values, start: bad.start ? '' : values.start, end: bad.end ? '' : values.end } : values),
    [bad],
  );
  return useMemo(() => ({ onStartValidity, onEndValidity, effective }), [onStartValidity, onEndValidity, effective]);
}
