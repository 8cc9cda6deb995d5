// The automatic backup check: one "automatska" backup a day, repeated while the external copy is missing.
import { dateOfMoment, today as localDay, type IsoDate } from '../domain';
import { AUTOMATIC_REASON, type RegisterStorage, type StorageInfoOutcome } from './types';

/**
 * Each repeat for a failing external copy takes one of the twelve internal places; past this
 * many automatic backups on one day, repeats would only push out older, different snapshots.
 */
export const MOST_AUTOMATIC_BACKUPS_A_DAY = 3;

type EnsureDailyBackup = (document: unknown, today?: IsoDate) => Promise<boolean>;

/** Whether the external backup folder has a good copy from today (or there is no folder to copy to). */
export function isExternalCopyCurrent(outcome: StorageInfoOutcome, day: IsoDate): boolean {
  if (outcome.kind === 'none') return true;
  if (outcome.kind === 'failed') return false;
  const { backupDirectory, lastExternalBackupAt, lastError } = outcome.info;
  if (!backupDirectory) return true;
  return !!lastExternalBackupAt && dateOfMoment(lastExternalBackupAt) === day && !lastError;
}

/**
 * The one daily check of a storage client. Checks run one at a time, whoever asks: two
 * overlapping ones would both find no backup today and both make one.
 */
export function createDailyBackupCheck(storage: () => RegisterStorage, now: () => Date = () => new Date()): EnsureDailyBackup {
  // The day on which a backup was made without being able to read the list.
  let unlistedAttemptDay: IsoDate | null = null;
  let chain: Promise<unknown> = Promise.resolve();

  const check = async (document: unknown, today?: IsoDate): Promise<boolean> => {
    const day = today ?? localDay(now());
    const target = storage();
    const listing = await target.readBackups();
    if (!listing.ok) {
      // An unreadable list says nothing about today; an attempt at every check would push
      // the real backups out one by one, so try once a day.
      if (unlistedAttemptDay === day) return false;
      unlistedAttemptDay = day;
      return target.backup(document, AUTOMATIC_REASON);
    }
    // Dates are compared in local time: a backup made just after local midnight is UTC-yesterday.
    const automaticToday = listing.entries.filter(
      (entry) => entry.reason === AUTOMATIC_REASON && dateOfMoment(entry.createdAt) === day,
    ).length;
    if (automaticToday === 0) return target.backup(document, AUTOMATIC_REASON);
    if (isExternalCopyCurrent(await target.storageInfo(), day)) return true;
    if (automaticToday >= MOST_AUTOMATIC_BACKUPS_A_DAY) return false;
    return target.backup(document, AUTOMATIC_REASON);
  };

  return (document, today) => {
    const result = chain.then(() => check(document, today));
    // A check that went wrong must not stop the later ones.
    chain = result.catch(() => undefined);
    return result;
  };
}
