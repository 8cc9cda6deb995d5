// The report language, kept in the web view's storage apart from the interface language.
import type { InterfaceLanguage } from '../../domain';

const REPORT_LANGUAGE_KEY = 'orventa_dovrika_report_language';

/** The stored text "en" selects English; anything else, or no storage, Croatian. */
export function readReportLanguage(): InterfaceLanguage {
  try {
    return globalThis.localStorage?.getItem(REPORT_LANGUAGE_KEY) === 'en' ? 'en' : 'hr';
  } catch {
    return 'hr';
  }
}

export function storeReportLanguage(language: InterfaceLanguage): void {
  try {
    globalThis.localStorage?.setItem(REPORT_LANGUAGE_KEY, language === 'en' ? 'en' : 'hr');
  } catch {
    // A blocked storage only forgets the choice for the next start.
  }
}
