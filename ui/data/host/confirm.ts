// The application's yes/no question: the native message box with the host, the page's prompt without.
import type { InterfaceLanguage } from '../../domain';
import type { DovrikaHost } from './hostBridge';
import { showPagePrompt, type PromptOptions } from './confirmDialog';

const CONFIRM_TITLE = 'ORVENTA Dovrika';

interface ConfirmOptions {
  okLabel?: string;
  cancelLabel?: string;
}

interface ConfirmDependencies {
  host: () => DovrikaHost | undefined;
  language: () => InterfaceLanguage;
  translate: (text: string, language: InterfaceLanguage) => string;
  prompt?: (text: string, options: PromptOptions) => Promise<boolean>;
}

const defaultLabels = {
  hr: { ok: 'Potvrdi', cancel: 'Odustani' },
  en: { ok: 'Confirm', cancel: 'Cancel' },
} as const;

export function createConfirmAction(deps: ConfirmDependencies) {
  const prompt = deps.prompt ?? ((text: string, options: PromptOptions) => showPagePrompt(text, options));
  return async function confirmAction(text: string, options: ConfirmOptions = {}): Promise<boolean> {
    const language = deps.language();
    const shown = language === 'hr' ? text : deps.translate(text, language);
    // Labels given by the caller are Croatian like every text of the page: shown in the interface language.
    const label = (given: string | undefined, fallback: string) => (given === undefined ? fallback : language === 'hr' ? given : deps.translate(given, language));
    const okLabel = label(options.okLabel, defaultLabels[language].ok);
    const cancelLabel = label(options.cancelLabel, defaultLabels[language].cancel);
    const host = deps.host();
    if (host) {
      try {
        const pressed = await host.message(shown, { title: CONFIRM_TITLE, kind: 'warning', okLabel, cancelLabel });
        return pressed === okLabel;
      } catch {
        return false;
      }
    }
    return prompt(shown, { title: CONFIRM_TITLE, okLabel, cancelLabel });
  };
}
