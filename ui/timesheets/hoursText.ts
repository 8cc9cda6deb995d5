// Hours as the timesheets write them in their tables and read them from what the office types.
import type { WorkTimeEntry, WorkTimeField } from '../domain';

/** A table cell: the figure rounded to two decimals, "—" for none. */
export function hoursCell(value: number): string {
  if (!value) return '—';
  return String(Math.round(value * 100) / 100);
}

// A mistyped number ("1.000,5", "8,0,1") is not read as 0: it stays no number, so the entry's
// check refuses it instead of the day being stored without those hours.
const DECIMAL = /^-?(\d+([.,]\d*)?|[.,]\d+)$/;

/** Typed hours with a decimal comma or point; empty, negative or digitless input counts as 0. */
export function parseHours(text: string): number {
  const typed = text.trim();
  if (!/\d/.test(typed)) return 0;
  if (!DECIMAL.test(typed)) return Number.NaN;
  const value = Number(typed.replace(',', '.'));
  return value < 0 ? 0 : value;
}

/** The entry with each field's hours as typed (a field typed in nowhere counts as 0). */
export function withTypedHours(entry: WorkTimeEntry, fields: readonly WorkTimeField[], typed: Readonly<Record<string, string>>): WorkTimeEntry {
  const result = { ...entry };
  for (const field of fields) result[field.key] = parseHours(typed[field.key] ?? '');
  return result;
}
