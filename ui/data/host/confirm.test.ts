// @vitest-environment happy-dom
// The yes/no question: the host's message box, the page's own prompt without it, both in the interface language.
import { describe, expect, it } from 'vitest';
import { createConfirmAction } from './confirm';
import { showPagePrompt } from './confirmDialog';
import type { DovrikaHost, HostMessageOptions } from './hostBridge';

const english: Record<string, string> = {
  'Izbrisati odsutnost?': 'Delete the absence?',
  Izbriši: 'Delete',
};

function hostPressing(pick: (options: HostMessageOptions) => string | undefined) {
  const shown: Array<{ text: string; options: HostMessageOptions }> = [];
  const host: DovrikaHost = {
    invoke: async () => null,
    chooseFolder: async () => null,
    async message(text, options = {}) {
      shown.push({ text, options });
      return pick(options) ?? '';
    },
  };
  return { host, shown };
}

describe('confirmAction with the host', () => {
  it.each<[string, 'hr' | 'en', { okLabel?: string; cancelLabel?: string }, string, string, string]>([
    ['Croatian defaults', 'hr', {}, 'Izbrisati odsutnost?', 'Potvrdi', 'Odustani'],
    ['English defaults', 'en', {}, 'Delete the absence?', 'Confirm', 'Cancel'],
    ['caller labels, in Croatian as given', 'hr', { okLabel: 'Izbriši', cancelLabel: 'Zadrži' }, 'Izbrisati odsutnost?', 'Izbriši', 'Zadrži'],
    // The box speaks the interface language; a label the dictionary lacks stays as given.
    ['caller labels, translated in English', 'en', { okLabel: 'Izbriši', cancelLabel: 'Zadrži' }, 'Delete the absence?', 'Delete', 'Zadrži'],
  ])('shows a warning box titled with the product, %s', async (_, language, labels, text, okLabel, cancelLabel) => {
    const { host, shown } = hostPressing((o) => o.okLabel);
    const confirmAction = createConfirmAction({ host: () => host, language: () => language, translate: (t) => english[t] ?? t });
    await expect(confirmAction('Izbrisati odsutnost?', labels)).resolves.toBe(true);
    expect(shown).toEqual([{ text, options: { title: 'ORVENTA Dovrika', kind: 'warning', okLabel, cancelLabel } }]);
  });

  it.each<[string, (o: HostMessageOptions) => string | undefined, boolean]>([
    ['the OK label', (o) => o.okLabel, true],
    ['the Cancel label', (o) => o.cancelLabel, false],
    ['nothing (the box was closed)', () => '', false],
  ])('answers by the pressed button: %s', async (_, pick, answer) => {
    const { host } = hostPressing(pick);
    const confirmAction = createConfirmAction({ host: () => host, language: () => 'hr', translate: (t) => t });
    await expect(confirmAction('Vratiti podatke?')).resolves.toBe(answer);
  });

  it('answers no when the message box fails', async () => {
    const host: DovrikaHost = { invoke: async () => null, chooseFolder: async () => null, message: () => Promise.reject(new Error('gone')) };
    const confirmAction = createConfirmAction({ host: () => host, language: () => 'hr', translate: (t) => t });
    await expect(confirmAction('Vratiti podatke?')).resolves.toBe(false);
  });
});

describe('confirmAction without the host', () => {
  it('asks with the page prompt in the interface language', async () => {
    const asked: unknown[] = [];
    const confirmAction = createConfirmAction({
      host: () => undefined,
      language: () => 'en',
      translate: (t) => english[t] ?? t,
      prompt: async (text, options) => {
        asked.push({ text, ...options });
        return true;
      },
    });
    await expect(confirmAction('Izbrisati odsutnost?')).resolves.toBe(true);
    expect(asked).toEqual([{ text: 'Delete the absence?', title: 'ORVENTA Dovrika', okLabel: 'Confirm', cancelLabel: 'Cancel' }]);
  });

  it.each<[string, (dialog: HTMLElement) => void, boolean]>([
    ['the OK button', (d) => d.querySelector<HTMLButtonElement>('.confirm-ok')!.click(), true],
    ['the Cancel button', (d) => d.querySelector<HTMLButtonElement>('.confirm-cancel')!.click(), false],
    ['Escape', () => document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true })), false],
  ])('the page prompt answers by %s and leaves nothing behind', async (_, act, answer) => {
    const answered = showPagePrompt('Izbrisati odsutnost?\nRadnja se ne može poništiti.', { title: 'ORVENTA Dovrika', okLabel: 'Potvrdi', cancelLabel: 'Odustani' });
    const dialog = document.querySelector<HTMLElement>('[role="alertdialog"]')!;
    expect(dialog.getAttribute('aria-modal')).toBe('true');
    expect(document.getElementById(dialog.getAttribute('aria-labelledby')!)!.textContent).toBe('ORVENTA Dovrika');
    expect(document.getElementById(dialog.getAttribute('aria-describedby')!)!.textContent).toBe('Izbrisati odsutnost?\nRadnja se ne može poništiti.');
    expect([...dialog.querySelectorAll('button')].map((b) => b.textContent)).toEqual(['Odustani', 'Potvrdi']);
    expect(document.activeElement?.textContent).toBe('Odustani');
    act(dialog);
    await expect(answered).resolves.toBe(answer);
    expect(document.querySelector('.confirm-overlay')).toBeNull();
  });
});

describe('the page confirmAction', () => {
  it('follows the interface language and the host of the moment', async () => {
    const { confirmAction } = await import('./confirmAction');
    const { setInterfaceLanguage } = await import('../../i18n');
    const { host, shown } = hostPressing((o) => o.cancelLabel);
    window.dovrikaHost = host;
    try {
      setInterfaceLanguage('en');
      await expect(confirmAction('Natrag')).resolves.toBe(false);
      setInterfaceLanguage('hr');
      await confirmAction('Natrag', { okLabel: 'Vrati' });
    } finally {
      setInterfaceLanguage('hr');
      delete window.dovrikaHost;
    }
    expect(shown).toEqual([
      { text: 'Back', options: { title: 'ORVENTA Dovrika', kind: 'warning', okLabel: 'Confirm', cancelLabel: 'Cancel' } },
      { text: 'Natrag', options: { title: 'ORVENTA Dovrika', kind: 'warning', okLabel: 'Vrati', cancelLabel: 'Odustani' } },
    ]);
  });
});
