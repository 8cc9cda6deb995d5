// Annual leave of a business year that is closed: its balance and carry-over were fixed when the next year was opened.
import { firstDayOfYear, isIsoDate } from '../calendar/dates';
import type { CompanyData, LeaveRecord } from '../types';

/**
 * The earliest year before the open business year that one of the leaves touches, or null.
 * A cancelled leave counts nowhere, so it touches nothing; the entitlement counts only days
 * of the open year, so a leave dated earlier would be counted nowhere at all.
 */
export function closedYearOfLeaves(
  company: Pick<CompanyData, 'year'>,
  leaves: ReadonlyArray<Pick<LeaveRecord, 'start' | 'status'> | null | undefined>,
): number | null {
  if (!Number.isInteger(company.year)) return null;
  const first = firstDayOfYear(company.year);
  let earliest: string | null = null;
  for (const leave of leaves) {
    if (!leave || leave.status === 'otkazano' || !isIsoDate(leave.start) || leave.start >= first) continue;
    if (earliest === null || leave.start < earliest) earliest = leave.start;
  }
  return earliest === null ? null : Number(earliest.slice(0, 4));
}

export function closedYearMessage(year: number): string {
  return (
    `Razdoblje zahvaća zaključanu poslovnu godinu ${year}. ` +
    'Godišnji odmor te godine više se ne uračunava ni u pravo ni u prijenos. Ništa nije spremljeno. ' +
    'Zaključana godina ponovno se otvara samo vraćanjem sigurnosne kopije napravljene prije otvaranja nove godine (Postavke → Sigurno spremanje podataka).'
  );
}
