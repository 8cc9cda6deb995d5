// Dates as the office types them, the limits of a field and the Monday-first grid of a month.
import { dayNumber, daysOfMonth, isoFromDayNumber, mondayFirstWeekday, monthLength } from '../domain';
import type { IsoDate, IsoMonth } from '../domain';

/**
 * Reads a date as the office types it: "5. 8. 2025.", "05.08.2025", "5/8/2025" or "2025-08-05".
 * Gives nothing for text that is no real calendar date (31. 2. 2025.) or has no four-digit year between 1900 and 2100.
 */
export function parseTypedDate(text: string): IsoDate | null {
  const trimmed = text.trim();
  let day: number;
  let month: number;
  let year: number;
  const iso = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(trimmed);
  const local = /^(\d{1,2})\s*[./-]\s*(\d{1,2})\s*[./-]\s*(\d{4})\s*\.?$/.exec(trimmed);
  if (iso) {
    year = Number(iso[1]);
    month = Number(iso[2]);
    day = Number(iso[3]);
  } else if (local) {
    day = Number(local[1]);
    month = Number(local[2]);
    year = Number(local[3]);
  } else {
    return null;
  }
  if (year < 1900 || year > 2100 || month < 1 || month > 12 || day < 1 || day > monthLength(year, month)) return null;
  return isoFromDayNumber(dayNumber(year, month, day));
}

export function withinLimits(date: IsoDate, min?: IsoDate, max?: IsoDate): boolean {
  return (!min || date >= min) && (!max || date <= max);
}

/** The cells of a month grid starting on Monday: nulls before the first day, then every day. */
export function monthGrid(month: IsoMonth): (IsoDate | null)[] {
  const days = daysOfMonth(month);
  const leading = mondayFirstWeekday(days[0]);
  return [...Array.from({ length: leading }, () => null), ...days];
}
