// Small registers for the tests of the domain operations.
import { newCompanyData } from '../register/document';
import type { AppState, CompanyData, Employee, LinkedCompany, WorkTimeEntry } from '../types';
import { emptyWorkTimeEntry } from '../worktime/fields';

/** A newly created company, named and dated for the tests, showing no work-time fields and with no holidays unless given. */
export function company(overrides: Partial<CompanyData> = {}): CompanyData {
  const name = overrides.company ?? 'Alfa';
  const created = newCompanyData('2025-01-01');
  return {
    ...created,
    company: name,
    companyDetails: { ...created.companyDetails, shortName: name, legalName: `${name} d.o.o.` },
    visibleWorkTimeFields: [],
    holidays: [],
    ...overrides,
  };
}

export function employee(overrides: Partial<Employee> = {}): Employee {
  return {
    id: 'emp-1',
    code: 'A1',
    name: 'ANA HORVAT',
    oib: '12345678903',
    employmentStart: '2020-01-01',
    employmentEnd: null,
    employmentType: 'puno',
    weeklyHours: 40,
    workweekDays: 5,
    employmentHistoryConfirmed: true,
    employmentHistoryRequired: false,
    carryover: 0,
    carryoverException: false,
    annualAdjustment: 0,
    permanentAnnualBonus: 0,
    leaves: [],
    sickLeaves: [],
    familyLeaves: [],
    approvedLeaves: [],
    specialAbsences: [],
    unexcusedAbsences: [],
    leavePayouts: [],
    workTimeEntries: [],
    ...overrides,
  };
}

export function entry(date: string, hours: Partial<WorkTimeEntry> = {}): WorkTimeEntry {
  return { ...emptyWorkTimeEntry(`work-${date}-1`, date), ...hours };
}

/** A document whose first company is active. */
export function documentOf(...companies: Array<{ id: string; data: CompanyData }>): AppState {
  const [first] = companies;
  return { ...first.data, multiCompanyVersion: 1, activeCompanyId: first.id, companies };
}

export function link(companyId: string, overrides: Partial<LinkedCompany> = {}): LinkedCompany {
  return { companyId, enabled: true, role: 'dodatni', syncLeave: true, syncSick: true, syncUnexcused: true, ...overrides };
}

export const context = { today: '2025-06-15', now: new Date(Date.UTC(2025, 5, 15, 10, 0, 0)) };

/** Company data of one entry of the document. */
export function dataOf(document: AppState, id: string): CompanyData {
  const found = document.companies.find((c) => c.id === id);
  if (!found) throw new Error(`no company ${id}`);
  return found.data;
}

export function personOf(document: AppState, companyId: string, employeeId: string): Employee {
  const found = dataOf(document, companyId).employees.find((e) => e.id === employeeId);
  if (!found) throw new Error(`no employee ${employeeId} in ${companyId}`);
  return found;
}
