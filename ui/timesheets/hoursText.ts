// Hours as the timesheets write them in their tables and read them from what the office types.
import type { WorkTimeEntry, WorkTimeField } from '../domain';

/** A table cell: the figure rounded to two decimals, "—" for none. */
export function hoursCell(value: number): string {
  if (!value) return '—';
  return String(Math.round(value * 100) / 100);
}

/** Typed hours with a decimal comma or point; negative or non-numeric input counts as 0. */
export function parseHours(text: string): number {
  const value = Number(text.trim().replace(',', '.'));
  if (!Number.isFinite(value) || value < 0 || text.trim() === '') return 0;
  return value;
}

/** The entry with each field's hours as typed (a field typed in nowhere counts as 0). */
export function withTypedHours(entry: WorkTimeEntry, fields: readonly WorkTimeField[], typed: Readonly<Record<string, string>>): WorkTimeEntry {
  const result = { ...entry };
  for (const field of fields) result[field.key] = parseHours(typed[field.key] ?? '');
  return result;
}
