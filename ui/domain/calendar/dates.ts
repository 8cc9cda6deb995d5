// Calendar dates as YYYY-MM-DD texts: arithmetic, months, years and display formats.
import type { InterfaceLanguage, IsoDate, IsoMonth, Moment } from '../types';

// Calendar arithmetic works on whole day numbers (days since 1970-01-01 in the proleptic
// Gregorian calendar), so no time zone or daylight-saving change can move a day.
// Date objects appear only at the edges, always at local noon.

const ISO_MONTH = /^(\d{4})-(\d{2})$/;

function pad2(n: number): string {
  return n < 10 ? `0${n}` : String(n);
}

function pad4(n: number): string {
  return String(n).padStart(4, '0');
}

function isLeapYear(year: number): boolean {
  return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
}

const MONTH_LENGTHS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

/** Days of a month given by year and month number 1–12. */
export function monthLength(year: number, month: number): number {
  return month === 2 && isLeapYear(year) ? 29 : MONTH_LENGTHS[month - 1];
}

/** Day number of a civil date (H. Hinnant's days_from_civil). */
export function dayNumber(year: number, month: number, day: number): number {
  const y = month <= 2 ? year - 1 : year;
  const era = Math.floor(y / 400);
  const yoe = y - era * 400;
  const mp = month > 2 ? month - 3 : month + 9;
  const doy = Math.floor((153 * mp + 2) / 5) + day - 1;
  const doe = yoe * 365 + Math.floor(yoe / 4) - Math.floor(yoe / 100) + doy;
  return era * 146097 + doe - 719468;
}

/** Civil date of a day number. */
function civilDate(days: number): { year: number; month: number; day: number } {
  const z = days + 719468;
  const era = Math.floor(z / 146097);
  const doe = z - era * 146097;
  const yoe = Math.floor((doe - Math.floor(doe / 1460) + Math.floor(doe / 36524) - Math.floor(doe / 146096)) / 365);
  const doy = doe - (365 * yoe + Math.floor(yoe / 4) - Math.floor(yoe / 100));
  const mp = Math.floor((5 * doy + 2) / 153);
  const day = doy - Math.floor((153 * mp + 2) / 5) + 1;
  const month = mp < 10 ? mp + 3 : mp - 9;
  return { year: yoe + era * 400 + (month <= 2 ? 1 : 0), month, day };
}

/** True for a real calendar date written YYYY-MM-DD (2025-02-30 is not). */
export function isIsoDate(value: unknown): value is IsoDate {
  const p = readParts(value);
  return p !== undefined && p.month >= 1 && p.month <= 12 && p.day >= 1 && p.day <= monthLength(p.year, p.month);
}

/** True for a month written YYYY-MM. */
export function isIsoMonth(value: unknown): value is IsoMonth {
  if (typeof value !== 'string') return false;
  const m = ISO_MONTH.exec(value);
  return m !== null && Number(m[2]) >= 1 && Number(m[2]) <= 12;
}

// Reads YYYY-MM-DD digit by digit; nothing for any other text. Runs for every day of every proposal and count.
function readParts(date: unknown): { year: number; month: number; day: number } | undefined {
  if (typeof date !== 'string' || date.length !== 10 || date.charCodeAt(4) !== 45 || date.charCodeAt(7) !== 45) return undefined;
  const y0 = date.charCodeAt(0) - 48;
  const y1 = date.charCodeAt(1) - 48;
  const y2 = date.charCodeAt(2) - 48;
  const y3 = date.charCodeAt(3) - 48;
  const m0 = date.charCodeAt(5) - 48;
  const m1 = date.charCodeAt(6) - 48;
  const d0 = date.charCodeAt(8) - 48;
  const d1 = date.charCodeAt(9) - 48;
  // A character below '0' wraps to a large unsigned value, so one bound checks each digit.
  const digits = y0 >>> 0 <= 9 && y1 >>> 0 <= 9 && y2 >>> 0 <= 9 && y3 >>> 0 <= 9;
  if (!digits || m0 >>> 0 > 9 || m1 >>> 0 > 9 || d0 >>> 0 > 9 || d1 >>> 0 > 9) return undefined;
  return { year: y0 * 1000 + y1 * 100 + y2 * 10 + y3, month: m0 * 10 + m1, day: d0 * 10 + d1 };
}

function parts(date: IsoDate): { year: number; month: number; day: number } {
  const p = readParts(date);
  if (!p) throw new RangeError(`Neispravan datum: ${date}`);
  return p;
}

/** Day number of an IsoDate. An impossible day of a month rolls over (2025-02-30 → 2 March). */
export function isoDayNumber(date: IsoDate): number {
  const p = parts(date);
  return dayNumber(p.year, p.month, p.day);
}

export function isoFromDayNumber(days: number): IsoDate {
  const c = civilDate(days);
  return `${pad4(c.year)}-${pad2(c.month)}-${pad2(c.day)}`;
}

/** The calendar day at 12:00 local time. */
export function parseIsoDate(date: IsoDate): Date {
  const p = parts(date);
  const d = new Date(2000, 0, 1, 12, 0, 0, 0);
  d.setFullYear(p.year, p.month - 1, p.day);
  return d;
}

/** The local calendar day of a Date as YYYY-MM-DD. */
export function formatIsoDate(date: Date): IsoDate {
  return `${pad4(date.getFullYear())}-${pad2(date.getMonth() + 1)}-${pad2(date.getDate())}`;
}

/** The local date of the given moment; the caller supplies the clock. */
export function today(now: Date): IsoDate {
  return formatIsoDate(now);
}

export function addDays(date: IsoDate, n: number): IsoDate {
  return isoFromDayNumber(isoDayNumber(date) + n);
}

/** Same day of the month n months later, or the last day of a shorter month. */
export function addMonths(date: IsoDate, n: number): IsoDate {
  const p = parts(date);
  const index = p.year * 12 + (p.month - 1) + n;
  const year = Math.floor(index / 12);
  const month = index - year * 12 + 1;
  return isoDateOf(year, month, Math.min(p.day, monthLength(year, month)));
}

/** Days from start to end, both included; 0 when end is before start. */
export function calendarDays(start: IsoDate, end: IsoDate): number {
  return Math.max(0, isoDayNumber(end) - isoDayNumber(start) + 1);
}

/** 0 = Sunday … 6 = Saturday. */
export function weekdayOfDayNumber(days: number): number {
  return (((days + 4) % 7) + 7) % 7;
}

export function weekday(date: IsoDate): number {
  return weekdayOfDayNumber(isoDayNumber(date));
}

/** The column of the day in a week that starts on Monday: 0 = Monday … 6 = Sunday. */
export function mondayFirstWeekday(date: IsoDate): number {
  return (weekday(date) + 6) % 7;
}

/** Short weekday names, Monday first, as the interface writes them (translated with the page). */
export const WEEKDAY_SHORT_NAMES: readonly string[] = ['Pon', 'Uto', 'Sri', 'Čet', 'Pet', 'Sub', 'Ned'];

export function monthOf(date: IsoDate): IsoMonth {
  return date.slice(0, 7);
}

export function firstDayOfMonth(month: IsoMonth): IsoDate {
  return `${month}-01`;
}

export function lastDayOfMonth(month: IsoMonth): IsoDate {
  return `${month}-${pad2(daysInMonth(month))}`;
}

function daysInMonth(month: IsoMonth): number {
  const m = ISO_MONTH.exec(month);
  if (!m) throw new RangeError(`Neispravan mjesec: ${month}`);
  return monthLength(Number(m[1]), Number(m[2]));
}

export function daysOfMonth(month: IsoMonth): IsoDate[] {
  const n = daysInMonth(month);
  const days: IsoDate[] = [];
  for (let d = 1; d <= n; d += 1) days.push(`${month}-${pad2(d)}`);
  return days;
}

/** A business year written with four digits. */
export function yearText(year: number): string {
  return pad4(year);
}

export function firstDayOfYear(year: number): IsoDate {
  return `${pad4(year)}-01-01`;
}

export function lastDayOfYear(year: number): IsoDate {
  return `${pad4(year)}-12-31`;
}

/** The date of a year, a month 1–12 and a day, written YYYY-MM-DD. */
export function isoDateOf(year: number, month: number, day: number): IsoDate {
  return `${pad4(year)}-${pad2(month)}-${pad2(day)}`;
}

export function addMonthsToMonth(month: IsoMonth, n: number): IsoMonth {
  return addMonths(`${month}-01`, n).slice(0, 7);
}

/** A stored moment or date read as its calendar date; nothing when it is neither. */
export function dateOfMoment(value: unknown): IsoDate | undefined {
  if (typeof value !== 'string') return undefined;
  const head = value.slice(0, 10);
  if (value.length === 10) return isIsoDate(value) ? value : undefined;
  if (!isIsoDate(head)) return undefined;
  // A full moment names a local calendar day only once its offset is applied.
  const time = Date.parse(value);
  if (Number.isNaN(time)) return head;
  return formatIsoDate(new Date(time));
}

// ---------------------------------------------------------------- display formats

/** 05. 08. 2025. in Croatian, 05/08/2025 in English; "—" for nothing. */
export function formatDate(date: IsoDate | null | undefined, language: InterfaceLanguage = 'hr'): string {
  if (!date) return '—';
  if (!isIsoDate(date)) return date;
  const p = parts(date);
  const dd = pad2(p.day);
  const mm = pad2(p.month);
  const yyyy = pad4(p.year);
  return language === 'en' ? `${dd}/${mm}/${yyyy}` : `${dd}. ${mm}. ${yyyy}.`;
}

/** Short date followed by local hours and minutes, and seconds where two moments must be told apart. */
export function formatDateTime(moment: Moment | null | undefined, language: InterfaceLanguage = 'hr', withSeconds = false): string {
  if (!moment) return '—';
  const time = Date.parse(moment);
  if (Number.isNaN(time)) return moment;
  const d = new Date(time);
  const seconds = withSeconds ? `:${pad2(d.getSeconds())}` : '';
  return `${formatDate(formatIsoDate(d), language)} ${pad2(d.getHours())}:${pad2(d.getMinutes())}${seconds}`;
}
