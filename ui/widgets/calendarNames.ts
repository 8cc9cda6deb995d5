// Names the calendar widgets take from the locale rather than from the page's translation:
// weekdays, months and the popup's buttons.
import type { InterfaceLanguage } from '../domain';
import { localeOf } from '../i18n';

function capitalise(text: string, language: InterfaceLanguage): string {
  return text.charAt(0).toLocaleUpperCase(localeOf(language)) + text.slice(1);
}

const monthLists: Partial<Record<InterfaceLanguage, string[]>> = {};

/** Full month names in the locale of the language, capitalised as a list shows them. */
export function monthNames(language: InterfaceLanguage): string[] {
  const cached = monthLists[language];
  if (cached) return cached;
  const format = new Intl.DateTimeFormat(localeOf(language), { month: 'long' });
  const list = Array.from({ length: 12 }, (_, i) => capitalise(format.format(new Date(2026, i, 1, 12)), language));
  monthLists[language] = list;
  return list;
}

/** Short weekday names from Monday, without the locale's closing full stop. */
export function weekdayNames(language: InterfaceLanguage): string[] {
  const format = new Intl.DateTimeFormat(localeOf(language), { weekday: 'short' });
  // 5 January 2026 is a Monday.
  return Array.from({ length: 7 }, (_, i) => capitalise(format.format(new Date(2026, 0, 5 + i, 12)), language).replace(/\.$/, ''));
}

/** "Danas", "Today". */
export function todayLabel(language: InterfaceLanguage): string {
  return capitalise(new Intl.RelativeTimeFormat(localeOf(language), { numeric: 'auto' }).format(0, 'day'), language);
}

const CLEAR_LABELS: Record<InterfaceLanguage, string> = { hr: 'Očisti', en: 'Clear' };

export function clearLabel(language: InterfaceLanguage): string {
  return CLEAR_LABELS[language];
}
