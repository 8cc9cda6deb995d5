// The reports view's state: its defaults and how choosing an employee or a leave resets the rest.
import { formatDate, searchEmployees } from '../../domain';
import type { CompanyData, Employee, InterfaceLanguage, IsoDate } from '../../domain';
import type { ReportId } from '../catalogue';
import { defaultDecisionLeave, decisionLeaves } from '../employee/decision';
import { defaultRequestReason, unpaidLeaves } from '../employee/unpaidRequest';
import type { ReportParameters } from '../inputs';
import { employeesInOrder, findEmployee, textOf } from '../shared';

export interface ReportsState {
  report: ReportId;
  search: string;
  parameters: ReportParameters;
}

function yearText(year: number): string {
  return String(year).padStart(4, '0');
}

/** The parameters that follow the selected employee: the leave, the unpaid leave and the reason. */
function employeeDefaults(employee: Employee | undefined): Pick<ReportParameters, 'employeeId' | 'leaveId' | 'unpaidLeaveId' | 'requestReason'> {
  const unpaid = unpaidLeaves(employee)[0];
  return {
    employeeId: employee?.id ?? null,
    leaveId: defaultDecisionLeave(employee)?.id ?? null,
    unpaidLeaveId: unpaid?.id ?? null,
    requestReason: defaultRequestReason(unpaid),
  };
}

export function initialReportsState(company: CompanyData, today: IsoDate): ReportsState {
  const year = yearText(company.year);
  return {
    report: 'employee',
    search: '',
    parameters: {
      ...employeeDefaults(employeesInOrder(company)[0]),
      requestDate: today,
      month: `${year}-${today.slice(5, 7)}`,
      from: `${year}-01-01`,
      to: `${year}-12-31`,
      employeeFilter: '',
      kindFilter: '',
    },
  };
}

export function withEmployee(state: ReportsState, company: CompanyData, employeeId: string): ReportsState {
  const employee = findEmployee(company, employeeId);
  if (!employee) return state;
  return { ...state, parameters: { ...state.parameters, ...employeeDefaults(employee) } };
}

/** The search text; the first match becomes the selected employee, no match keeps the selection. */
export function withSearch(state: ReportsState, company: CompanyData, text: string): ReportsState {
  const first = searchEmployees(company.employees ?? [], text)[0];
  const next = { ...state, search: text };
  return first ? withEmployee(next, company, first.id) : next;
}

export function withUnpaidLeave(state: ReportsState, company: CompanyData, leaveId: string): ReportsState {
  const employee = findEmployee(company, state.parameters.employeeId);
  const leave = unpaidLeaves(employee).find((l) => l.id === leaveId);
  if (!leave) return state;
  return { ...state, parameters: { ...state.parameters, unpaidLeaveId: leave.id, requestReason: defaultRequestReason(leave) } };
}

export function withParameters(state: ReportsState, change: Partial<ReportParameters>): ReportsState {
  return { ...state, parameters: { ...state.parameters, ...change } };
}

interface Option {
  value: string;
  label: string;
}

/** The employee picker's list: code, " · ", name of every match. */
export function employeeOptions(company: CompanyData, search: string): Option[] {
  return searchEmployees(company.employees ?? [], search).map((e) => ({ value: e.id, label: `${textOf(e.code)} · ${textOf(e.name)}` }));
}

export function decisionLeaveOptions(company: CompanyData, employeeId: string | null, language: InterfaceLanguage): Option[] {
  return decisionLeaves(findEmployee(company, employeeId)).map((leave) => ({
    value: leave.id,
    label: `${formatDate(leave.start, language)} – ${formatDate(leave.end, language)}`,
  }));
}

export function unpaidLeaveOptions(company: CompanyData, employeeId: string | null, language: InterfaceLanguage): Option[] {
  return unpaidLeaves(findEmployee(company, employeeId)).map((leave) => ({
    value: leave.id,
    label: `${formatDate(leave.start, language)} – ${formatDate(leave.end, language)} · ${textOf(leave.reason).trim() || 'Bez razloga'}`,
  }));
}
