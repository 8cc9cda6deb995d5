// Reading a month picker's value and naming its months and years; pure, so it is tested alone.
import type { InterfaceLanguage, IsoMonth } from '../domain';
import { localeOf } from '../i18n';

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

const names: Partial<Record<InterfaceLanguage, string[]>> = {};

/** Full month names in the locale of the language, capitalised as a list shows them. */
export function monthNames(language: InterfaceLanguage): string[] {
  const cached = names[language];
  if (cached) return cached;
  const format = new Intl.DateTimeFormat(localeOf(language), { month: 'long' });
  const list = Array.from({ length: 12 }, (_, i) => {
    const name = format.format(new Date(2026, i, 1, 12));
    return name.charAt(0).toLocaleUpperCase(localeOf(language)) + name.slice(1);
  });
  names[language] = list;
  return list;
}
