// Croatian public holidays and the working-day rule every count and proposal uses.
import { addDays, isIsoDate, isoDateOf, isoDayNumber, weekdayOfDayNumber, yearText } from './dates';
import type { CompanyData, Employee, Holiday, IsoDate } from '../types';

/** Easter Sunday of the Gregorian calendar (anonymous algorithm of Meeus/Jones/Butcher). */
export function easterSunday(year: number): IsoDate {
  const a = year % 19;
  const b = Math.floor(year / 100);
  const c = year % 100;
  const d = Math.floor(b / 4);
  const e = b % 4;
  const f = Math.floor((b + 8) / 25);
  const g = Math.floor((b - f + 1) / 3);
  const h = (19 * a + b - d - g + 15) % 30;
  const i = Math.floor(c / 4);
  const k = c % 4;
  const l = (32 + 2 * e + 2 * i - h - k) % 7;
  const m = Math.floor((a + 11 * h + 22 * l) / 451);
  const month = Math.floor((h + l - 7 * m + 114) / 31);
  const day = ((h + l - 7 * m + 114) % 31) + 1;
  return isoDateOf(year, month, day);
}

/** The fourteen Croatian public holidays of a year, sorted by date. */
export function publicHolidays(year: number): Holiday[] {
  const y = yearText(year);
  const easter = easterSunday(year);
  const list: Holiday[] = [
    { date: `${y}-01-01`, name: 'Nova godina' },
    { date: `${y}-01-06`, name: 'Sveta tri kralja' },
    { date: easter, name: 'Uskrs' },
    { date: addDays(easter, 1), name: 'Uskrsni ponedjeljak' },
    { date: `${y}-05-01`, name: 'Praznik rada' },
    { date: `${y}-05-30`, name: 'Dan državnosti' },
    { date: addDays(easter, 60), name: 'Tijelovo' },
    { date: `${y}-06-22`, name: 'Dan antifašističke borbe' },
    { date: `${y}-08-05`, name: 'Dan pobjede i domovinske zahvalnosti' },
    { date: `${y}-08-15`, name: 'Velika Gospa' },
    { date: `${y}-11-01`, name: 'Svi sveti' },
    { date: `${y}-11-18`, name: 'Dan sjećanja na žrtve Domovinskog rata' },
    { date: `${y}-12-25`, name: 'Božić' },
    { date: `${y}-12-26`, name: 'Sveti Stjepan' },
  ];
  return list.sort((p, q) => (p.date < q.date ? -1 : p.date > q.date ? 1 : 0));
}

/** The list with the public holidays of the year merged in; an entry the list already has for a date wins. */
export function withPublicHolidays(holidays: readonly Holiday[], year: number): Holiday[] {
  const prefix = `${yearText(year)}-`;
  const kept = holidays.filter((h) => !h.date.startsWith(prefix));
  const byDate = new Map<string, Holiday>();
  for (const h of publicHolidays(year)) byDate.set(h.date, h);
  for (const h of holidays) if (h.date.startsWith(prefix)) byDate.set(h.date, h);
  return [...kept, ...byDate.values()].sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
}

/** Holidays as records, as bare dates, or as a ready set. */
export type HolidayInput = readonly Holiday[] | readonly IsoDate[] | ReadonlySet<IsoDate> | null | undefined;

/** Holidays as a set of day numbers. */
export type HolidayDays = ReadonlySet<number>;

const daySets = new WeakMap<object, { size: number; days: Set<number> }>();
const EMPTY: ReadonlySet<number> = new Set<number>();

/**
 * The day numbers of a holiday list. Lists are never changed in place (every change makes a
 * new document), so the set is cached per list.
 */
export function holidayDays(holidays: HolidayInput): HolidayDays {
  if (!holidays) return EMPTY;
  const size = Array.isArray(holidays) ? holidays.length : (holidays as ReadonlySet<IsoDate>).size;
  const cached = daySets.get(holidays as object);
  // The size check catches a list that was grown or shrunk in place after all.
  if (cached && cached.size === size) return cached.days;
  const set = new Set<number>();
  for (const item of holidays as Iterable<Holiday | IsoDate>) {
    const date = typeof item === 'string' ? item : item?.date;
    if (isIsoDate(date)) set.add(isoDayNumber(date));
  }
  daySets.set(holidays as object, { size, days: set });
  return set;
}

/** The work week of an employee: 6 makes Saturdays working days, anything else counts as 5. */
export function workWeekOf(workweekDays: unknown): 5 | 6 {
  return workweekDays === 6 ? 6 : 5;
}

/** Monday to Friday, and Saturday in a six-day week. */
function isWeekWorkday(weekday: number, workWeek: number): boolean {
  return weekday !== 0 && (weekday !== 6 || workWeek === 6);
}

function isWorkingDayNumber(day: number, holidays: HolidayDays, workWeek: number): boolean {
  return isWeekWorkday(weekdayOfDayNumber(day), workWeek) && !holidays.has(day);
}

/** How the working-day rule sees a date: a holiday whatever its weekday, a rest day of the week, or a working day. */
type DayKind = 'holiday' | 'rest' | 'working';

function dayKind(date: IsoDate, holidays: HolidayInput, workWeek: number = 5): DayKind {
  const day = isoDayNumber(date);
  if (holidayDays(holidays).has(day)) return 'holiday';
  return isWeekWorkday(weekdayOfDayNumber(day), workWeek) ? 'working' : 'rest';
}

/** Not a Sunday, not a Saturday unless the week has six days, not a holiday. */
export function isWorkingDay(date: IsoDate, holidays: HolidayInput, workWeek: number = 5): boolean {
  return dayKind(date, holidays, workWeek) === 'working';
}

/** The date is in the holiday list (public holiday or the company's own non-working day). */
export function isHoliday(date: IsoDate, holidays: HolidayInput): boolean {
  return holidayDays(holidays).has(isoDayNumber(date));
}

/** The day as the employee's schedule sees it: the company's holidays and the employee's work week. */
export function scheduledDayKind(
  employee: Pick<Employee, 'workweekDays'>,
  date: IsoDate,
  company: Pick<CompanyData, 'holidays'>,
): DayKind {
  return dayKind(date, company.holidays, workWeekOf(employee.workweekDays));
}

/**
 * The weekday belongs to the employee's week, holiday or not: the day the employee would have
 * worked by the schedule, for which a holiday is paid.
 */
export function isWeekdayOfSchedule(employee: Pick<Employee, 'workweekDays'>, date: IsoDate): boolean {
  return isWeekWorkday(weekdayOfDayNumber(isoDayNumber(date)), workWeekOf(employee.workweekDays));
}

/** A working day by the company's holidays and the employee's work week. */
export function isScheduledDay(
  employee: Pick<Employee, 'workweekDays'>,
  date: IsoDate,
  company: Pick<CompanyData, 'holidays'>,
): boolean {
  return scheduledDayKind(employee, date, company) === 'working';
}

/** Working days from start to end, both included; 0 when a date is missing or start is after end. */
export function workingDays(
  start: IsoDate | null | undefined,
  end: IsoDate | null | undefined,
  holidays: HolidayInput,
  workWeek: number = 5,
): number {
  if (!isIsoDate(start) || !isIsoDate(end) || start > end) return 0;
  return countWorkingDays(isoDayNumber(start), isoDayNumber(end), holidayDays(holidays), workWeek);
}

/** Working days between two day numbers, both included, counted week by week. */
export function countWorkingDays(first: number, last: number, holidays: HolidayDays, workWeek: number): number {
  if (last < first) return 0;
  const perWeek = workWeek === 6 ? 6 : 5;
  const total = last - first + 1;
  const weeks = Math.floor(total / 7);
  let count = weeks * perWeek;
  for (let day = first + weeks * 7; day <= last; day += 1) {
    if (isWeekWorkday(weekdayOfDayNumber(day), perWeek)) count += 1;
  }
  if (holidays.size > 0) {
    // Holidays on a scheduled weekday are the only ones that lower the count.
    if (holidays.size < total) {
      for (const day of holidays) {
        if (day >= first && day <= last && isWeekWorkday(weekdayOfDayNumber(day), perWeek)) count -= 1;
      }
    } else {
      for (let day = first; day <= last; day += 1) {
        if (holidays.has(day) && isWeekWorkday(weekdayOfDayNumber(day), perWeek)) count -= 1;
      }
    }
  }
  return count;
}

/** Working days of the part of a period that lies between from and to. */
export function workingDaysWithin(
  record: { start?: IsoDate | null; end?: IsoDate | null },
  from: IsoDate,
  to: IsoDate,
  holidays: HolidayInput,
  workWeek: number = 5,
): number {
  if (!isIsoDate(record.start) || !isIsoDate(record.end)) return 0;
  // Periods outside the range are the common case; they need no counting at all.
  if (record.end < from || record.start > to) return 0;
  const start = record.start > from ? record.start : from;
  const end = record.end < to ? record.end : to;
  return workingDays(start, end, holidays, workWeek);
}

/** The first working day after the date (the return-to-work day after a leave). */
export function nextWorkingDay(date: IsoDate, holidays: HolidayInput, workWeek: number = 5): IsoDate {
  const set = holidayDays(holidays);
  let day = isoDayNumber(date) + 1;
  // Fourteen holidays a year cannot fill more than a few weeks; the bound only guards odd lists.
  for (let guard = 0; guard < 3660 && !isWorkingDayNumber(day, set, workWeek); guard += 1) day += 1;
  return addDays(date, day - isoDayNumber(date));
}
