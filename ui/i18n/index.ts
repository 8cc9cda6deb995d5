// The translation layer as the page uses it: the language, text and subtree translation, formats.
import type { InterfaceLanguage } from './language';
import { startLiveTranslation } from './subtree';
import { translateText } from './translate';

export {
  getInterfaceLanguage,
  getInterfaceLocale,
  localeOf,
  readStoredLanguage,
  setInterfaceLanguage,
  storeLanguage,
} from './language';
export { dateEndingSentence, endSentence, formatEuros, formatMonth, formatNumber, plural, type PluralForms } from './format';
export { startLiveTranslation, translateSubtree } from './subtree';
export { translateText } from './translate';

const productTitle = 'ORVENTA Dovrika';
const reportScopeSelector = '[data-report-scope]';

let stopApplied: (() => void) | null = null;

/**
 * Puts the page into `language`: the document language and title, live translation of
 * `root` (the report preview keeps its own language) and, in English, translated alerts.
 * Calling it again first undoes the previous call; the returned function undoes this one.
 */
export function applyInterfaceLanguage(root: Element, language: InterfaceLanguage): () => void {
  stopApplied?.();

  const document = root.ownerDocument;
  const view = document.defaultView;
  document.documentElement.lang = language === 'en' ? 'en' : 'hr-HR';
  document.title = productTitle;

  const stopLive = startLiveTranslation(root, language, reportScopeSelector);

  let restoreAlert = () => {};
  if (language === 'en' && view) {
    const platformAlert = view.alert;
    const translatingAlert = function (...message: unknown[]): void {
      const text = message.length === 0 ? '' : String(message[0]);
      platformAlert.call(view, translateText(text, 'en'));
    };
    view.alert = translatingAlert;
    restoreAlert = () => {
      // Leave a replacement installed by someone else after us in place.
      if (view.alert === translatingAlert) view.alert = platformAlert;
    };
  }

  let stopped = false;
  const stop = () => {
    if (stopped) return;
    stopped = true;
    stopLive();
    restoreAlert();
    if (stopApplied === stop) stopApplied = null;
  };
  stopApplied = stop;
  return stop;
}
