// The confirmation dialog every view uses, bound to the page's host and interface language.
import { getInterfaceLanguage, translateText } from '../i18n';
import { createConfirmAction } from './confirm';

export type { ConfirmOptions } from './confirm';

export const confirmAction = createConfirmAction({
  host: () => (typeof window === 'undefined' ? undefined : window.dovrikaHost),
  language: getInterfaceLanguage,
  translate: (text, language) => translateText(text, language),
});
