// Payouts of unused leave after the employment ended, and the final settlement with the archive.
import { replaceEmployee } from '../register/companies';
import { firstDayOfYear, formatDate } from '../calendar/dates';
import { updateDocument } from '../register/document';
import { newId, RECORD_ID_PREFIXES } from '../register/ids';
import { computeEntitlement, payableDays } from './entitlement';
import { noop, proceed, refuse, type DomainOperation } from '../operations';
import type { AppState, EntitlementCalc, Employee, IsoDate, LeavePayout, LeaveRecord } from '../types';

function findEmployee(document: AppState, employeeId: string): Employee | undefined {
  return document.employees.find((e) => e.id === employeeId);
}

// Croatian writing: dots group the thousands, a comma marks the decimals ("1.500" or "1.500,50").
const GROUPED_AMOUNT = /^[1-9]\d{0,2}(\.\d{3})+(,\d*)?$/;
// One decimal mark, comma or point, and no grouping ("1500,5", "99.9", ",5"). An exponent or a
// hexadecimal number is no amount an office types.
const PLAIN_AMOUNT = /^(\d+([.,]\d*)?|[.,]\d+)$/;

/**
 * The gross amount as the office types it: a number, nothing for an empty field, NaN when it is
 * no amount. A point followed by groups of three digits groups thousands, as in Croatian
 * writing; mixed or repeated marks that fit neither form ("1,500.50", "1.500.5") are refused
 * rather than guessed.
 */
export function parseGrossAmount(text: string): number | undefined {
  const trimmed = text.trim();
  if (trimmed === '') return undefined;
  if (GROUPED_AMOUNT.test(trimmed)) return Number(trimmed.replace(/\./g, '').replace(',', '.'));
  if (PLAIN_AMOUNT.test(trimmed)) return Number(trimmed.replace(',', '.'));
  return Number.NaN;
}

export const INVALID_GROSS_AMOUNT = 'Upišite ispravan bruto iznos ili ostavite polje prazno.';

export interface RecordPayoutInput {
  employeeId: string;
  grossAmount?: number;
  documentNumber?: string;
  note?: string;
}

/** Whole days of today's balance, at least 0. */
function payable(document: AppState, employee: Employee, today: IsoDate): number {
  return payableDays(computeEntitlement(employee, document, today).balance);
}

/** Pays out the remaining days after the employment has ended. */
export const recordLeavePayout: DomainOperation<RecordPayoutInput> = {
  check(document, input, { today }) {
    const employee = findEmployee(document, input.employeeId);
    if (!employee) return noop();
    if (!employee.employmentEnd || employee.employmentEnd > today) {
      return refuse('Naknada za neiskorišteni godišnji odmor može se evidentirati tek nakon prestanka radnog odnosa.');
    }
    const amount = input.grossAmount;
    if (amount !== undefined && !(Number.isFinite(amount) && amount >= 0)) return refuse(INVALID_GROSS_AMOUNT);
    const days = payable(document, employee, today);
    if (days === 0) return refuse('Radnik nema preostalih dana godišnjeg za isplatu.');
    return proceed([{ message: `${employee.name}: označiti ${days} preostalih dana godišnjeg odmora kao isplaćene?` }]);
  },
  apply(document, input, { today, now }) {
    const employee = findEmployee(document, input.employeeId);
    if (!employee || !employee.employmentEnd || employee.employmentEnd > today) return document;
    const days = payable(document, employee, today);
    const amount = input.grossAmount;
    if (days === 0 || (amount !== undefined && !(Number.isFinite(amount) && amount >= 0))) return document;
    const payout: LeavePayout = {
      id: newId(RECORD_ID_PREFIXES.payout),
      entitlementYear: document.year,
      days,
      payoutDate: today,
      note: (input.note ?? '').trim() || 'Naknada za neiskorišteni godišnji odmor',
      status: 'isplaceno',
    };
    if (amount !== undefined) payout.grossAmount = amount;
    const number = (input.documentNumber ?? '').trim();
    if (number) payout.documentNumber = number;
    return updateDocument(
      document,
      (doc) => replaceEmployee(doc, { ...employee, leavePayouts: [...(employee.leavePayouts ?? []), payout] }),
      {
        action: 'Evidentirana naknada za neiskorišteni GO',
        detail: `${employee.name}: ${days} dana · ${formatDate(today)}`,
        employeeId: employee.id,
      },
      now,
    );
  },
};

export interface CancelPayoutInput {
  employeeId: string;
  payoutId: string;
}

function activePayout(document: AppState, { employeeId, payoutId }: CancelPayoutInput) {
  const employee = findEmployee(document, employeeId);
  const payout = employee?.leavePayouts?.find((p) => p.id === payoutId);
  return employee && payout && payout.status !== 'ponisteno' ? { employee, payout } : undefined;
}

/** Marks a payout cancelled; the record stays in the history. */
export const cancelLeavePayout: DomainOperation<CancelPayoutInput> = {
  check(document, input) {
    const found = activePayout(document, input);
    if (!found) return noop();
    return proceed([
      { message: `${found.employee.name}: poništiti evidenciju isplate ${found.payout.days} dana godišnjeg odmora?` },
    ]);
  },
  apply(document, input, { now }) {
    const found = activePayout(document, input);
    if (!found) return document;
    const { employee, payout } = found;
    const leavePayouts = employee.leavePayouts.map((p) => (p.id === payout.id ? { ...p, status: 'ponisteno' as const } : p));
    return updateDocument(
      document,
      (doc) => replaceEmployee(doc, { ...employee, leavePayouts }),
      { action: 'Poništena naknada za neiskorišteni GO', detail: `${employee.name}: ${payout.days} dana`, employeeId: employee.id },
      now,
    );
  },
};

// ---------------------------------------------------------------- final settlement and archive

/** Departed this business year, up to today, and not yet archived. */
export function isWaitingForSettlement(employee: Employee, _calc: EntitlementCalc, today: IsoDate, year: number): boolean {
  const end = employee.employmentEnd;
  if (!end || employee.offboardingCompletedAt) return false;
  return end >= firstDayOfYear(year) && end <= today;
}

/** The non-cancelled leave with the latest end among those ending today or later. */
export function lastOpenLeave(employee: Employee, today: IsoDate): LeaveRecord | undefined {
  let open: LeaveRecord | undefined;
  for (const leave of employee.leaves ?? []) {
    if (leave.status === 'otkazano' || leave.end < today) continue;
    if (!open || leave.end > open.end) open = leave;
  }
  return open;
}

/**
 * Nothing left to take or to pay, and no leave still open. A part of a day left over (3.5 days
 * less a payout of 3) can be neither taken, since leave is taken in whole days, nor paid, since
 * only whole days are paid out; it must not keep the file open for ever.
 */
export function isReadyForArchive(employee: Employee, calc: EntitlementCalc, today: IsoDate): boolean {
  return payableDays(calc.balance) === 0 && !lastOpenLeave(employee, today);
}

/** What still holds a departed employee back from the archive, as the overview shows it. */
export function settlementStatusText(employee: Employee, calc: EntitlementCalc, today: IsoDate): string | null {
  if (isReadyForArchive(employee, calc, today)) return null;
  return lastOpenLeave(employee, today) ? 'Čeka završetak GO-a' : 'Treba raspisati GO';
}

export interface ArchiveInput {
  employeeId: string;
}

export const archiveDepartedEmployee: DomainOperation<ArchiveInput> = {
  check(document, { employeeId }) {
    const employee = findEmployee(document, employeeId);
    if (!employee || employee.offboardingCompletedAt) return noop();
    return proceed([
      {
        message: `Premjestiti radnika ${employee.name} u završenu arhivu? Karton i sva razdoblja ostat će sačuvani.`,
      },
    ]);
  },
  apply(document, { employeeId }, { now }) {
    const employee = findEmployee(document, employeeId);
    if (!employee || employee.offboardingCompletedAt) return document;
    return updateDocument(
      document,
      (doc) => replaceEmployee(doc, { ...employee, offboardingCompletedAt: now.toISOString() }),
      { action: 'Završena obrada odjavljenog radnika', detail: employee.name, employeeId: employee.id },
      now,
    );
  },
};
