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
  const y = yearText(year);
  const J = `${y}-01-01`;
  const L = `${y}-12-31`;
  const F = referenceDate > L ? L : referenceDate;
  const sixMonthDate = start ? addMonths(start, 6) : null;
  const invalidHistory = isHistoryInvalid(start, workedForAnotherEmployerInStartYear, sixMonthWaitingApplies);
  const waitingCounts = sixMonthWaitingApplies !== false || invalidHistory;
  const none = { base: 0, months: 0, full: false, terminated: false, sixMonthDate, effectiveDate: F, invalidHistory };
  if (referenceDate < J || (start !== undefined && start > F) || (end !== undefined && end < J)) return none;
  const terminated = end !== undefined && end >= J && end <= L;
  const P1 = start !== undefined && start > J ? start : J;
  const P2 = terminated ? (end as IsoDate) : F;
  const full =
    !terminated &&
    !(workedForAnotherEmployerInStartYear === true && start !== undefined && start.slice(0, 4) === y) &&
    (!waitingCounts || start === undefined || (sixMonthDate as IsoDate) <= referenceDate) &&
    P1 <= P2;
  const months = P1 <= P2 ? statutoryMonths(P1, P2) : 0;
  const base = full ? annualDays : roundHalfUp((months * annualDays) / 12);
  return { base, months, full, terminated, sixMonthDate, effectiveDate: F, invalidHistory };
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

/** The employee's leave figures for the company's open business year at the reference date. */
export function computeEntitlement(employee: Employee, company: EntitlementCompany, referenceDate: IsoDate): EntitlementCalc {
  // Keeps the year's dates well-formed even for a company that was never normalised.
  const Y = Math.min(9999, Math.max(1, Math.trunc(num(company.year))));
  const y = yearText(Y);
  const J = `${y}-01-01`;
  const L = `${y}-12-31`;
  const T = `${y}-06-30`;
  // Once the next year is opened in December, today lies before the open year: its figures are
  // those of its first day, not a year in which nothing has been earned yet.
  const R = referenceDate < J ? J : referenceDate;
  const week = workWeekOf(employee.workweekDays);
  const holidays = holidayDays(company.holidays);
  const start = validDate(employee.employmentStart);
  const end = validDate(employee.employmentEnd);

  const adjustment = num(employee.annualAdjustment);
  const bonusCutoff = end !== undefined && end <= R ? end : R;
  const bonusFrom = validDate(dateOfMoment(employee.permanentAnnualBonusFrom)) ?? J;
  const permanentBonus = bonusFrom <= bonusCutoff ? Math.max(0, num(employee.permanentAnnualBonus)) : 0;
  const annualDays = fullAnnualDays(employee.workweekDays, company.defaultAnnualDays, permanentBonus);

  const statutory = statutoryBase(
    Y,
    start,
    end,
    R,
    annualDays,
    employee.workedForAnotherEmployerInStartYear,
    employee.sixMonthWaitingApplies !== false,
  );
  const entitlement = statutory.base + adjustment;

  const first = isoDayNumber(J);
  const last = isoDayNumber(L);
  const deadline = isoDayNumber(T);
  const reference = isoDayNumber(R);

  let exceptionFirst = 0;
  let exceptionLast = -1;
  let exceptionUntil: IsoDate | null = null;
  if (employee.carryoverException === true) {
    const approved = validDate(dateOfMoment(employee.carryoverExceptionApprovedAt)) ?? `${y}-07-01`;
    const windowStart = approved > `${y}-07-01` ? approved : `${y}-07-01`;
    exceptionUntil = validDate(employee.carryoverExceptionUntil) ?? L;
    exceptionFirst = isoDayNumber(windowStart);
    // Leave of the next year is charged by that year's own calculation, after the year opening
    // has carried this year's balance over; counting it here as well would charge it twice.
    exceptionLast = Math.min(isoDayNumber(exceptionUntil), last);
  }

  let used = 0;
  let reserved = 0;
  let byDeadline = 0;
  let inException = 0;
  for (const leave of listOf<LeaveRecord>(employee.leaves)) {
    if (!leave || leave.status === 'otkazano') continue;
    // Dates compare as text: leaves of other years are passed over before any parsing.
    if (!(leave.end >= J) || !(leave.start <= L) || !isIsoDate(leave.start) || !isIsoDate(leave.end)) continue;
    const s = isoDayNumber(leave.start);
    const e = isoDayNumber(leave.end);
    const inYear = daysWithin(s, e, first, last, holidays, week);
    if (e < reference) used += inYear;
    else reserved += inYear;
    byDeadline += daysWithin(s, e, first, deadline, holidays, week);
    if (exceptionLast >= exceptionFirst) inException += daysWithin(s, e, exceptionFirst, exceptionLast, holidays, week);
  }

  let paidOut = 0;
  for (const payout of listOf<LeavePayout>(employee.leavePayouts)) {
    if (payout && num(payout.entitlementYear) === Y && payout.status === 'isplaceno') paidOut += Math.max(0, num(payout.days));
  }

  const K = Math.max(0, num(employee.carryover));
  const exceptionActive = exceptionUntil !== null && R <= exceptionUntil;
  const stillUsable = R <= T || exceptionActive;
  const consumed = Math.min(K, Math.max(0, byDeadline + inException));
  const usable = stillUsable ? K : consumed;
  const expired = stillUsable ? 0 : Math.max(0, K - consumed);
  const unconsumed = Math.max(0, usable - consumed);
  const payoutToCarryover = Math.min(Math.max(0, paidOut), unconsumed);
  const availableCarryover = Math.max(0, unconsumed - payoutToCarryover);
  const remainingCarryover = stillUsable ? availableCarryover : 0;
  const leaveToYear = Math.max(0, used + reserved - consumed);
  const payoutToYear = Math.max(0, paidOut - payoutToCarryover);
  const currentYearBalance = entitlement - leaveToYear - payoutToYear;
  const totalAvailable = currentYearBalance + availableCarryover;

  const sixMonthDate = statutory.sixMonthDate;
  const officeDecision =
    start !== undefined && sixMonthDate !== null && employee.sixMonthWaitingApplies !== false && start <= R && R < sixMonthDate;
  const needsConfirmation =
    isHistoryRequired(employee, company, R) && (employee.employmentHistoryConfirmed !== true || statutory.invalidHistory);

  const m = statutory.months;
  let reason: string;
  if (statutory.terminated) reason = `Zakonski razmjerni dio zbog prestanka radnog odnosa: ${m}/12 od ${annualDays} dana.`;
  else if (statutory.full) reason = `Puno godišnje pravo nakon ispunjenog uvjeta šest mjeseci neprekidnog rada: ${annualDays} dana.`;
  else if (employee.workedForAnotherEmployerInStartYear === true && start !== undefined && start.slice(0, 4) === y) {
    reason = `Zakonski razmjerni dio kod promjene poslodavca u istoj kalendarskoj godini: ${m}/12 od ${annualDays} dana.`;
  } else reason = `Zakonski razmjerni dio ostvaren do današnjeg dana: ${m}/12 od ${annualDays} dana.`;

  return {
    entitlement,
    baseEntitlement: statutory.base,
    adjustment,
    permanentBonus,
    annualDays,
    workweekDays: week,
    months: m,
    full: statutory.full,
    terminated: statutory.terminated,
    sixMonthDate,
    officeDecision,
    invalidEmploymentHistory: statutory.invalidHistory,
    employmentHistoryNeedsConfirmation: needsConfirmation,
    used,
    reserved,
    paidOut,
    recordedCarryover: K,
    consumedCarryover: consumed,
    usableCarryover: usable,
    availableCarryover,
    remainingCarryover,
    expiredCarryover: expired,
    carryoverDeadlinePassed: !stillUsable,
    carryoverExceptionActive: exceptionActive,
    carryoverExceptionUntil: exceptionUntil,
    currentYearBalance,
    totalAvailable,
    balance: totalAvailable,
    reason,
  };
}
