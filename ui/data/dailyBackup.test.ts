// The daily backup check: one automatic backup a day, repeated while the external copy fails.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { MOST_AUTOMATIC_BACKUPS_A_DAY, createDailyBackupCheck, isExternalCopyCurrent } from './dailyBackup';
import { createMemoryStorage } from './testing/memoryStorage';
import type { BackupEntry, BackupStorageInfo } from './types';

// Local time one hour ahead of UTC in winter, so that local midnight is UTC-yesterday.
const savedTimeZone = process.env.TZ;
beforeAll(() => {
  process.env.TZ = 'Europe/Zagreb';
});
afterAll(() => {
  if (savedTimeZone === undefined) delete process.env.TZ;
  else process.env.TZ = savedTimeZone;
});

const NOW = '2025-01-15T10:00:00.000Z';
const entry = (reason: string, createdAt: string): BackupEntry => ({ id: `${reason}-${createdAt}`, createdAt, reason, data: {} });
const folder = (over: Partial<BackupStorageInfo>): BackupStorageInfo => ({
  databasePath: '/d/lumeta.sqlite3',
  backupDirectory: '/mnt/usb/kopije',
  lastExternalBackupAt: null,
  lastExternalBackupFile: null,
  lastError: null,
  ...over,
});

function setup(backups: BackupEntry[], info: BackupStorageInfo | null = null) {
  let time = Date.parse(NOW);
  const storage = createMemoryStorage({ now: () => new Date(time), info });
  storage.state.backups = backups;
  const ensureDailyBackup = createDailyBackupCheck(() => storage, () => new Date(time));
  return { storage, ensureDailyBackup, advance: (ms: number) => (time += ms) };
}

const automaticMade = (calls: string[]) => calls.filter((c) => c === 'backup:automatska').length;

describe('daily backup check', () => {
  it.each<[string, BackupEntry[], BackupStorageInfo | null, number]>([
    ['nothing stored yet', [], null, 1],
    ['an automatic backup today, no folder', [entry('automatska', '2025-01-15T06:00:00.000Z')], null, 0],
    ['one at 00:30 local time, which is UTC-yesterday', [entry('automatska', '2025-01-14T23:30:00.000Z')], null, 0],
    ['one at 23:30 local time yesterday', [entry('automatska', '2025-01-14T22:30:00.000Z')], null, 1],
    ['a host time with an offset, today', [entry('automatska', '2025-01-15T06:00:00.123+00:00')], null, 0],
    ['only a manual backup today', [entry('ručna', '2025-01-15T08:00:00.000Z')], null, 1],
    ['an automatic backup today and the external copy made today', [entry('automatska', '2025-01-15T06:00:00.000Z')], folder({ lastExternalBackupAt: '2025-01-15T06:00:00.000+00:00' }), 0],
    ['an automatic backup today but the external copy failing', [entry('automatska', '2025-01-15T06:00:00.000Z')], folder({ lastExternalBackupAt: '2025-01-15T06:00:00.000+00:00', lastError: 'No space left on device' }), 1],
    ['an automatic backup today, the external copy from yesterday', [entry('automatska', '2025-01-15T06:00:00.000Z')], folder({ lastExternalBackupAt: '2025-01-14T16:00:00.000+00:00' }), 1],
    ['an automatic backup today, a folder never copied to', [entry('automatska', '2025-01-15T06:00:00.000Z')], folder({}), 1],
  ])('with %s makes %i automatic backups', async (_, backups, info, expected) => {
    const { storage, ensureDailyBackup } = setup(backups, info);
    await expect(ensureDailyBackup({ company: 'A' })).resolves.toBe(true);
    expect(automaticMade(storage.state.calls)).toBe(expected);
  });

  it('makes no second backup on a second check the same day', async () => {
    const { storage, ensureDailyBackup, advance } = setup([]);
    await ensureDailyBackup({ company: 'A' });
    advance(15 * 60_000);
    await ensureDailyBackup({ company: 'B' });
    expect(automaticMade(storage.state.calls)).toBe(1);
    expect(storage.state.backups.map((b) => b.data)).toEqual([{ company: 'A' }]);
  });

  it('repeats the backup while the external copy fails, without pushing out the older backups', async () => {
    const older = Array.from({ length: 11 }, (_, i) => entry(i % 3 ? 'automatska' : 'ručna', `2025-01-${String(3 + i).padStart(2, '0')}T08:00:00.000Z`));
    const { storage, ensureDailyBackup, advance } = setup(older, folder({ lastExternalBackupAt: '2025-01-13T08:00:00.000+00:00' }));
    storage.state.failures.external = 'Permission denied';
    const answers: boolean[] = [];
    for (let check = 0; check < 16; check += 1) {
      answers.push(await ensureDailyBackup({ company: 'A' }));
      advance(15 * 60_000);
    }
    expect(automaticMade(storage.state.calls)).toBe(MOST_AUTOMATIC_BACKUPS_A_DAY);
    expect(answers.slice(0, MOST_AUTOMATIC_BACKUPS_A_DAY)).toEqual(Array(MOST_AUTOMATIC_BACKUPS_A_DAY).fill(true));
    expect(answers[MOST_AUTOMATIC_BACKUPS_A_DAY]).toBe(false);
    const kept = storage.state.backups.map((b) => b.createdAt);
    expect(kept.filter((t) => t.startsWith('2025-01-15'))).toHaveLength(MOST_AUTOMATIC_BACKUPS_A_DAY);
    expect(kept.filter((t) => !t.startsWith('2025-01-15'))).toHaveLength(12 - MOST_AUTOMATIC_BACKUPS_A_DAY);

    // The next day the check tries again.
    advance(24 * 3600_000);
    await ensureDailyBackup({ company: 'A' });
    expect(automaticMade(storage.state.calls)).toBe(MOST_AUTOMATIC_BACKUPS_A_DAY + 1);
  });

  it('tries once a day, not at every check, while the backup list cannot be read', async () => {
    const { storage, ensureDailyBackup, advance } = setup([entry('ručna', '2025-01-10T08:00:00.000Z')]);
    storage.state.failures.list = 'Unexpected token } in JSON at position 12';
    await expect(ensureDailyBackup({ company: 'A' })).resolves.toBe(true);
    for (let check = 0; check < 8; check += 1) {
      advance(15 * 60_000);
      await expect(ensureDailyBackup({ company: 'A' })).resolves.toBe(false);
    }
    expect(automaticMade(storage.state.calls)).toBe(1);
    advance(24 * 3600_000);
    await ensureDailyBackup({ company: 'A' });
    expect(automaticMade(storage.state.calls)).toBe(2);
  });

  it('answers no when the backup it needs cannot be stored', async () => {
    const { storage, ensureDailyBackup } = setup([]);
    storage.state.failures.backup = 'database is locked';
    await expect(ensureDailyBackup({ company: 'A' })).resolves.toBe(false);
  });

  it.each<[string, Parameters<typeof isExternalCopyCurrent>[0], boolean]>([
    ['no host', { kind: 'none' }, true],
    ['information that could not be read', { kind: 'failed', failure: 'x' }, false],
    ['no folder set', { kind: 'info', info: folder({ backupDirectory: null }) }, true],
    ['a copy today at 00:10 local time', { kind: 'info', info: folder({ lastExternalBackupAt: '2025-01-14T23:10:00.000+00:00' }) }, true],
  ])('counts the external copy as current with %s: %s', (_, outcome, current) => {
    expect(isExternalCopyCurrent(outcome, '2025-01-15')).toBe(current);
  });
});
