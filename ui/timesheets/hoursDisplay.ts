// How the timesheet tables show hours: the figure rounded to two decimals, "—" for none.
export function hoursCell(value: number): string {
  if (!value) return '—';
  return String(Math.round(value * 100) / 100);
}
