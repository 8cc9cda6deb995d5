// The data-protection operations over a scripted environment: questions, backups, alerts and the register replaced.
import { describe, expect, it } from 'vitest';
import { NEWER_FORMAT_MESSAGE, newRegister, type AppState } from '../../domain';
import { company, documentOf } from '../../domain/testing/fixtures';
import type { BackupEntry, BackupStorageInfo } from '../types';
import { IMPORT_REFUSED, MANUAL_BACKUP_FAILED, createBackup, externalCopyNote, importBackup, readRegisterFile, registerFileName, reset, restoreBackup, type ProtectionEnvironment } from './dataProtection';

const TODAY = '2025-12-01';

function environment(options: { confirm?: boolean; backup?: boolean; backups?: BackupEntry[] } = {}) {
  let document: AppState = documentOf({ id: 'alfa', data: company({ company: 'Alfa', year: 2025 }) });
  const log: string[] = [];
  const labels: Array<string | undefined> = [];
  const env: ProtectionEnvironment = {
    getDocument: () => document,
    setDocument: (next) => {
      document = next;
      log.push('set');
    },
    today: () => TODAY,
    now: () => new Date(Date.UTC(2025, 11, 1, 9)),
    confirm: async (message) => {
      log.push(`confirm:${message}`);
      return options.confirm ?? true;
    },
    alert: (message) => void log.push(`alert:${message}`),
    hostPresent: () => false,
    callHost: (async () => null) as never,
    chooseFolder: async () => null,
    backupDocument: async (_document, _reason, label) => {
      log.push('backup');
      labels.push(label);
      return options.backup ?? true;
    },
    readBackup: async (id) => {
      const entry = (options.backups ?? []).find((b) => b.id === id);
      return entry ? { ok: true, entry } : { ok: false, failure: 'Sigurnosna kopija nije pronađena.' };
    },
    refreshBackups: async () => void log.push('refresh'),
    onStorageInfo: () => undefined,
    releaseStoredRegister: () => void log.push('release'),
    clearLocalDocument: async () => void log.push('clear'),
    removeLocalCopy: () => void log.push('remove-copy'),
    saveFile: async () => undefined,
    onReplaced: () => void log.push('replaced'),
  };
  return { env, log, labels, document: () => document };
}

const file = (text: string, name = 'kopija.json', size = text.length) => ({ name, size, text: async () => text });
const validRegister = JSON.stringify({ company: 'Beta', year: 2025, holidays: [], employees: [{ id: 'e', name: 'ANA', leaves: [] }] });

describe('loading a register file', () => {
  it.each([
    ['not JSON', 'ovo nije json'],
    ["another program's JSON", JSON.stringify({ name: 'package', version: '1.0.0' })],
    ['a register without its holidays', JSON.stringify({ company: 'Beta', year: 2025, employees: [] })],
    ['an employee without leaves', JSON.stringify({ company: 'Beta', year: 2025, holidays: [], employees: [{ id: 'e', name: 'ANA' }] })],
  ])('refuses %s with the one alert, before any question or backup', async (_case, text) => {
    const { env, log, document } = environment();
    const before = document();
    await expect(importBackup(env, file(text))).resolves.toBe(false);
    expect(log).toEqual([`alert:${IMPORT_REFUSED}`]);
    expect(document()).toBe(before);
  });

  it('refuses a file of a newer program version with a text that says so, before any question', async () => {
    const { env, log, document } = environment();
    const before = document();
    const newer = { ...JSON.parse(validRegister), multiCompanyVersion: 2, activeCompanyId: 'a', companies: [{ id: 'a', data: {} }, { id: 'b', data: {} }] };
    await expect(importBackup(env, file(JSON.stringify(newer)))).resolves.toBe(false);
    expect(log).toEqual([`alert:${NEWER_FORMAT_MESSAGE}`]);
    expect(document()).toBe(before);
  });

  it('reads half an emoji in a loaded file as U+FFFD, which every later save can write', () => {
    const text = validRegister.replace('"ANA"', '"ANA \\ud83d"').replace('"Beta"', '"Beta \\udc00 \\ud83d\\ude00"');
    expect(readRegisterFile(text)).toMatchObject({ company: 'Beta \ufffd \ud83d\ude00', employees: [{ name: 'ANA \ufffd' }] });
  });

  it('says before the question what of a damaged file could not be read', async () => {
    const { env, log } = environment();
    const staff = Array.from({ length: 12 }, (_, i) => ({ id: `e-${i}`, name: `R ${i}`, leaves: [], employmentStart: i === 0 ? '2026-02-30' : '2020-01-01' }));
    const damaged = { company: 'Beta', year: 2025, holidays: [], employees: staff, multiCompanyVersion: 1, companies: [{ id: 'x', data: { company: 'Prazno', holidays: [], employees: [] } }, 'smeće'] };
    await importBackup(env, file(JSON.stringify(damaged)));
    expect(log[0]).toBe(
      'confirm:U datoteci nije sve moguće pročitati:\n' +
        '• Poduzeća u datoteci koja nije moguće pročitati: 1.\n' +
        '• Zaposlenika na vrhu datoteke: 12; u učitanom registru: 0.\n' +
        '• Neispravni datumi, koje nije moguće pročitati: 2026-02-30.\n\n' +
        'Učitati podatke iz odabrane sigurnosne kopije? Trenutačni podaci bit će zamijenjeni.',
    );
  });

  it('reads a register saved with a byte-order mark', () => {
    expect(readRegisterFile(`\ufeff${validRegister}`)).toMatchObject({ company: 'Beta' });
  });

  it('asks, makes the protective backup, replaces the register with its audit entry and releases the stored one', async () => {
    const { env, log, document } = environment();
    await expect(importBackup(env, file(validRegister))).resolves.toBe(true);
    expect(log).toEqual([
      'confirm:Učitati podatke iz odabrane sigurnosne kopije? Trenutačni podaci bit će zamijenjeni.',
      'backup',
      'set',
      'replaced',
      'release',
      'refresh',
    ]);
    expect(document().company).toBe('Beta');
    expect(document().auditLog[0]).toMatchObject({ action: 'Vraćena sigurnosna kopija', detail: 'kopija.json' });
    expect(document().companies[0].data.auditLog[0].action).toBe('Vraćena sigurnosna kopija');
  });

  it('stops with its alert when the protective backup fails, and when the question is declined', async () => {
    const failing = environment({ backup: false });
    await expect(importBackup(failing.env, file(validRegister))).resolves.toBe(false);
    expect(failing.log.at(-1)).toBe('alert:Trenutačno stanje nije bilo moguće zaštitno spremiti. Uvoz je prekinut.');
    expect(failing.document().company).toBe('Alfa');
    const declined = environment({ confirm: false });
    await importBackup(declined.env, file(validRegister));
    expect(declined.log.filter((l) => l === 'backup')).toEqual([]);
  });
});

describe('making a backup now', () => {
  it('says so when the backup could not be made, and records nothing', async () => {
    const { env, log } = environment({ backup: false });
    await expect(createBackup(env)).resolves.toBe(false);
    expect(log).toEqual(['backup', 'refresh', `alert:${MANUAL_BACKUP_FAILED}`]);
  });
});

describe('restoring a backup and resetting', () => {
  const backup: BackupEntry = {
    id: 'ručna-2025-11-30T08:00:00.000+00:00',
    createdAt: '2025-11-30T08:00:00.000+00:00',
    reason: 'ručna',
    data: newRegister('2025-11-30'),
  };

  it('restores a backup read by its id after the protective backup', async () => {
    const { env, log, document } = environment({ backups: [backup] });
    await expect(restoreBackup(env, backup)).resolves.toBe(true);
    expect(log.slice(1)).toEqual(['backup', 'set', 'replaced', 'release', 'refresh']);
    expect(document().auditLog[0].action).toBe('Vraćena lokalna sigurnosna kopija');
  });

  it('spends no backup on a copy that cannot be read', async () => {
    const { env, log } = environment({ backups: [] });
    await expect(restoreBackup(env, backup)).resolves.toBe(false);
    expect(log).not.toContain('backup');
    expect(log.at(-1)).toBe('alert:Kopiju nije moguće vratiti: Sigurnosna kopija nije pronađena.');
  });

  it('says what each protective backup protects, beside its reason', async () => {
    const { env, labels } = environment({ backups: [backup] });
    await restoreBackup(env, backup);
    await importBackup(env, file(validRegister));
    await reset(env);
    expect(labels).toEqual(['prije vraćanja kopije', 'prije učitavanja datoteke', 'prije brisanja']);
  });

  it('resets to an empty register only after its backup', async () => {
    const ok = environment();
    await reset(ok.env);
    expect(ok.log.slice(1)).toEqual(['backup', 'remove-copy', 'clear', 'set', 'replaced', 'release', 'refresh']);
    expect(ok.document().employees).toEqual([]);
    const failing = environment({ backup: false });
    await reset(failing.env);
    expect(failing.log).not.toContain('set');
    expect(failing.document().company).toBe('Alfa');
  });
});

describe('what the panel shows', () => {
  it('names the downloaded file by business year and reference date', () => {
    expect(registerFileName(environment().document(), TODAY)).toBe('ORVENTA_Dovrika_backup_2025_2025-12-01.json');
  });

  it('shows a failing external copy before the last one that succeeded', () => {
    const info: BackupStorageInfo = {
      databasePath: '/d/lumeta.sqlite3',
      backupDirectory: '/mnt/usb',
      lastExternalBackupAt: '2025-11-30T08:00:00.000+00:00',
      lastExternalBackupFile: '/mnt/usb/ORVENTA_Dovrika_backup_x.json',
      lastError: 'No such file or directory',
    };
    expect(externalCopyNote(info)).toBe('No such file or directory');
    expect(externalCopyNote({ ...info, lastError: null })).toBe('/mnt/usb/ORVENTA_Dovrika_backup_x.json');
    expect(externalCopyNote(null)).toBe('Automatska kopija izrađuje se jednom dnevno.');
  });
});
