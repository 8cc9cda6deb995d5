// @vitest-environment happy-dom
// The page's alerts as the host's message box.
import { afterEach, describe, expect, it } from 'vitest';
import { setInterfaceLanguage } from '../../i18n';
import type { DovrikaHost, HostMessageOptions } from './hostBridge';
import { routeAlertsToHost } from './pageAlert';

function recordingHost() {
  const shown: Array<{ text: string; options?: HostMessageOptions }> = [];
  const host: DovrikaHost = {
    invoke: async () => null,
    chooseFolder: async () => null,
    async message(text, options) {
      shown.push({ text, options });
      return options?.okLabel ?? '';
    },
  };
  return { host, shown };
}

const platformAlert = window.alert;
afterEach(() => {
  window.alert = platformAlert;
  setInterfaceLanguage('hr');
});

describe('alerts with the host', () => {
  it.each([
    ['hr', 'U redu'],
    ['en', 'OK'],
  ] as const)('label the one button in the interface language (%s)', (language, label) => {
    const { host, shown } = recordingHost();
    routeAlertsToHost(() => host);
    setInterfaceLanguage(language);
    window.alert('Odaberite radnika.');
    expect(shown).toEqual([{ text: 'Odaberite radnika.', options: { okLabel: label } }]);
  });

  it('leaves the alert alone without the host, and undoes itself', () => {
    expect(routeAlertsToHost(() => undefined)).toBeTypeOf('function');
    expect(window.alert).toBe(platformAlert);
    const { host } = recordingHost();
    const undo = routeAlertsToHost(() => host);
    expect(window.alert).not.toBe(platformAlert);
    undo();
    expect(window.alert).toBe(platformAlert);
  });
});
