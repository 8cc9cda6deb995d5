// The backups and the host's storage information as the settings show them, read again after a backup.
import type { StorageClient } from '../storageClient';
import type { BackupStorageInfo, BackupSummary } from '../types';

interface BackupListOptions {
  isStopped(): boolean;
  onBackupsChange?(backups: BackupSummary[]): void;
  onStorageInfoChange?(info: BackupStorageInfo): void;
}

export interface BackupList {
  backups(): BackupSummary[];
  storageInfo(): BackupStorageInfo | null;
  readBackups(): Promise<void>;
  readStorageInfo(): Promise<void>;
  /** Reads the backups and the storage information again. */
  refresh(): Promise<BackupSummary[]>;
}

export function createBackupList(client: StorageClient, options: BackupListOptions): BackupList {
  let backups: BackupSummary[] = [];
  let storageInfo: BackupStorageInfo | null = null;

  const readBackups = async (): Promise<void> => {
    backups = await client.listBackups();
    if (!options.isStopped()) options.onBackupsChange?.(backups);
  };

  const readStorageInfo = async (): Promise<void> => {
    const outcome = await client.current().storageInfo();
    // A failure leaves the previous information.
    if (outcome.kind !== 'info') return;
    storageInfo = outcome.info;
    if (!options.isStopped()) options.onStorageInfoChange?.(outcome.info);
  };

  return {
    backups: () => backups,
    storageInfo: () => storageInfo,
    readBackups,
    readStorageInfo,
    async refresh() {
      await readBackups();
      await readStorageInfo();
      return backups;
    },
  };
}
