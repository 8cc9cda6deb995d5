// The top bar's warning while copies to the office's backup folder fail: Settings alone is seen too late.
import type { BackupStorageInfo } from '../data';

/** The warning to show, or nothing while the copies succeed or no folder is chosen. */
export function externalCopyWarning(info: BackupStorageInfo | null | undefined): string | null {
  if (!info?.backupDirectory || !info.lastError) return null;
  return `Kopija u mapu sigurnosnih kopija nije napravljena: ${info.lastError}`;
}
