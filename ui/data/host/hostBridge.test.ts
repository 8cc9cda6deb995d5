// The host bridge: its typed commands and its other members, and their absence in a plain browser.
import { afterEach, describe, expect, it } from 'vitest';
import { callHost, chooseFolder, hostPdfSaver, isHostPresent, type DovrikaHost } from './hostBridge';
import type { DatabaseInfo } from '../types';

const globalWithWindow = globalThis as unknown as { window?: { dovrikaHost?: DovrikaHost } };

afterEach(() => {
  delete globalWithWindow.window;
});

describe('host client', () => {
  it('is absent in a plain browser and refuses commands', async () => {
    globalWithWindow.window = {};
    expect(isHostPresent()).toBe(false);
    await expect(callHost('database_info')).rejects.toThrow('database_info');
  });

  it('passes the command with its arguments and the host failure text unchanged', async () => {
    const calls: Array<[string, unknown]> = [];
    globalWithWindow.window = {
      dovrikaHost: {
        invoke: async (command, args) => {
          calls.push([command, args]);
          if (command === 'load_app_state') throw new Error('database disk image is malformed');
          return { path: '/x/lumeta.sqlite3', updatedAt: null, revision: null };
        },
        chooseFolder: async () => null,
        message: async () => 'OK',
      },
    };
    expect(isHostPresent()).toBe(true);
    await expect(callHost('database_info')).resolves.toEqual({ path: '/x/lumeta.sqlite3', updatedAt: null, revision: null });
    await expect(callHost('load_app_state')).rejects.toThrow(/^database disk image is malformed$/);
    expect(calls).toEqual([['database_info', {}], ['load_app_state', {}]]);
  });

  it('takes only the declared commands, each with its own arguments', async () => {
    const calls: Array<[string, unknown]> = [];
    globalWithWindow.window = {
      dovrikaHost: {
        invoke: async (command, args) => {
          calls.push([command, args]);
          return null;
        },
        chooseFolder: async () => null,
        message: async () => 'OK',
      },
    };
    // @ts-expect-error a command the host does not have
    await callHost('unknown', {});
    // @ts-expect-error a misspelt argument
    await callHost('open_storage_directory', { folder: 'data' });
    // @ts-expect-error an argument the command needs is missing
    await callHost('save_app_state');
    const info: DatabaseInfo = await callHost('save_app_state', { data: { company: 'A' } });
    await callHost('set_backup_directory', {});
    expect(info).toBeNull();
    expect(calls.map(([command]) => command)).toEqual(['unknown', 'open_storage_directory', 'save_app_state', 'save_app_state', 'set_backup_directory']);
  });

  it('offers the PDF save only where the host has one, and passes its options on', async () => {
    globalWithWindow.window = {};
    expect(hostPdfSaver()).toBeUndefined();
    const asked: unknown[] = [];
    const bridge: DovrikaHost = {
      invoke: async () => null,
      chooseFolder: async () => null,
      message: async () => 'OK',
    };
    globalWithWindow.window = { dovrikaHost: bridge };
    expect(hostPdfSaver()).toBeUndefined();
    bridge.savePdf = async function (this: DovrikaHost, options) {
      asked.push([this === bridge, options]);
      return '/home/ured/sati.pdf';
    };
    await expect(hostPdfSaver()!({ suggestedName: 'sati.pdf', landscape: true, marginMillimetres: 8 })).resolves.toBe('/home/ured/sati.pdf');
    expect(asked).toEqual([[true, { suggestedName: 'sati.pdf', landscape: true, marginMillimetres: 8 }]]);
  });

  it("answers the folder chosen in the host's dialog, and none without the host", async () => {
    globalWithWindow.window = {};
    await expect(chooseFolder('Odaberite mapu')).resolves.toBeNull();
    const titles: string[] = [];
    globalWithWindow.window = {
      dovrikaHost: {
        invoke: async () => null,
        chooseFolder: async ({ title }) => {
          titles.push(title);
          return titles.length === 1 ? '/home/ured/kopije' : null;
        },
        message: async () => 'OK',
      },
    };
    await expect(chooseFolder('Odaberite mapu')).resolves.toBe('/home/ured/kopije');
    await expect(chooseFolder('Odaberite mapu')).resolves.toBeNull();
    expect(titles).toEqual(['Odaberite mapu', 'Odaberite mapu']);
  });
});
