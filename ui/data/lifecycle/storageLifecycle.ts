// The storage behaviour of the running page, driven by the shell: load at start, save on every
// change, the saved indicator, the reference date and the automatic backup checks.
import { NewerFormatError, newRegister, type AppState, type IsoDate } from '../../domain';
import { createLocalCopy, type LocalCopy } from '../browser/localCopy';
import { createUnstoredCopyMark, onPageLeaving, type UnstoredCopyMark } from '../browser/unstoredCopy';
import { createAutosave } from '../save/autosave';
import type { SaveStatus } from '../save/saveStatus';
import { pageStorage, type StorageClient } from '../storageClient';
import type { BackupReading, BackupStorageInfo, BackupSummary } from '../types';
import { createBackupChecks } from './backupChecks';
import { createBackupList } from './backupList';
import { createReferenceDate } from './referenceDate';
import { createSavedEmphasis } from './savedEmphasis';
import { isRegisterShaped, readAhead, readLoaded, withoutPlaceholders } from './startRegister';
import { HELD_FOR_UNREADABLE_REASON, storedRegisterUnreadableMessage } from './storageMessages';
import { createUnsavedChanges } from './unsavedChanges';

export interface StorageLifecycle {
  /** Start sequence: language is set by the caller; loads (host → key-value copy → new register), returns the document to put into the store. */
  start(): Promise<AppState>;
  /** Called by the shell after every register change (and once after start): saves, mirrors, updates the saved indicator. */
  documentChanged(document: AppState): void;
  /** Resolves once no save is under way (a failed one tried once more); before the window closes. */
  settle(): Promise<SaveStatus>;
  getSaveStatus(): SaveStatus;
  /** Timers off, and no more saves. */
  stop(): void;
  getReferenceDate(): IsoDate;
  getBackups(): BackupSummary[];
  getStorageInfo(): BackupStorageInfo | null;
  /** Reads the backup list and, with the host, the storage information again (after a backup the user made). */
  refreshBackups(): Promise<BackupSummary[]>;
  /** One backup with its document, to restore it. */
  readBackup(id: string): Promise<BackupReading>;
  /** A backup the office asked for, or a protective one before a change that replaces much. */
  backupDocument(document: AppState, reason: string, label?: string): Promise<boolean>;
  /** Whether the register stored at the host could not be read at start and is being kept from being overwritten. */
  isStoredRegisterHeld(): boolean;
  /**
   * Lets the current register replace the stored one that could not be read. For operations that
   * replace the register on the office's explicit, confirmed choice after their protective backup
   * (restore, loading a file, reset). Saves the current register at once.
   */
  releaseStoredRegister(): void;
}

export interface StorageLifecycleOptions {
  getDocument(): AppState;
  /** Whether the latest register is stored: saved (with the time the storage confirmed it), under way, or not saved and why. */
  onSaveStatus(status: SaveStatus): void;
  /** The 60-second reference date, told when it changes (and once at start). */
  onReferenceDateChange(today: IsoDate): void;
  alert(message: string): void;
  now?: () => Date;
  /** The saved indicator's emphasis: on with the saved time, off 900 ms later. */
  onSavedEmphasis?(emphasised: boolean): void;
  onBackupsChange?(backups: BackupSummary[]): void;
  onStorageInfoChange?(info: BackupStorageInfo): void;
  client?: StorageClient;
  localCopy?: LocalCopy;
  unstoredCopy?: UnstoredCopyMark;
}

export function createStorageLifecycle(options: StorageLifecycleOptions): StorageLifecycle {
  const now = options.now ?? (() => new Date());
  const client = options.client ?? pageStorage;
  const localCopy = options.localCopy ?? createLocalCopy();
  const unstoredCopy = options.unstoredCopy ?? createUnstoredCopyMark();
  let stopListening = (): void => undefined;
  let going = false;

  let loaded = false;
  let stopped = false;
  let held = false;
  let changes = 0;

  const emphasis = createSavedEmphasis(options.onSavedEmphasis);
  const autosave = createAutosave({
    storage: () => client.current(),
    held: client.held,
    localCopy,
    now,
    onStatus(status) {
      if (stopped) return;
      options.onSaveStatus(status);
      if (status.kind !== 'saved') return;
      // The database has the latest register: the copy is no longer ahead of it.
      if (client.current().kind === 'browser') unstoredCopy.clear();
      emphasis.saved();
    },
  });
  const list = createBackupList(client, {
    isStopped: () => stopped,
    onBackupsChange: options.onBackupsChange,
    onStorageInfoChange: options.onStorageInfoChange,
  });
  const checks = createBackupChecks({
    client,
    now,
    paused: () => !loaded || held || stopped,
    getDocument: options.getDocument,
    refreshBackups: list.refresh,
  });
  const referenceDate = createReferenceDate(now, (day) => {
    options.onReferenceDateChange(day);
    checks.daily(options.getDocument(), day);
  });
  const unsaved = createUnsavedChanges(client, localCopy);

  const inBrowser = (): boolean => client.current().kind === 'browser';

  /** Without the host, a change the database has not stored yet survives a reload in the copy. */
  const markCopyAhead = (): void => {
    if (!inBrowser()) return;
    if (autosave.leaving() && unstoredCopy.since() === null) unstoredCopy.set(now().toISOString());
  };

  /** The key-value copy's register, when the page left before the database stored it. */
  const copyAhead = (day: IsoDate): AppState | undefined => {
    if (!inBrowser() || unstoredCopy.since() === null) return undefined;
    return readAhead(localCopy.read(), day);
  };

  /** The register of the start, and whether the stored one must be kept from being overwritten. */
  const firstRegister = async (day: IsoDate): Promise<AppState> => {
    // Marks for the start benchmark, which reads where the time goes.
    performance.mark('dovrika:load-asked');
    const outcome = await client.loadStoredDocument();
    performance.mark('dovrika:load-answered');
    await list.readStorageInfo();
    let loaded = readLoaded(outcome, day);
    // A stored record that is no register is held all the same; otherwise the copy ahead of the
    // database is the newer register, stored by the first save like any register of the start.
    const unshaped = outcome.kind === 'document' && !isRegisterShaped(outcome.document);
    const ahead = outcome.kind === 'failed' || unshaped ? undefined : copyAhead(day);
    if (ahead) loaded = { register: ahead };
    const { register } = loaded;
    let { failure } = loaded;
    if (register) {
      await unsaved.keep({ isStopped: () => stopped, alert: options.alert, freezeCopy: () => autosave.freezeCopy() });
      return register;
    }
    const since = failure !== undefined ? await client.held.since() : null;
    let fallback: AppState | undefined;
    try {
      fallback = await unsaved.fallback(since, day);
    } catch (error) {
      if (!(error instanceof NewerFormatError)) throw error;
      failure ??= error.message;
    }
    if (failure !== undefined) {
      autosave.hold(HELD_FOR_UNREADABLE_REASON, since);
      held = true;
      if (!stopped) options.alert(storedRegisterUnreadableMessage(failure, fallback !== undefined));
    }
    return fallback ?? newRegister(day);
  };

  return {
    async start() {
      const day = referenceDate.reset();
      options.onReferenceDateChange(day);
      const first = await firstRegister(day);
      await list.readBackups();
      const document = withoutPlaceholders(first, day);
      performance.mark('dovrika:start-done');
      loaded = true;
      stopListening();
      // A lifecycle stopped while starting listens no more.
      if (!stopped)
        stopListening = onPageLeaving(
          () => {
            going = true;
            markCopyAhead();
          },
          () => {
            going = false;
            autosave.back();
          },
        );
      referenceDate.watch();
      return document;
    },

    documentChanged(document) {
      if (stopped) return;
      // The register of the start is no change of the office's.
      autosave.changed(document, changes > 0);
      changes += 1;
      // A change handed over while the page leaves (the save queue's last one).
      if (going) markCopyAhead();
      checks.daily(document, referenceDate.current());
      if (loaded) checks.changed();
    },

    settle: () => autosave.settle(),
    getSaveStatus: () => autosave.status(),

    stop() {
      stopped = true;
      stopListening();
      autosave.stop();
      referenceDate.stop();
      checks.stop();
      emphasis.stop();
    },

    getReferenceDate: () => referenceDate.current(),
    getBackups: () => list.backups(),
    getStorageInfo: () => list.storageInfo(),
    refreshBackups: () => list.refresh(),
    readBackup: (id) => client.readBackup(id),
    backupDocument: (document, reason, label) => client.backupDocument(document, reason, label),
    isStoredRegisterHeld: () => held,

    releaseStoredRegister() {
      if (!held || stopped) return;
      held = false;
      autosave.release();
      checks.daily(options.getDocument(), referenceDate.current());
    },
  };
}
