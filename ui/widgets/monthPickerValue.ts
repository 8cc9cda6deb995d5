// Reading a month picker's value and the years it offers; pure, so it is tested alone.
import type { IsoMonth } from '../domain';

interface YearMonth {
  year: number;
  /** 1–12 */
  month: number;
}

const VALUE = /^\s*([^-]*)-?(.*)$/;

/** A year part that is no number counts as the current year, a month part that is none as January. */
export function readYearMonth(value: string | null | undefined, currentYear: number): YearMonth {
  const [, yearText = '', monthText = ''] = VALUE.exec(value ?? '') ?? [];
  const year = /^\d{1,4}$/.test(yearText.trim()) ? Number(yearText) : currentYear;
  const monthNumber = /^\d{1,2}$/.test(monthText.trim()) ? Number(monthText) : 1;
  return { year, month: monthNumber >= 1 && monthNumber <= 12 ? monthNumber : 1 };
}

export function isoMonthOf({ year, month }: YearMonth): IsoMonth {
  return `${String(year).padStart(4, '0')}-${month < 10 ? '0' : ''}${month}`;
}

/** The eleven years from five before to five after the shown one. */
export function yearChoices(year: number): number[] {
  return Array.from({ length: 11 }, (_, i) => year - 5 + i);
}
