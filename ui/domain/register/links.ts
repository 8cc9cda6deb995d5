// Linked companies: which links synchronise what, and the same person (by OIB) in each company.
import { activeCompanyIdOf, currentCompanies } from './companies';
import { companyDisplayName } from './companyDetails';
import { finiteNumber, textOf } from './values';
import { compareNames } from '../employees/search';
import type { AppState, CompanyData, Employee, LinkedCompany } from '../types';

/** What a change synchronises; each kind follows its own switch of the link. */
type SyncKind = 'leave' | 'sick' | 'unexcused' | 'family' | 'approved' | 'special' | 'annualData';

export function linkEnabled(link: LinkedCompany): boolean {
  return link.enabled !== false;
}

export function linkSyncs(link: LinkedCompany, kind: SyncKind): boolean {
  if (!linkEnabled(link)) return false;
  switch (kind) {
    case 'leave':
    case 'annualData':
      return link.syncLeave === true;
    case 'sick':
      return link.syncSick === true;
    case 'unexcused':
      return link.syncUnexcused !== false;
    default:
      return true;
  }
}

/** The same person in another company: the first employee with the same non-empty OIB. */
export function personIn(data: CompanyData, oib: string | undefined): Employee | undefined {
  if (!oib) return undefined;
  return data.employees.find((e) => e.oib === oib);
}

/** One company an operation writes into, with the person found there. */
export interface Participant {
  companyId: string;
  data: CompanyData;
  employee: Employee;
  active: boolean;
}

/**
 * The active company with its employee, then every company the active company links to with
 * the switch for this kind on, where the same person is found. Only the active company's
 * links decide.
 */
export function participants(document: AppState, employeeId: string, kind: SyncKind): Participant[] {
  const activeId = activeCompanyIdOf(document);
  const companies = currentCompanies(document);
  const active = companies.find((c) => c.id === activeId);
  const employee = active?.data.employees.find((e) => e.id === employeeId);
  if (!active || !employee) return [];
  const result: Participant[] = [{ companyId: active.id, data: active.data, employee, active: true }];
  if (!employee.oib) return result;
  const seen = new Set([active.id]);
  for (const link of active.data.linkedCompanies ?? []) {
    if (seen.has(link.companyId) || !linkSyncs(link, kind)) continue;
    const company = companies.find((c) => c.id === link.companyId);
    if (!company) continue;
    const person = personIn(company.data, employee.oib);
    if (!person) continue;
    seen.add(company.id);
    result.push({ companyId: company.id, data: company.data, employee: person, active: false });
  }
  return result;
}

// ---------------------------------------------------------------- alignment of linked persons

const byPeriod = <T extends { start: string; end: string }>(list: T[]) =>
  [...list].sort((a, b) => {
    const ka = `${a.start}:${a.end}`;
    const kb = `${b.start}:${b.end}`;
    return ka < kb ? -1 : ka > kb ? 1 : 0;
  });

export function annualLeaveFingerprint(employee: Employee): string {
  return JSON.stringify([
    finiteNumber(employee.carryover),
    finiteNumber(employee.excelEntitlement),
    finiteNumber(employee.excelUsed),
    finiteNumber(employee.excelBalance),
    Boolean(employee.carryoverException),
    finiteNumber(employee.annualAdjustment),
    textOf(employee.annualAdjustmentReason),
    finiteNumber(employee.permanentAnnualBonus),
    textOf(employee.permanentAnnualBonusReason),
    textOf(employee.permanentAnnualBonusFrom),
    byPeriod(employee.leaves ?? []).map((l) => [
      l.start,
      l.end,
      textOf(l.note),
      l.status || 'planirano',
      Boolean(l.afterTerminationConfirmed),
    ]),
  ]);
}

function absenceFingerprint(employee: Employee): string {
  return JSON.stringify([
    byPeriod(employee.sickLeaves ?? []).map((r) => [r.start, r.end, textOf(r.note)]),
    byPeriod(employee.unexcusedAbsences ?? []).map((r) => [r.start, r.end, textOf(r.note), finiteNumber(r.hours), textOf(r.status)]),
    byPeriod(employee.familyLeaves ?? []).map((r) => [r.start, r.end, textOf(r.type), textOf(r.note)]),
    byPeriod(employee.approvedLeaves ?? []).map((r) => [
      r.start,
      r.end,
      textOf(r.kind),
      textOf(r.reason),
      textOf(r.documentNumber),
      textOf(r.note),
    ]),
  ]);
}

export interface LinkedPair {
  employee: Employee;
  partner: Employee;
  companyId: string;
  partnerCompanyId: string;
  companyName: string;
  partnerCompanyName: string;
  aligned: boolean;
}

/**
 * The linked persons of the active company: a link in either direction makes a partner company.
 * With several employees of one OIB in a partner, the first in list order is the partner.
 */
export function linkedPairs(document: AppState): LinkedPair[] {
  const activeId = activeCompanyIdOf(document);
  const companies = currentCompanies(document);
  const active = companies.find((c) => c.id === activeId);
  if (!active) return [];
  const partners = companies.filter(
    (c) =>
      c.id !== activeId &&
      ((active.data.linkedCompanies ?? []).some((l) => l.companyId === c.id && linkEnabled(l)) ||
        (c.data.linkedCompanies ?? []).some((l) => l.companyId === activeId && linkEnabled(l))),
  );
  const pairs: LinkedPair[] = [];
  for (const employee of active.data.employees) {
    if (!employee.oib) continue;
    for (const company of partners) {
      const partner = personIn(company.data, employee.oib);
      if (!partner) continue;
      pairs.push({
        employee,
        partner,
        companyId: activeId,
        partnerCompanyId: company.id,
        companyName: companyDisplayName(active.data),
        partnerCompanyName: companyDisplayName(company.data),
        aligned:
          annualLeaveFingerprint(employee) === annualLeaveFingerprint(partner) &&
          absenceFingerprint(employee) === absenceFingerprint(partner),
      });
    }
  }
  return pairs.sort((a, b) => compareNames(a.employee.name, b.employee.name));
}
