// Deleting a wrongly entered employee: refused while payroll months closed for the employee
// would lose data, and only after a protective backup of the whole register.
import { updateDocument } from '../register/document';
import { monthsOfPeriod } from '../worktime/closedMonths';
import { ABSENCE_KINDS, absencesOfKind } from '../absences/records';
import { noop, proceed, refuse, type DomainOperation } from '../operations';
import type { CompanyData, Employee, IsoMonth } from '../types';
import { isIsoDate } from '../calendar/dates';

export interface DeleteEmployeeInput {
  employeeId: string;
}

/**
 * Closed months the employee's data reach: those touching the employment period (as the
 * employee form counts them) and those holding any of the employee's records or work-time days.
 */
export function closedMonthsOfEmployee(company: Pick<CompanyData, 'closedWorkTimeMonths'>, employee: Employee): IsoMonth[] {
  const closed = new Set((company.closedWorkTimeMonths ?? []).map((c) => c.month));
  if (closed.size === 0) return [];
  const touched = new Set<IsoMonth>();
  const start = employee.employmentStart;
  if (isIsoDate(start)) {
    const end = isIsoDate(employee.employmentEnd) ? employee.employmentEnd : '9999-12-31';
    for (const month of closed) if (month >= start.slice(0, 7) && month <= end.slice(0, 7)) touched.add(month);
  }
  for (const kind of ABSENCE_KINDS) {
    for (const record of absencesOfKind(employee, kind)) {
      for (const month of monthsOfPeriod(record.start, record.end)) if (closed.has(month)) touched.add(month);
    }
  }
  for (const entry of Array.isArray(employee.workTimeEntries) ? employee.workTimeEntries : []) {
    const month = typeof entry?.date === 'string' ? entry.date.slice(0, 7) : '';
    if (closed.has(month)) touched.add(month);
  }
  return [...touched].sort();
}

export function deleteEmployeeClosedMonthsMessage(name: string, months: IsoMonth[]): string {
  return `Radnik ${name} ima podatke u zaključanim mjesecima ${months.join(', ')}. Prvo ih ponovno otvorite u Evidencijama.`;
}

export const DELETE_EMPLOYEE_BACKUP_FAILED = 'Radnik nije izbrisan jer sigurnosnu kopiju nije bilo moguće napraviti.';

/** Removes the employee from the active company only; linked companies keep their person. */
export const deleteEmployee: DomainOperation<DeleteEmployeeInput> = {
  check(document, { employeeId }) {
    const employee = document.employees.find((e) => e.id === employeeId);
    if (!employee) return noop();
    const months = closedMonthsOfEmployee(document, employee);
    if (months.length) return refuse(deleteEmployeeClosedMonthsMessage(employee.name, months));
    return proceed(
      [{ message: `Trajno izbrisati radnika ${employee.name}? Ovo koristite samo za pogrešno unesenog radnika.` }],
      { failureMessage: DELETE_EMPLOYEE_BACKUP_FAILED },
    );
  },
  apply(document, { employeeId }, { now }) {
    const employee = document.employees.find((e) => e.id === employeeId);
    if (!employee || closedMonthsOfEmployee(document, employee).length) return document;
    return updateDocument(
      document,
      (doc) => ({ ...doc, employees: doc.employees.filter((e) => e.id !== employeeId) }),
      { action: 'Izbrisan radnik', detail: employee.name, employeeId },
      now,
    );
  },
};
