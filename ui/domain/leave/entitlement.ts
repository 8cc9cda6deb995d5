// The statutory annual-leave entitlement and the balance of one employee at a reference date.
import { addMonths, calendarDays, dateOfMoment, isIsoDate, isoDayNumber, monthLength, yearText } from '../calendar/dates';
import { countWorkingDays, holidayDays, workWeekOf, type HolidayDays } from '../calendar/holidays';
import { listOf, numberOf } from '../register/values';
import type {
  BalanceStatus,
  CompanyData,
  Employee,
  EntitlementCalc,
  IsoDate,
  LeavePayout,
  LeaveRecord,
  StatutoryBase,
} from '../types';

/** ⌊x⌋ when the fraction is below one half, else ⌈x⌉. */
export function roundHalfUp(x: number): number {
  const floor = Math.floor(x);
  // Products such as 10 × 20 / 12 carry binary noise; a fraction within 1e-9 of one half is one half.
  return x - floor >= 0.5 - 1e-9 ? floor + 1 : floor;
}

/** Whole months of work from the first to the last day, 0–12; a final part of at least half a month counts. */
export function statutoryMonths(from: IsoDate, to: IsoDate): number {
  if (!isIsoDate(from) || !isIsoDate(to) || to < from) return 0;
  const fy = Number(from.slice(0, 4));
  const fm = Number(from.slice(5, 7));
  const fd = Number(from.slice(8, 10));
  const ty = Number(to.slice(0, 4));
  const tm = Number(to.slice(5, 7));
  const td = Number(to.slice(8, 10));
  let n = (ty - fy) * 12 + (tm - fm);
  if (td < fd) n -= 1;
  n = Math.max(0, n);
  const a = addMonths(from, n);
  const r = calendarDays(a, to);
  const h = monthLength(Number(a.slice(0, 4)), Number(a.slice(5, 7))) / 2;
  return Math.min(12, n + (r >= h ? 1 : 0));
}

/** Answers that contradict a start after 9 January: no other employer that year, yet a break of at most eight days. */
export function isHistoryInvalid(
  employmentStart: IsoDate | null | undefined,
  workedForAnotherEmployer: boolean | null | undefined,
  sixMonthWaitingApplies: boolean | null | undefined,
): boolean {
  if (!isIsoDate(employmentStart)) return false;
  if (workedForAnotherEmployer !== false || sixMonthWaitingApplies !== false) return false;
  return employmentStart > `${employmentStart.slice(0, 4)}-01-09`;
}

interface BusinessYear {
  year: number;
  /** The year written with four digits. */
  text: string;
  firstDay: IsoDate;
  lastDay: IsoDate;
  /** The last day the carried-over days can be used. */
  carryoverDeadline: IsoDate;
}

function businessYear(year: number): BusinessYear {
  const text = yearText(year);
  return { year, text, firstDay: `${text}-01-01`, lastDay: `${text}-12-31`, carryoverDeadline: `${text}-06-30` };
}

/** A date field as a real date, or nothing: impossible or malformed dates count as absent. */
function validDate(value: unknown): IsoDate | undefined {
  return isIsoDate(value) ? value : undefined;
}

export function statutoryBase(
  year: number,
  employmentStart: IsoDate | null | undefined,
  employmentEnd: IsoDate | null | undefined,
  referenceDate: IsoDate,
  annualDays: number,
  // Only an explicit false answer can make the history invalid, so an absent answer stays absent.
  workedForAnotherEmployerInStartYear?: boolean | null,
  sixMonthWaitingApplies: boolean | null | undefined = true,
): StatutoryBase {
  const start = validDate(employmentStart);
  const end = validDate(employmentEnd);
  const { text: y, firstDay, lastDay } = businessYear(year);
  const effectiveDate = referenceDate > lastDay ? lastDay : referenceDate;
  const sixMonthDate = start ? addMonths(start, 6) : null;
  const invalidHistory = isHistoryInvalid(start, workedForAnotherEmployerInStartYear, sixMonthWaitingApplies);
  const waitingCounts = sixMonthWaitingApplies !== false || invalidHistory;
  const none = { base: 0, months: 0, full: false, terminated: false, sixMonthDate, effectiveDate, invalidHistory };
  if (referenceDate < firstDay || (start !== undefined && start > effectiveDate) || (end !== undefined && end < firstDay)) return none;
  const terminated = end !== undefined && end >= firstDay && end <= lastDay;
  // The part of the year the employee works in it, up to the termination or the reference date.
  const workedFrom = start !== undefined && start > firstDay ? start : firstDay;
  const workedTo = terminated ? (end as IsoDate) : effectiveDate;
  const full =
    !terminated &&
    !(workedForAnotherEmployerInStartYear === true && start !== undefined && start.slice(0, 4) === y) &&
    (!waitingCounts || start === undefined || (sixMonthDate as IsoDate) <= referenceDate) &&
    workedFrom <= workedTo;
  const months = workedFrom <= workedTo ? statutoryMonths(workedFrom, workedTo) : 0;
  const base = full ? annualDays : roundHalfUp((months * annualDays) / 12);
  return { base, months, full, terminated, sixMonthDate, effectiveDate, invalidHistory };
}

/** The employment-history answers are needed for this employee. */
export function isHistoryRequired(
  employee: Pick<Employee, 'employmentHistoryRequired' | 'employmentStart'>,
  company: Pick<CompanyData, 'year'>,
  referenceDate: IsoDate,
): boolean {
  if (employee.employmentHistoryRequired === true) return true;
  const start = validDate(employee.employmentStart);
  if (!start) return false;
  if (Number(start.slice(0, 4)) >= Number(company.year)) return true;
  return addMonths(start, 6) > referenceDate;
}

export function balanceStatus(balance: number): BalanceStatus {
  if (balance < 0) return { label: 'Prekoračenje', tone: 'danger' };
  if (isLowBalance(balance)) return { label: 'Nisko stanje', tone: 'warning' };
  return { label: 'U redu', tone: 'success' };
}

export function isLowBalance(balance: number): boolean {
  return balance <= 3;
}

/** Whether the employee has any leave in the open year: entitlement, carried-over, used or planned days. */
export function hasLeaveAccount(calc: Pick<EntitlementCalc, 'entitlement' | 'recordedCarryover' | 'used' | 'reserved'>): boolean {
  return [calc.entitlement, calc.recordedCarryover, calc.used, calc.reserved].some((n) => typeof n === 'number' && n !== 0);
}

/** Whole days of the balance that can be paid out. */
export function payableDays(balance: number): number {
  // Balances summed from fractional days carry binary noise; a whole day less 1e-9 is that whole day.
  return Math.max(0, Math.floor(balance + 1e-9));
}

/** A stored figure; what is no number counts as 0. */
function num(value: unknown): number {
  return numberOf(value) ?? 0;
}

/** Working days of the days s…e between two day numbers, both included. */
function daysWithin(s: number, e: number, first: number, last: number, holidays: HolidayDays, week: number): number {
  const from = Math.max(s, first);
  const to = Math.min(e, last);
  return to < from ? 0 : countWorkingDays(from, to, holidays, week);
}

type EntitlementCompany = Pick<CompanyData, 'year' | 'defaultAnnualDays' | 'holidays'>;

/** The full yearly entitlement: four weeks of the work week or the company's days, whichever is more, plus the permanent extra days. */
export function fullAnnualDays(workweekDays: unknown, defaultAnnualDays: unknown, permanentBonus: number): number {
  const companyDays = num(defaultAnnualDays) || 20;
  return Math.max(4 * workWeekOf(workweekDays), companyDays) + permanentBonus;
}

/** The permanent extra days, counted from their first day up to the termination or the reference date. */
function permanentBonusOf(employee: Employee, firstDay: IsoDate, end: IsoDate | undefined, reference: IsoDate): number {
  const cutoff = end !== undefined && end <= reference ? end : reference;
  const from = validDate(dateOfMoment(employee.permanentAnnualBonusFrom)) ?? firstDay;
  return from <= cutoff ? Math.max(0, num(employee.permanentAnnualBonus)) : 0;
}

/** The days (as day numbers) in which an approved exception keeps the carry-over usable after 30 June. */
interface ExceptionWindow {
  firstDay: number;
  /** Before `firstDay` when there is no exception. */
  lastDay: number;
  until: IsoDate | null;
}

const NO_EXCEPTION: ExceptionWindow = { firstDay: 0, lastDay: -1, until: null };

function exceptionWindowOf(employee: Employee, { text: y, lastDay }: BusinessYear): ExceptionWindow {
  if (employee.carryoverException !== true) return NO_EXCEPTION;
  const approved = validDate(dateOfMoment(employee.carryoverExceptionApprovedAt)) ?? `${y}-07-01`;
  const windowStart = approved > `${y}-07-01` ? approved : `${y}-07-01`;
  const until = validDate(employee.carryoverExceptionUntil) ?? lastDay;
  // Leave of the next year is charged by that year's own calculation, after the year opening
  // has carried this year's balance over; counting it here as well would charge it twice.
  return { firstDay: isoDayNumber(windowStart), lastDay: Math.min(isoDayNumber(until), isoDayNumber(lastDay)), until };
}

interface LeaveDays {
  /** Working days of leave in the year that ended before the reference date. */
  used: number;
  /** Those of leave in the year that ends on or after it, a leave in progress counted whole. */
  reserved: number;
  /** Working days of leave up to the carry-over deadline, and within the exception's window. */
  byDeadline: number;
  inException: number;
}

function leaveDaysOf(employee: Employee, { firstDay, lastDay, carryoverDeadline }: BusinessYear, reference: IsoDate, window: ExceptionWindow, holidays: HolidayDays, week: number): LeaveDays {
  const first = isoDayNumber(firstDay);
  const last = isoDayNumber(lastDay);
  const deadline = isoDayNumber(carryoverDeadline);
  const referenceDay = isoDayNumber(reference);
  const days: LeaveDays = { used: 0, reserved: 0, byDeadline: 0, inException: 0 };
  for (const leave of listOf<LeaveRecord>(employee.leaves)) {
    if (!leave || leave.status === 'otkazano') continue;
    // Dates compare as text: leaves of other years are passed over before any parsing.
    if (!(leave.end >= firstDay) || !(leave.start <= lastDay) || !isIsoDate(leave.start) || !isIsoDate(leave.end)) continue;
    const leaveFirst = isoDayNumber(leave.start);
    const leaveLast = isoDayNumber(leave.end);
    const inYear = daysWithin(leaveFirst, leaveLast, first, last, holidays, week);
    if (leaveLast < referenceDay) days.used += inYear;
    else days.reserved += inYear;
    days.byDeadline += daysWithin(leaveFirst, leaveLast, first, deadline, holidays, week);
    if (window.lastDay >= window.firstDay) days.inException += daysWithin(leaveFirst, leaveLast, window.firstDay, window.lastDay, holidays, week);
  }
  return days;
}

/** The days paid out for this year's entitlement; cancelled payouts are not counted. */
function paidOutDaysOf(employee: Employee, year: number): number {
  let paidOut = 0;
  for (const payout of listOf<LeavePayout>(employee.leavePayouts)) {
    if (payout && num(payout.entitlementYear) === year && payout.status === 'isplaceno') paidOut += Math.max(0, num(payout.days));
  }
  return paidOut;
}

type CarryoverFigures = Pick<
  EntitlementCalc,
  | 'recordedCarryover'
  | 'consumedCarryover'
  | 'usableCarryover'
  | 'availableCarryover'
  | 'remainingCarryover'
  | 'expiredCarryover'
  | 'carryoverDeadlinePassed'
  | 'carryoverExceptionActive'
  | 'currentYearBalance'
  | 'totalAvailable'
>;

/** Leave and payouts are charged to the carried-over days first, while these can still be used. */
function carryoverFiguresOf(
  recordedCarryover: number,
  entitlement: number,
  leave: LeaveDays,
  paidOut: number,
  reference: IsoDate,
  carryoverDeadline: IsoDate,
  exceptionUntil: IsoDate | null,
): CarryoverFigures {
  const exceptionActive = exceptionUntil !== null && reference <= exceptionUntil;
  const stillUsable = reference <= carryoverDeadline || exceptionActive;
  const consumed = Math.min(recordedCarryover, Math.max(0, leave.byDeadline + leave.inException));
  const usable = stillUsable ? recordedCarryover : consumed;
  const unconsumed = Math.max(0, usable - consumed);
  const payoutToCarryover = Math.min(Math.max(0, paidOut), unconsumed);
  const availableCarryover = Math.max(0, unconsumed - payoutToCarryover);
  const leaveToYear = Math.max(0, leave.used + leave.reserved - consumed);
  const payoutToYear = Math.max(0, paidOut - payoutToCarryover);
  const currentYearBalance = entitlement - leaveToYear - payoutToYear;
  return {
    recordedCarryover,
    consumedCarryover: consumed,
    usableCarryover: usable,
    availableCarryover,
    remainingCarryover: stillUsable ? availableCarryover : 0,
    expiredCarryover: stillUsable ? 0 : Math.max(0, recordedCarryover - consumed),
    carryoverDeadlinePassed: !stillUsable,
    carryoverExceptionActive: exceptionActive,
    currentYearBalance,
    totalAvailable: currentYearBalance + availableCarryover,
  };
}

/** Why the entitlement is what it is, as the record card states it. */
function reasonOf(statutory: StatutoryBase, changedEmployerThisYear: boolean, annualDays: number): string {
  const months = statutory.months;
  if (statutory.terminated) return `Zakonski razmjerni dio zbog prestanka radnog odnosa: ${months}/12 od ${annualDays} dana.`;
  if (statutory.full) return `Puno godišnje pravo nakon ispunjenog uvjeta šest mjeseci neprekidnog rada: ${annualDays} dana.`;
  if (changedEmployerThisYear) return `Zakonski razmjerni dio kod promjene poslodavca u istoj kalendarskoj godini: ${months}/12 od ${annualDays} dana.`;
  return `Zakonski razmjerni dio ostvaren do današnjeg dana: ${months}/12 od ${annualDays} dana.`;
}

/** The employee's leave figures for the company's open business year at the reference date. */
export function computeEntitlement(employee: Employee, company: EntitlementCompany, referenceDate: IsoDate): EntitlementCalc {
  // Keeps the year's dates well-formed even for a company that was never normalised.
  const bounds = businessYear(Math.min(9999, Math.max(1, Math.trunc(num(company.year)))));
  const { year, firstDay, carryoverDeadline } = bounds;
  // Once the next year is opened in December, today lies before the open year: its figures are
  // those of its first day, not a year in which nothing has been earned yet.
  const reference = referenceDate < firstDay ? firstDay : referenceDate;
  const week = workWeekOf(employee.workweekDays);
  const start = validDate(employee.employmentStart);
  const end = validDate(employee.employmentEnd);

  const adjustment = num(employee.annualAdjustment);
  const permanentBonus = permanentBonusOf(employee, firstDay, end, reference);
  const annualDays = fullAnnualDays(employee.workweekDays, company.defaultAnnualDays, permanentBonus);
  const statutory = statutoryBase(year, start, end, reference, annualDays, employee.workedForAnotherEmployerInStartYear, employee.sixMonthWaitingApplies !== false);
  const entitlement = statutory.base + adjustment;

  const window = exceptionWindowOf(employee, bounds);
  const leave = leaveDaysOf(employee, bounds, reference, window, holidayDays(company.holidays), week);
  const paidOut = paidOutDaysOf(employee, year);
  const carryover = carryoverFiguresOf(Math.max(0, num(employee.carryover)), entitlement, leave, paidOut, reference, carryoverDeadline, window.until);

  const sixMonthDate = statutory.sixMonthDate;
  const officeDecision =
    start !== undefined && sixMonthDate !== null && employee.sixMonthWaitingApplies !== false && start <= reference && reference < sixMonthDate;
  const needsConfirmation =
    isHistoryRequired(employee, company, reference) && (employee.employmentHistoryConfirmed !== true || statutory.invalidHistory);
  const changedEmployerThisYear = employee.workedForAnotherEmployerInStartYear === true && start !== undefined && start.slice(0, 4) === bounds.text;

  return {
    entitlement,
    baseEntitlement: statutory.base,
    adjustment,
    permanentBonus,
    annualDays,
    workweekDays: week,
    months: statutory.months,
    full: statutory.full,
    terminated: statutory.terminated,
    sixMonthDate,
    officeDecision,
    invalidEmploymentHistory: statutory.invalidHistory,
    employmentHistoryNeedsConfirmation: needsConfirmation,
    used: leave.used,
    reserved: leave.reserved,
    paidOut,
    ...carryover,
    carryoverExceptionUntil: window.until,
    balance: carryover.totalAvailable,
    reason: reasonOf(statutory, changedEmployerThisYear, annualDays),
  };
}
