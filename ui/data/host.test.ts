import { afterEach, describe, expect, it } from 'vitest';
import { callHost, isHostPresent, type DovrikaHost } from './host';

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
});
