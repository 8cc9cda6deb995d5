import { INITIAL_COMPANY_ID, makeAuditEntry, stripWrapper, withCompanies } from './document';
import type { AppState, AuditEntry, CompanyData, CompanyEntry, Employee } from '../types';

export function activeCompanyIdOf(document: AppState): string {
  return document.activeCompanyId ?? document.companies?.[0]?.id ?? INITIAL_COMPANY_ID;
}

/** Every company with its current data; the active one read from the top level. */
export function currentCompanies(document: AppState): CompanyEntry[] {
  const activeId = activeCompanyIdOf(document);
  const list = document.companies?.length ? document.companies : [{ id: activeId, data: stripWrapper(document) }];
  return list.map((entry) => (entry.id === activeId ? { id: entry.id, data: stripWrapper(document) } : entry));
}

/** Writes changed companies back; the active one is also spread over the top level. */
export function commitCompanies(document: AppState, changed: ReadonlyMap<string, CompanyData>): AppState {
  if (changed.size === 0) return document;
  const activeId = activeCompanyIdOf(document);
  const companies = currentCompanies(document).map((entry) =>
    changed.has(entry.id) ? { id: entry.id, data: changed.get(entry.id)! } : entry,
  );
  return withCompanies(companies, activeId);
}

export function auditEntry(now: Date, action: string, detail: string, employeeId?: string): AuditEntry {
  return makeAuditEntry(action, detail, employeeId, now);
}

export function replaceEmployee(data: CompanyData, employee: Employee): CompanyData {
  return { ...data, employees: data.employees.map((e) => (e.id === employee.id ? employee : e)) };
}
