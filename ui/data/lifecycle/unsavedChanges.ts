// Changes of an earlier session that never reached the host (an unreadable register, failed
// saves): the register to go on from, and a backup of them before the first save overwrites them.
import { NewerFormatError, readStoredDocument, type AppState, type IsoDate } from '../../domain';
import type { LocalCopy } from '../browser/localCopy';
import type { StorageClient } from '../storageClient';
import { MANUAL_REASON } from '../types';
import { isRegisterShaped } from './startRegister';
import { unsavedChangesKeptMessage } from './storageMessages';

interface KeepOptions {
  isStopped(): boolean;
  alert(message: string): void;
  /** The key-value copy must keep them until the next start. */
  freezeCopy(): void;
}

export interface UnsavedChanges {
  /** The register to go on from when the stored one is missing or unreadable; `since` marks a held session. */
  fallback(since: string | null, day: IsoDate): Promise<AppState | undefined>;
  /** Keeps changes newer than the stored register as a manual backup and tells the office. */
  keep(options: KeepOptions): Promise<void>;
}

function parseCopy(text: string | null): unknown {
  if (text === null) return undefined;
  try {
    const value: unknown = JSON.parse(text);
    return typeof value === 'object' && value !== null ? value : undefined;
  } catch {
    return undefined;
  }
}

/** Whether held changes were kept after the stored register was last written (or that cannot be told). */
function isNewerThanStored(keptAt: string | null, storedAt: string | null): boolean {
  if (keptAt === null || storedAt === null) return true;
  const kept = Date.parse(keptAt);
  const stored = Date.parse(storedAt);
  return Number.isNaN(kept) || Number.isNaN(stored) || kept > stored;
}

export function createUnsavedChanges(client: StorageClient, localCopy: LocalCopy): UnsavedChanges {
  /** The changes of a held session: from the web view's database, or the key-value copy. */
  const read = async (): Promise<unknown> => {
    const kept = await client.held.read();
    if (isRegisterShaped(kept) && typeof kept === 'object') return kept;
    return parseCopy(localCopy.read());
  };

  return {
    async fallback(since, day) {
      // Going on from a held session: its changes, which a large register has only in the database.
      const copy = since !== null ? await read() : parseCopy(localCopy.read());
      if (copy === undefined) return undefined;
      try {
        return readStoredDocument(copy, day);
      } catch (error) {
        // A newer program's copy must be held like an unreadable stored register, not replaced.
        if (error instanceof NewerFormatError) throw error;
        return undefined;
      }
    },

    // The first save would overwrite them: when they are newer than the stored register, they
    // are kept as a backup first.
    async keep({ isStopped, alert, freezeCopy }) {
      const mark = await client.held.mark();
      // A lifecycle stopped while starting (a remounted shell) leaves this to the one that follows.
      if (mark === null || isStopped()) return;
      if (!isNewerThanStored(mark.keptAt, await client.current().storedAt())) {
        // A later save stored the register after them, and with them.
        await client.held.clear();
        return;
      }
      const changed = await read();
      if (changed === undefined) {
        await client.held.clear();
      } else if (await client.backupDocument(changed, MANUAL_REASON)) {
        await client.held.clear();
        if (!isStopped()) alert(unsavedChangesKeptMessage(mark.since));
      } else {
        // Tried again at the next start; until then the key-value copy keeps them too.
        freezeCopy();
      }
    },
  };
}
