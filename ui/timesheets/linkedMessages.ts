// Warnings about the same person's day in linked companies that check timesheets; hours are never copied.
import { absenceOnDate, companyDisplayName, crossCompanyClash, currentCompanies, storedEntry, workedHours } from '../domain';
import type { AppState, Employee, IsoDate, WorkTimeEntry } from '../domain';

export const SAME_DAY_ABSENCE = 'evidentirana je odsutnost za isti dan.';

export function linkedCompanyMessages(document: AppState, employee: Employee, date: IsoDate, entry: WorkTimeEntry): string[] {
  if (!employee.oib || workedHours(entry) <= 0) return [];
  const companies = currentCompanies(document);
  const messages: string[] = [];
  for (const link of document.linkedCompanies ?? []) {
    if (link.enabled === false || !link.checkTimesheets || link.companyId === document.activeCompanyId) continue;
    const partner = companies.find((c) => c.id === link.companyId);
    if (!partner) continue;
    const person = (partner.data.employees ?? []).find((e) => e.oib === employee.oib);
    if (!person) continue;
    const name = companyDisplayName(partner.data);
    if (absenceOnDate(person, date)) messages.push(`${name}: ${SAME_DAY_ABSENCE}`);
    for (const message of crossCompanyClash(entry, storedEntry(person, date))) messages.push(`${name}: ${message}`);
  }
  return messages;
}

export function bulletLines(messages: readonly string[], limit = Infinity): string {
  const lines = messages.slice(0, limit).map((m) => `• ${m}`);
  if (messages.length > limit) lines.push('• …');
  return lines.join('\n');
}
