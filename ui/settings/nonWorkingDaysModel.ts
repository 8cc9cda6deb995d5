// Adding and removing a non-working day: the checks of the dialog and the change of the register.
import { closedMonthMessage, closedMonthsOfPeriod, formatDate, isIsoDate, refreshCompanyForHolidays, yearText } from '../domain';
import type { AuditNote, CompanyData, Holiday, IsoDate } from '../domain';

export function holidaysOfYear(company: CompanyData): Holiday[] {
  const prefix = `${yearText(company.year)}-`;
  return (company.holidays ?? []).filter((h) => h.date.startsWith(prefix));
}

/** Why a day cannot be added, or nothing. */
export function addDayProblem(company: CompanyData, date: string, name: string): string | undefined {
  if (!isIsoDate(date) || name.trim() === '') return 'Upišite datum i naziv neradnog dana.';
  if ((company.holidays ?? []).some((h) => h.date === date)) return 'Za taj datum već postoji neradni dan.';
  const closed = closedMonthsOfPeriod(company, date, date);
  if (closed.length) return closedMonthMessage(closed);
  return undefined;
}

export function withDayAdded(company: CompanyData, date: IsoDate, name: string): CompanyData {
  const holidays = [...(company.holidays ?? []), { date, name: name.trim() }].sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  return refreshCompanyForHolidays({ ...company, holidays });
}

export function addedAudit(date: IsoDate, name: string): AuditNote {
  return { action: 'Dodan neradni dan', detail: `${formatDate(date)} · ${name.trim()}` };
}

/** Why a day cannot be removed (its month is closed), or nothing. */
export function removeDayProblem(company: CompanyData, date: IsoDate): string | undefined {
  const closed = closedMonthsOfPeriod(company, date, date);
  return closed.length ? closedMonthMessage(closed) : undefined;
}

export function removeQuestion(day: Holiday): string {
  return `Ukloniti ${day.name} (${formatDate(day.date)})?`;
}

export function withDayRemoved(company: CompanyData, date: IsoDate): CompanyData {
  return refreshCompanyForHolidays({ ...company, holidays: (company.holidays ?? []).filter((h) => h.date !== date) });
}

export function removedAudit(day: Holiday): AuditNote {
  return { action: 'Uklonjen neradni dan', detail: `${formatDate(day.date)} · ${day.name}` };
}
