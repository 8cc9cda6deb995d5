// Closing the business year into its archive and opening the next one.
import { updateDocument } from '../register/document';
import { compareNames } from '../employees/search';
import { computeEntitlement, payableDays } from './entitlement';
import { isWaitingForSettlement } from './settlement';
import { firstDayOfYear, isoDateOf, lastDayOfYear, yearText } from '../calendar/dates';
import { withPublicHolidays } from '../calendar/holidays';
import { proceed, refuse, type DomainOperation } from '../operations';
import type { CompanyData, Employee, EmployeeYearState, EntitlementCalc, YearArchive } from '../types';

const copy = <T>(list: T[] | undefined): T[] => (Array.isArray(list) ? list.map((item) => ({ ...item })) : []);

/** Still employed on 1 January of the next year: no end, or an end on or after that day. */
export function isCarriedIntoNextYear(employee: Employee, year: number): boolean {
  return !employee.employmentEnd || employee.employmentEnd >= firstDayOfYear(year + 1);
}

/** Days an employee takes into the next year: only the positive rest of the closing year's own entitlement. */
function carriedDays(employee: Employee, year: number, closing: EntitlementCalc): number {
  return isCarriedIntoNextYear(employee, year) ? Math.max(0, closing.currentYearBalance) : 0;
}

export interface YearOpeningPreview {
  year: number;
  carried: number;
  daysToCarry: number;
  /** What each carried employee takes into the next year, where that is above 0. */
  amounts: Array<{ employee: Employee; days: number }>;
}

/**
 * The figures shown before the office confirms the opening. Each employee is listed with the
 * days that will be carried, not the balance: carried-over days of the closing year that
 * expired or remain are in the balance but never move on.
 */
export function yearOpeningPreview(company: CompanyData): YearOpeningPreview {
  const D = lastDayOfYear(company.year);
  const carried = company.employees.filter((e) => isCarriedIntoNextYear(e, company.year));
  let daysToCarry = 0;
  const amounts: YearOpeningPreview['amounts'] = [];
  for (const employee of carried) {
    const days = Math.max(0, computeEntitlement(employee, company, D).currentYearBalance);
    daysToCarry += days;
    if (days > 0) amounts.push({ employee, days });
  }
  amounts.sort((a, b) => compareNames(a.employee.name, b.employee.name));
  return { year: company.year, carried: carried.length, daysToCarry, amounts };
}

/**
 * Employees who left during the closing year and still wait for their payout: after the
 * opening their balance belongs to a closed year, so the payout could never be recorded.
 */
export function departedWithPayableDays(company: CompanyData, today: string): Array<{ employee: Employee; days: number }> {
  const waiting: Array<{ employee: Employee; days: number }> = [];
  for (const employee of company.employees) {
    if (isCarriedIntoNextYear(employee, company.year)) continue;
    const calc = computeEntitlement(employee, company, today);
    if (!isWaitingForSettlement(employee, calc, today, company.year)) continue;
    const days = payableDays(calc.balance);
    if (days > 0) waiting.push({ employee, days });
  }
  return waiting.sort((a, b) => compareNames(a.employee.name, b.employee.name));
}

/** Months of the year with work-time entries that are not closed yet. */
export function unclosedMonthsOfYear(company: CompanyData): string[] {
  const prefix = `${yearText(company.year)}-`;
  const closed = new Set((company.closedWorkTimeMonths ?? []).map((c) => c.month));
  const months = new Set<string>();
  for (const employee of company.employees) {
    for (const entry of employee.workTimeEntries ?? []) {
      // A damaged stored entry without a date belongs to no month.
      if (typeof entry.date !== 'string') continue;
      const month = entry.date.slice(0, 7);
      if (entry.date.startsWith(prefix) && !closed.has(month)) months.add(month);
    }
  }
  return [...months].sort();
}

function employeeState(employee: Employee, calc: EntitlementCalc): EmployeeYearState {
  return {
    employeeId: employee.id,
    code: employee.code,
    name: employee.name,
    employmentStart: employee.employmentStart,
    employmentEnd: employee.employmentEnd,
    entitlement: calc.entitlement,
    used: calc.used,
    reserved: calc.reserved,
    balance: calc.balance,
    carryover: calc.usableCarryover,
    leaves: copy(employee.leaves),
    sickLeaves: copy(employee.sickLeaves),
    familyLeaves: copy(employee.familyLeaves),
    approvedLeaves: copy(employee.approvedLeaves),
    specialAbsences: copy(employee.specialAbsences),
    unexcusedAbsences: copy(employee.unexcusedAbsences),
    leavePayouts: copy(employee.leavePayouts),
  };
}

export type YearOpeningInput = Record<string, never>;

/** Closes the business year into its archive and opens the next one with the positive rest carried over. */
export const openNextYear: DomainOperation<YearOpeningInput> = {
  check(document, _input, { today }) {
    const Y = document.year;
    if (today < isoDateOf(Y, 12, 1)) {
      return refuse(`Otvaranje ${Y + 1}. godine dostupno je od 1. 12. ${Y}.`);
    }
    if (document.enabledModules?.timesheets !== false) {
      const open = unclosedMonthsOfYear(document);
      if (open.length) {
        return refuse(`Prije otvaranja nove godine zaključajte obrađene mjesece Evidencije: ${open.join(', ')}.`);
      }
    }
    const waiting = departedWithPayableDays(document, today);
    if (waiting.length) {
      const names = waiting.map((w) => `${w.employee.name} (${w.days} ${w.days === 1 ? 'dan' : 'dana'})`).join(', ');
      return refuse(
        `Prije otvaranja nove godine evidentirajte isplatu neiskorištenog godišnjeg odmora radnicima koji su otišli ${Y}. godine: ${names}.`,
      );
    }
    return proceed(
      [
        {
          message: `Zaključati ${Y}. godinu i prenijeti samo pozitivni neiskorišteni ostatak u ${Y + 1}.? Prije promjene napravit će se sigurnosna kopija.`,
        },
      ],
      { failureMessage: 'Sigurnosnu kopiju prije otvaranja nove godine nije bilo moguće napraviti. Postupak je prekinut.' },
    );
  },
  apply(document, _input, { now }) {
    const Y = document.year;
    if (!Number.isInteger(Y)) return document;
    const D = lastDayOfYear(Y);
    const closing = document.employees.map((e) => computeEntitlement(e, document, D));
    const archive: YearArchive = {
      year: Y,
      closedAt: now.toISOString(),
      locked: true,
      calculationDate: D,
      holidays: (document.holidays ?? []).filter((h) => h.date.startsWith(`${yearText(Y)}-`)).map((h) => ({ ...h })),
      employeeStates: document.employees.map((e, i) => employeeState(e, closing[i])),
    };
    const employees = document.employees.map((employee, i) => {
      const next: Employee = {
        ...employee,
        carryover: carriedDays(employee, Y, closing[i]),
        carryoverException: false,
        annualAdjustment: 0,
      };
      delete next.carryoverExceptionBasis;
      delete next.carryoverExceptionReason;
      delete next.carryoverExceptionUntil;
      delete next.carryoverExceptionApprovedAt;
      delete next.annualAdjustmentReason;
      return next;
    });
    return updateDocument(
      document,
      (doc) => ({
        ...doc,
        year: Y + 1,
        calculationDate: firstDayOfYear(Y + 1),
        holidays: withPublicHolidays(doc.holidays ?? [], Y + 1),
        yearArchives: [...(doc.yearArchives ?? []).filter((a) => a.year !== Y), archive],
        employees,
      }),
      { action: 'Otvorena nova poslovna godina', detail: `Zaključana ${Y}. i otvorena ${Y + 1}. godina` },
      now,
    );
  },
};

