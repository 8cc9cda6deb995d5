// Numbers as the office reads them: the interface language's decimal mark, at most two decimals.
import type { InterfaceLanguage } from '../domain';
import { localeOf } from '../i18n';

export function formatNumber(value: unknown, language: InterfaceLanguage): string {
  const n = typeof value === 'number' && Number.isFinite(value) ? value : 0;
  if (Number.isInteger(n)) return String(n);
  return n.toLocaleString(localeOf(language), { maximumFractionDigits: 2, useGrouping: false });
}
