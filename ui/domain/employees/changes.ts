// Saving the employee form and writing employee fields, also into linked companies.
import { auditEntry, withAudit } from '../register/audit';
import { activeCompanyIdOf, commitCompanies, currentCompanies, replaceEmployee } from '../register/companies';
import { annualLeaveFingerprint, linkSyncs, participants, personIn } from '../register/links';
import type { OperationContext } from '../operations';
import type { AppState, CompanyData, Employee } from '../types';
import { refreshWorkTimeEntries } from '../worktime/refresh';

export interface SaveEmployeeInput {
  employee: Employee;
  editing: boolean;
}

const RETIRED_FIELDS = ['serviceYears', 'annualDays', 'annualDaysRequest'] as const;

/** Annual-leave data a linked employee receives when it changes here. */
function annualDataCopy(source: Employee, partner: Employee): Employee {
  const copy: Employee = {
    ...partner,
    carryover: source.carryover,
    excelEntitlement: source.excelEntitlement,
    excelUsed: source.excelUsed,
    excelBalance: source.excelBalance,
    carryoverException: source.carryoverException ?? false,
    annualAdjustment: source.annualAdjustment ?? 0,
    annualAdjustmentReason: source.annualAdjustmentReason,
    permanentAnnualBonus: source.permanentAnnualBonus ?? 0,
    permanentAnnualBonusReason: source.permanentAnnualBonusReason,
    permanentAnnualBonusFrom: source.permanentAnnualBonusFrom,
    annualDaysRequest: source.annualDaysRequest,
    annualDaysDecision: source.annualDaysDecision,
    leaves: (source.leaves ?? []).map((leave, index) => ({
      ...leave,
      id: `linked-${partner.id}-${index + 1}`,
      sharedId: leave.sharedId || leave.id,
    })),
  };
  for (const key of Object.keys(copy) as Array<keyof Employee>) if (copy[key] === undefined) delete copy[key];
  return copy;
}

/** The save of the employee form; changed annual-leave data also reaches linked companies with leave sync. */
export function saveEmployee(document: AppState, { employee, editing }: SaveEmployeeInput, { now }: OperationContext): AppState {
  const saved = { ...employee } as Employee;
  for (const key of RETIRED_FIELDS) delete saved[key];
  const stored = document.employees.find((e) => e.id === saved.id);
  const activeId = activeCompanyIdOf(document);
  const companies = currentCompanies(document);
  const active = companies.find((c) => c.id === activeId)!;
  const employees = stored
    ? active.data.employees.map((e) => (e.id === saved.id ? saved : e))
    : [...active.data.employees, saved];
  const changed = new Map<string, CompanyData>();
  changed.set(
    activeId,
    withAudit(
      { ...active.data, employees },
      auditEntry(now, editing ? 'Promijenjeni podaci radnika' : 'Dodan radnik', saved.name, saved.id),
    ),
  );
  if (editing && stored && saved.oib && annualLeaveFingerprint(saved) !== annualLeaveFingerprint(stored)) {
    for (const link of active.data.linkedCompanies ?? []) {
      if (link.companyId === activeId || !linkSyncs(link, 'annualData') || changed.has(link.companyId)) continue;
      const company = companies.find((c) => c.id === link.companyId);
      const partner = company && personIn(company.data, saved.oib);
      if (!company || !partner) continue;
      let copy = annualDataCopy(saved, partner);
      copy = { ...copy, workTimeEntries: refreshWorkTimeEntries(copy, company.data) };
      const entry = auditEntry(now, 'Promijenjeni podaci godišnjeg · sinkronizirano', copy.name, copy.id);
      changed.set(company.id, withAudit(replaceEmployee(company.data, copy), entry));
    }
  }
  return commitCompanies(document, changed);
}

export interface UpdateEmployeeFieldsInput {
  employeeId: string;
  /** Fields to write; a field given as undefined is removed. */
  fields: Partial<Employee>;
  action: string;
  detail: string;
}

/** Writes fields into the employee and into the same person in companies linked with leave sync. */
export function updateEmployeeFields(
  document: AppState,
  { employeeId, fields, action, detail }: UpdateEmployeeFieldsInput,
  { now }: OperationContext,
): AppState {
  const changed = new Map<string, CompanyData>();
  for (const p of participants(document, employeeId, 'annualData')) {
    const person = { ...p.employee, ...fields } as Employee;
    for (const key of Object.keys(fields) as Array<keyof Employee>) if (fields[key] === undefined) delete person[key];
    const entry = auditEntry(now, p.active ? action : `${action} · sinkronizirano`, detail, person.id);
    changed.set(p.companyId, withAudit(replaceEmployee(p.data, person), entry));
  }
  return commitCompanies(document, changed);
}
