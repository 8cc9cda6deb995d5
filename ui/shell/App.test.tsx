// @vitest-environment happy-dom
// The page's sessions: the start, its failure and the first save, with the storage behaviour given by the test.
import { afterEach, describe, expect, it } from 'vitest';
import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { routeAlertsToHost, storedRegisterUnreadableMessage, type DovrikaHost, type HostMessageOptions, type SaveStatus, type StorageLifecycle, type StorageLifecycleOptions } from '../data';
import { setInterfaceLanguage } from '../i18n';
import { newRegister, type AppState } from '../domain';
import { App } from './App';
import { ClosingNotice } from './SessionScreens';

afterEach(cleanup);

/** A storage behaviour whose start answers as told, one answer per start. */
function lifecycles(starts: Array<(options: StorageLifecycleOptions) => Promise<AppState>>) {
  const saved: AppState[] = [];
  // Whether the shell was on the screen when each register reached the storage.
  const shownWhenSaved: boolean[] = [];
  // The page's save state, read from outside, as each register reached the storage.
  const stateWhenHanded: Array<string | undefined> = [];
  const create = (options: StorageLifecycleOptions): StorageLifecycle => {
    const start = starts.shift() ?? (() => Promise.reject(new Error('no more starts')));
    let status: SaveStatus = { kind: 'starting' };
    return {
      start: () => start(options),
      documentChanged(document) {
        saved.push(document);
        shownWhenSaved.push(globalThis.document.querySelector('.topbar') !== null);
        stateWhenHanded.push(globalThis.document.documentElement.dataset.saveState);
        status = { kind: 'saved', at: '2026-03-16T09:00:00.000Z' };
        options.onSaveStatus(status);
      },
      settle: async () => status,
      getSaveStatus: () => status,
      stop: () => undefined,
      getReferenceDate: () => '2026-03-16',
      getBackups: () => [],
      getStorageInfo: () => null,
      refreshBackups: async () => [],
      readBackup: async () => ({ ok: false, failure: 'none' }),
      backupDocument: async () => false,
      isStoredRegisterHeld: () => false,
      releaseStoredRegister: () => undefined,
    };
  };
  return { create, saved, shownWhenSaved, stateWhenHanded };
}

describe('the start of the page', () => {
  it('shows a start that failed, with its reason, saves nothing and lets the office try again', async () => {
    const { create, saved } = lifecycles([() => Promise.reject(new Error('QuotaExceededError')), async () => newRegister('2026-03-16')]);
    render(<App createLifecycle={create} />);
    const alert = await screen.findByRole('alert');
    expect(alert.textContent).toContain('Evidencija nije otvorena');
    expect(alert.textContent).toContain('Evidenciju nije moguće pripremiti. Spremljeni podaci nisu mijenjani.');
    expect(alert.textContent).toContain('Razlog, za osobu koja održava računalo: QuotaExceededError');
    expect(screen.queryByText('Pripremam evidenciju…')).toBeNull();
    expect(saved).toEqual([]);

    await userEvent.click(screen.getByRole('button', { name: 'Pokušaj ponovno' }));
    expect(await screen.findByText('Spremljeno')).toBeTruthy();
    expect(saved).toHaveLength(1);
  });
});

describe('the first register', () => {
  it('is shown before it is stored, and stored once', async () => {
    const { create, saved, shownWhenSaved } = lifecycles([async () => newRegister('2026-03-16')]);
    render(<App createLifecycle={create} />);
    expect(await screen.findByText('Spremljeno')).toBeTruthy();
    expect(saved).toHaveLength(1);
    expect(shownWhenSaved).toEqual([true]);
  });

  it('is marked saved for onlookers only once it left the queue and the storage confirmed it', async () => {
    const { create, stateWhenHanded } = lifecycles([async () => newRegister('2026-03-16')]);
    render(<App createLifecycle={create} />);
    expect(await screen.findByText('Spremljeno')).toBeTruthy();
    expect(stateWhenHanded).toEqual(['saving']);
    expect(document.documentElement.dataset.saveState).toBe('saved');
  });
});

describe('alerts at the start, with the host', () => {
  it('reach the native message box in English, with its button in English too', async () => {
    const shown: Array<{ text: string; options?: HostMessageOptions }> = [];
    const host: DovrikaHost = {
      invoke: async () => null,
      chooseFolder: async () => null,
      async message(text, options) {
        shown.push({ text, options });
        return 'OK';
      },
    };
    window.dovrikaHost = host;
    localStorage.setItem('orventa-go-language', 'en');
    const platformAlert = window.alert;
    const undo = routeAlertsToHost();
    try {
      const { create } = lifecycles([
        async (options) => {
          options.alert(storedRegisterUnreadableMessage('disk I/O error', false));
          return newRegister('2026-03-16');
        },
      ]);
      render(<App createLifecycle={create} />);
      expect(await screen.findByText('Saved')).toBeTruthy();
    } finally {
      undo();
      window.alert = platformAlert;
      delete window.dovrikaHost;
      localStorage.removeItem('orventa-go-language');
      setInterfaceLanguage('hr');
    }
    expect(shown).toHaveLength(1);
    expect(shown[0]!.text).toMatch(/^The saved data cannot be loaded\.\n\nReason, for whoever looks after this computer: disk I\/O error/);
    expect(shown[0]!.options).toEqual({ okLabel: 'OK' });
  });
});

describe('the notice while the window waits for a save', () => {
  it.each([
    ['hr', 'Spremam…'],
    ['en', 'Saving…'],
  ] as const)('speaks the interface language (%s)', async (language, text) => {
    render(<ClosingNotice language={language} />);
    expect((await screen.findByRole('status')).textContent).toBe(text);
  });
});
