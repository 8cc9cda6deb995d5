// Correcting and deleting carried-over days, and the statutory exception that extends their use.
import { formatDate } from '../calendar/dates';
import { updateEmployeeFields } from '../employees/changes';
import { noop, proceed, type DomainOperation } from '../operations';
import type { AppState, CarryoverExceptionBasis, Employee, IsoDate } from '../types';

export const CARRYOVER_EXCEPTION_BASIS_TEXTS: Record<CarryoverExceptionBasis, string> = {
  roditeljski: 'Rodiljni, roditeljski ili posvojiteljski dopust',
  inozemstvo: 'Rad u inozemstvu, obrana ili druga posebna služba',
  drugo: 'Druga provjerena zakonska osnova',
};

const EXCEPTION_CLEARED: Partial<Employee> = {
  carryoverException: false,
  carryoverExceptionBasis: undefined,
  carryoverExceptionReason: undefined,
  carryoverExceptionUntil: undefined,
  carryoverExceptionApprovedAt: undefined,
};

function findEmployee(document: AppState, employeeId: string): Employee | undefined {
  return document.employees.find((e) => e.id === employeeId);
}

function recorded(employee: Employee): number {
  const value = Number(employee.carryover);
  return Number.isFinite(value) ? Math.max(0, value) : 0;
}

/** Carried-over days as the register keeps them: whole days, never below 0. */
export function carryoverValue(days: number): number {
  return Math.max(0, Math.round(days));
}

const hasReason = (reason: string | undefined) => (reason ?? '').trim().length >= 3;

/** The word typed to confirm a deletion: one word of the name, compared in Croatian upper case. */
export function deletionWordMatches(name: string, typed: string): boolean {
  const word = typed.trim().toLocaleUpperCase('hr');
  if (word.length < 2 || /\s/.test(word)) return false;
  return name
    .trim()
    .toLocaleUpperCase('hr')
    .split(/\s+/)
    .some((part) => part === word);
}

export interface CorrectCarryoverInput {
  employeeId: string;
  days: number;
  reason: string;
  delete: boolean;
}

/** Corrects or deletes the carried-over days, after a backup of the whole register. */
export const correctCarryover: DomainOperation<CorrectCarryoverInput> = {
  check(document, input) {
    const employee = findEmployee(document, input.employeeId);
    if (!employee || !hasReason(input.reason)) return noop();
    if (!input.delete && !(Number.isFinite(input.days) && input.days >= 0)) return noop();
    const question = input.delete
      ? `${employee.name}: ukloniti ${recorded(employee)} prenesenih dana? Ukupno raspoloživo stanje odmah će se smanjiti.`
      : `${employee.name}: promijeniti preneseni GO s ${recorded(employee)} na ${input.days} dana?`;
    return proceed([{ message: question }], {
      failureMessage: 'Promjena nije spremljena jer sigurnosnu kopiju nije bilo moguće napraviti.',
    });
  },
  apply(document, input, context) {
    const employee = findEmployee(document, input.employeeId);
    if (!employee) return document;
    const value = input.delete ? 0 : carryoverValue(input.days);
    if (!Number.isFinite(value)) return document;
    const fields: Partial<Employee> = input.delete ? { carryover: 0, ...EXCEPTION_CLEARED } : { carryover: value };
    return updateEmployeeFields(
      document,
      {
        employeeId: employee.id,
        fields,
        action: input.delete ? 'Obrisan prijenos GO-a' : 'Ispravljen podatak prenesenog GO-a',
        detail: `${employee.name}: ${recorded(employee)} → ${value} dana · razlog: ${input.reason.trim()}`,
      },
      context,
    );
  },
};

export interface ApproveExceptionInput {
  employeeId: string;
  basis: CarryoverExceptionBasis;
  reason: string;
  until: IsoDate;
}

/** Extends the use of the carried-over days to the given last day. */
export const approveCarryoverException: DomainOperation<ApproveExceptionInput> = {
  check(document, input) {
    const employee = findEmployee(document, input.employeeId);
    if (!employee || recorded(employee) <= 0 || !hasReason(input.reason) || !input.until) return noop();
    return proceed([{ message: `${employee.name}: odobriti korištenje prijenosa do ${formatDate(input.until)}?` }], {
      failureMessage: 'Iznimka nije spremljena jer sigurnosnu kopiju nije bilo moguće napraviti.',
    });
  },
  apply(document, input, context) {
    const employee = findEmployee(document, input.employeeId);
    if (!employee) return document;
    return updateEmployeeFields(
      document,
      {
        employeeId: employee.id,
        fields: {
          carryover: recorded(employee),
          carryoverException: true,
          carryoverExceptionBasis: input.basis,
          carryoverExceptionReason: input.reason.trim(),
          carryoverExceptionUntil: input.until,
          carryoverExceptionApprovedAt: context.today,
        },
        action: 'Odobrena zakonska iznimka prijenosa GO-a',
        detail: `${employee.name}: vrijedi do ${formatDate(input.until)} · ${input.reason.trim()}`,
      },
      context,
    );
  },
};

export interface EmployeeInput {
  employeeId: string;
}

export const removeCarryoverException: DomainOperation<EmployeeInput> = {
  check(document, { employeeId }) {
    const employee = findEmployee(document, employeeId);
    if (!employee) return noop();
    return proceed([{ message: `${employee.name}: ukloniti zakonsku iznimku za preneseni GO?` }], {
      failureMessage: 'Iznimka nije uklonjena jer sigurnosnu kopiju nije bilo moguće napraviti.',
    });
  },
  apply(document, { employeeId }, context) {
    const employee = findEmployee(document, employeeId);
    if (!employee) return document;
    return updateEmployeeFields(
      document,
      {
        employeeId,
        fields: { carryover: recorded(employee), ...EXCEPTION_CLEARED },
        action: 'Uklonjena zakonska iznimka prijenosa GO-a',
        detail: employee.name,
      },
      context,
    );
  },
};

