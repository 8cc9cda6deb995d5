// How the interface writes numbers, euro amounts, month names and the dates that end its
// sentences, and which form a counted word takes: the locale's rules, kept in one place.
import { formatDate } from '../domain';
import type { InterfaceLanguage, IsoDate, IsoMonth } from '../domain';
import { localeOf } from './language';

// Formats are built once per language: the employee list writes thousands of figures.
const numberFormats: Partial<Record<InterfaceLanguage, Intl.NumberFormat>> = {};
const euroFormats: Partial<Record<InterfaceLanguage, Intl.NumberFormat>> = {};
const monthFormats: Partial<Record<InterfaceLanguage, Intl.DateTimeFormat>> = {};
let pluralRules: Intl.PluralRules | undefined;

/**
 * A figure with the interface's decimal mark and at most two decimals: "7,5" in Croatian, "7.5"
 * in English; no thousands separator, the locale's minus sign, and 0 for what is no finite number.
 */
export function formatNumber(value: unknown, language: InterfaceLanguage): string {
  const n = typeof value === 'number' && Number.isFinite(value) ? value : 0;
  // Whole days and hours are most of what is shown, and read the same in every locale.
  if (Number.isInteger(n) && n >= 0) return String(n);
  const format = (numberFormats[language] ??= new Intl.NumberFormat(localeOf(language), { maximumFractionDigits: 2, useGrouping: false }));
  const text = format.format(n);
  // A small negative figure rounds to zero, which has no sign.
  return /^[-\u2212]0$/.test(text) ? '0' : text;
}

/** An amount in euros as the locale writes it: "245,00 €" in Croatian. */
export function formatEuros(amount: number, language: InterfaceLanguage): string {
  const format = (euroFormats[language] ??= new Intl.NumberFormat(localeOf(language), { style: 'currency', currency: 'EUR' }));
  return format.format(amount);
}

/** Full month name and year, in the locale of the language ("kolovoz 2025.", "August 2025"). */
export function formatMonth(dayOfMonth: IsoDate | IsoMonth, language: InterfaceLanguage): string {
  const year = Number(dayOfMonth.slice(0, 4));
  const month = Number(dayOfMonth.slice(5, 7));
  const format = (monthFormats[language] ??= new Intl.DateTimeFormat(localeOf(language), { month: 'long', year: 'numeric' }));
  // Noon, so that no change of daylight-saving time can move the day into another month.
  const day = new Date(2000, 0, 1, 12);
  day.setFullYear(year, month - 1, 1);
  return format.format(day);
}

/** A sentence whose last word is a date: the Croatian date's own full stop also ends the sentence. */
export function endSentence(text: string): string {
  return text.endsWith('.') ? text : `${text}.`;
}

/** A date that ends a sentence, with one full stop in either language ("14. 08. 2026.", "14/08/2026."). */
export function dateEndingSentence(date: IsoDate | null | undefined, language: InterfaceLanguage): string {
  return endSentence(formatDate(date, language));
}

/** The forms of a counted Croatian word: "dan" for 1 and 21, "dana" for 2–4 and 22–24, "dana" for 5. */
export interface PluralForms {
  one: string;
  few: string;
  other: string;
}

/**
 * The form of a counted word that goes with the count. The interface is written in Croatian
 * (English comes from the translation layer), so the counts follow the Croatian rules.
 */
export function plural(count: number, forms: PluralForms): string {
  pluralRules ??= new Intl.PluralRules(localeOf('hr'));
  const category = pluralRules.select(count);
  return category === 'one' ? forms.one : category === 'few' ? forms.few : forms.other;
}
