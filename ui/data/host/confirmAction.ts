// The confirmation dialog every view uses, bound to the page's host and interface language.
import { getInterfaceLanguage, translateText } from '../../i18n';
import { createConfirmAction } from './confirm';
import { pageHost } from './hostBridge';


export const confirmAction = createConfirmAction({
  host: pageHost,
  language: getInterfaceLanguage,
  translate: (text, language) => translateText(text, language),
});
