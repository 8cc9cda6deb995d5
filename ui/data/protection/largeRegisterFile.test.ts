// A register file as large as six or seven years of an office: written, then loaded back whole.
import { describe, expect, it } from 'vitest';
import { generateRegister } from '../../../bench/generator';
import type { AppState } from '../../domain';
import { IMPORT_TOO_LARGE, MOST_IMPORT_BYTES, exportBackup, importBackup, type ProtectionEnvironment } from './dataProtection';

function environment(document: AppState) {
  let current = document;
  let written = '';
  const alerts: string[] = [];
  const env = {
    getDocument: () => current,
    setDocument: (next: AppState) => void (current = next),
    today: () => '2025-12-01',
    now: () => new Date(Date.UTC(2025, 11, 1, 9)),
    confirm: async () => true,
    alert: (message: string) => void alerts.push(message),
    backupDocument: async () => true,
    refreshBackups: async () => undefined,
    releaseStoredRegister: () => undefined,
    onReplaced: () => undefined,
    saveFile: async (_name: string, text: string) => void (written = text),
  } as unknown as ProtectionEnvironment;
  return { env, alerts, written: () => written, current: () => current };
}

describe('a register file the program wrote', () => {
  it('loads back even when its download is larger than 43 MB', async () => {
    const register = generateRegister({ employees: 20, years: 7, targetBytes: 28_000_000, seed: 3 });
    const { env, alerts, written, current } = environment(register);
    await exportBackup(env);
    const text = written();
    const size = Buffer.byteLength(text);
    expect(size).toBeGreaterThan(43 * 1024 * 1024);
    await expect(importBackup(env, { name: 'velika.json', size, text: async () => text })).resolves.toBe(true);
    expect(alerts).toEqual([]);
    expect(current().employees.length).toBe(register.employees.length);
  });

  it('refuses a file too large to hold with a text that says so, without reading it', async () => {
    const { env, alerts } = environment(generateRegister({ employees: 1, years: 1 }));
    const huge = { name: 'golema.json', size: MOST_IMPORT_BYTES + 1, text: async () => { throw new Error('read'); } };
    await expect(importBackup(env, huge)).resolves.toBe(false);
    expect(alerts).toEqual([IMPORT_TOO_LARGE]);
  });
});
