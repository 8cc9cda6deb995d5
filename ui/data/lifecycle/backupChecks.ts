// The automatic backup checks: on each new reference day and fifteen minutes after the last
// change, one at a time, and none while they must not run.
import { today as localDay, type AppState, type IsoDate } from '../../domain';
import type { StorageClient } from '../storageClient';

export const BACKUP_CHECK_INTERVAL_MS = 900 * 1000;

interface BackupChecksOptions {
  client: StorageClient;
  now: () => Date;
  /** Not loaded yet, stopped, or an unreadable stored register that the fallback must not push out of the backups. */
  paused(): boolean;
  getDocument(): AppState;
  /** After each check: the backup list follows. */
  refreshBackups(): Promise<unknown>;
}

export interface BackupChecks {
  /** The check of the day, once a reference day. */
  daily(document: AppState, day: IsoDate): void;
  /** A change: the repeat check waits fifteen minutes from now. */
  changed(): void;
  stop(): void;
}

export function createBackupChecks(options: BackupChecksOptions): BackupChecks {
  const { client, now } = options;
  let lastCheckDay: IsoDate | null = null;
  let checks: Promise<void> = Promise.resolve();
  let repeatTimer: ReturnType<typeof setInterval> | undefined;

  const run = (document: AppState): void => {
    // The refresh follows its own check; the checks themselves run one at a time in the client.
    checks = checks
      .then(async () => {
        if (options.paused()) return;
        await client.ensureDailyBackup(document, localDay(now()));
        await options.refreshBackups();
      })
      // A check that went wrong must not stop the later ones.
      .catch(() => undefined);
  };

  return {
    daily(document, day) {
      if (options.paused() || lastCheckDay === day) return;
      lastCheckDay = day;
      run(document);
    },
    changed() {
      clearInterval(repeatTimer);
      repeatTimer = setInterval(() => run(options.getDocument()), BACKUP_CHECK_INTERVAL_MS);
    },
    stop() {
      clearInterval(repeatTimer);
    },
  };
}
