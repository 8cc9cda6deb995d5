// The two employment-history answers behind the statutory calculation.
import { replaceEmployee } from '../register/companies';
import { updateDocument } from '../register/document';
import { isHistoryInvalid } from '../leave/entitlement';
import { noop, proceed, refuse, type DomainOperation } from '../operations';
import { isDeparted } from './employment';
import type { Employee } from '../types';

export type EmploymentHistoryField = 'workedForAnotherEmployerInStartYear' | 'sixMonthWaitingApplies';

export interface EmploymentHistoryAnswer {
  employeeId: string;
  field: EmploymentHistoryField;
  value: boolean;
}

const QUESTIONS: Record<EmploymentHistoryField, string> = {
  workedForAnotherEmployerInStartYear: 'drugi poslodavac u godini zaposlenja',
  sixMonthWaitingApplies: 'prvo zaposlenje ili prekid dulji od 8 dana',
};

export const EMPLOYMENT_HISTORY_LOCKED = 'Podaci za zakonski obračun zaključani su jer je radnik odjavljen.';

/** The employee with one answer recorded; confirmed once both answers are there and agree with the start. */
export function withEmploymentHistoryAnswer(employee: Employee, field: EmploymentHistoryField, value: boolean): Employee {
  const next: Employee = { ...employee, [field]: value };
  const other: EmploymentHistoryField =
    field === 'workedForAnotherEmployerInStartYear' ? 'sixMonthWaitingApplies' : 'workedForAnotherEmployerInStartYear';
  next.employmentHistoryConfirmed =
    typeof next[other] === 'boolean' &&
    !isHistoryInvalid(next.employmentStart, next.workedForAnotherEmployerInStartYear, next.sixMonthWaitingApplies);
  return next;
}

/** Records one of the two employment-history answers of the employee record. */
export const confirmEmploymentHistory: DomainOperation<EmploymentHistoryAnswer> = {
  check(document, input, context) {
    const employee = document.employees.find((e) => e.id === input.employeeId);
    if (!employee) return noop();
    if (isDeparted(employee, context.today)) return refuse(EMPLOYMENT_HISTORY_LOCKED);
    return proceed();
  },
  apply(document, input, context) {
    const employee = document.employees.find((e) => e.id === input.employeeId);
    if (!employee || isDeparted(employee, context.today)) return document;
    const next = withEmploymentHistoryAnswer(employee, input.field, input.value);
    return updateDocument(
      document,
      (d) => replaceEmployee(d, next),
      {
        action: 'Potvrđen podatak prethodnog zaposlenja',
        detail: `${employee.name}: ${QUESTIONS[input.field]} — ${input.value ? 'Da' : 'Ne'}`,
        employeeId: employee.id,
      },
      context.now,
    );
  },
};
