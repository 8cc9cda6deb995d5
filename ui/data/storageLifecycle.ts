// The storage behaviour of the running page, driven by the shell: load at start, save on every
// change, the saved indicator, the reference date and the automatic backup checks.
import { NewerFormatError, dropPlaceholderCompanies, newRegister, readStoredDocument, today as localDay, wrapCompanies, type AppState, type IsoDate } from '../domain';
import { createAutosave, type SaveStatus } from './autosave';
import { createLocalCopy, type LocalCopy } from './localCopy';
import { pageStorage, type StorageClient } from './storageClient';
import { HELD_FOR_UNREADABLE_REASON, storedRegisterUnreadableMessage, unsavedChangesKeptMessage } from './storageMessages';
import { failureText, MANUAL_REASON, type BackupReading, type BackupSummary, type BackupStorageInfo } from './types';


const REFERENCE_DATE_INTERVAL_MS = 60_000;
export const BACKUP_CHECK_INTERVAL_MS = 900 * 1000;
const SAVED_EMPHASIS_MS = 900;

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
  backupDocument(document: AppState, reason: string): Promise<boolean>;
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

function isRegisterShaped(value: unknown): boolean {
  if (typeof value === 'string') {
    try {
      return isRegisterShaped(JSON.parse(value));
    } catch {
      return false;
    }
  }
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** Drops untouched placeholder companies once after loading, keeping the active one when it survives. */
function withoutPlaceholders(register: AppState, day: IsoDate): AppState {
  const companies = register.companies ?? [];
  const remaining = dropPlaceholderCompanies(companies);
  if (remaining.length === companies.length) return register;
  const activeId = register.activeCompanyId ?? remaining[0]?.id;
  return wrapCompanies(remaining, activeId, day);
}


/** Whether held changes were kept after the stored register was last written (or that cannot be told). */
function isNewerThanStored(keptAt: string | null, storedAt: string | null): boolean {
  if (keptAt === null || storedAt === null) return true;
  const kept = Date.parse(keptAt);
  const stored = Date.parse(storedAt);
  return Number.isNaN(kept) || Number.isNaN(stored) || kept > stored;
}

export function createStorageLifecycle(options: StorageLifecycleOptions): StorageLifecycle {
  const now = options.now ?? (() => new Date());
  const client = options.client ?? pageStorage;
  const localCopy = options.localCopy ?? createLocalCopy();

  let referenceDate = localDay(now());
  let loaded = false;
  let stopped = false;
  let held = false;
  let changes = 0;
  let lastCheckDay: IsoDate | null = null;
  let backups: BackupSummary[] = [];
  let storageInfo: BackupStorageInfo | null = null;
  let checks: Promise<void> = Promise.resolve();

  let referenceTimer: ReturnType<typeof setInterval> | undefined;
  let backupTimer: ReturnType<typeof setInterval> | undefined;
  let emphasisTimer: ReturnType<typeof setTimeout> | undefined;

  const autosave = createAutosave({
    storage: () => client.current(),
    held: client.held,
    localCopy,
    now,
    onStatus(status) {
      if (stopped) return;
      options.onSaveStatus(status);
      if (status.kind !== 'saved') return;
      clearTimeout(emphasisTimer);
      options.onSavedEmphasis?.(true);
      emphasisTimer = setTimeout(() => options.onSavedEmphasis?.(false), SAVED_EMPHASIS_MS);
    },
  });

  const setBackups = (list: BackupSummary[]): void => {
    backups = list;
    if (!stopped) options.onBackupsChange?.(list);
  };

  const readStorageInfo = async (): Promise<void> => {
    const outcome = await client.current().storageInfo();
    // A failure leaves the previous information.
    if (outcome.kind !== 'info') return;
    storageInfo = outcome.info;
    if (!stopped) options.onStorageInfoChange?.(outcome.info);
  };

  const refreshBackups = async (): Promise<BackupSummary[]> => {
    setBackups(await client.listBackups());
    await readStorageInfo();
    return backups;
  };

  /** The changes of a held session: from the web view's database, or the key-value copy. */
  const readUnsavedChanges = async (): Promise<unknown> => {
    const kept = await client.held.read();
    if (isRegisterShaped(kept) && typeof kept === 'object') return kept;
    return parseCopy(localCopy.read());
  };

  /**
   * Changes that never reached the host (an unreadable register, failed saves) would be
   * overwritten by the first save: when they are newer than the stored register, keep them as
   * a backup first and tell the office.
   */
  const keepUnsavedChanges = async (): Promise<void> => {
    const mark = await client.held.mark();
    // A lifecycle stopped while starting (a remounted shell) leaves this to the one that follows.
    if (mark === null || stopped) return;
    if (!isNewerThanStored(mark.keptAt, await client.current().storedAt())) {
      // A later save stored the register after them, and with them.
      await client.held.clear();
      return;
    }
    const changed = await readUnsavedChanges();
    if (changed === undefined) {
      await client.held.clear();
    } else if (await client.backupDocument(changed, MANUAL_REASON)) {
      await client.held.clear();
      if (!stopped) options.alert(unsavedChangesKeptMessage(mark.since));
    } else {
      // Tried again at the next start; until then the key-value copy keeps them too.
      autosave.freezeCopy();
    }
  };

  const runBackupCheck = (document: AppState): Promise<void> => {
    // The refresh follows its own check; the checks themselves run one at a time in the client.
    checks = checks
      .then(async () => {
        if (stopped || held) return;
        await client.ensureDailyBackup(document, localDay(now()));
        await refreshBackups();
      })
      // A check that went wrong must not stop the later ones.
      .catch(() => undefined);
    return checks;
  };

  const dailyCheck = (document: AppState): void => {
    // An unreadable stored register must not be pushed out of the backups by the fallback register.
    if (!loaded || held || stopped || lastCheckDay === referenceDate) return;
    lastCheckDay = referenceDate;
    void runBackupCheck(document);
  };

  const tickReferenceDate = (): void => {
    const day = localDay(now());
    if (day === referenceDate) return;
    referenceDate = day;
    options.onReferenceDateChange(day);
    dailyCheck(options.getDocument());
  };

  return {
    async start() {
      referenceDate = localDay(now());
      options.onReferenceDateChange(referenceDate);
      // Marks for the start benchmark, which reads where the time goes.
      performance.mark('dovrika:load-asked');
      const outcome = await client.loadStoredDocument();
      performance.mark('dovrika:load-answered');
      await readStorageInfo();

      let register: AppState | undefined;
      let failure: string | undefined = outcome.kind === 'failed' ? outcome.failure : undefined;
      if (outcome.kind === 'document' && !isRegisterShaped(outcome.document)) {
        // Read as a register it would become an empty one and be saved over what is stored.
        failure = 'spremljeni zapis nije registar.';
      } else if (outcome.kind === 'document') {
        try {
          register = readStoredDocument(outcome.document, referenceDate);
          performance.mark('dovrika:register-read');
        } catch (error) {
          // A stored text the page cannot read is kept like one the host cannot read.
          failure = failureText(error);
        }
      }
      let fromCopy = false;
      if (register) {
        await keepUnsavedChanges();
      } else {
        const since = failure !== undefined ? await client.held.since() : null;
        // Going on from a held session: its changes, which a large register has only in the database.
        const copy = since !== null ? await readUnsavedChanges() : parseCopy(localCopy.read());
        if (copy !== undefined) {
          try {
            register = readStoredDocument(copy, referenceDate);
            fromCopy = true;
          } catch (error) {
            register = undefined;
            // A newer program's copy must not be overwritten by the empty register either.
            if (error instanceof NewerFormatError) failure ??= error.message;
          }
        }
        if (failure !== undefined) autosave.hold(HELD_FOR_UNREADABLE_REASON, since);
      }
      const first = register ?? newRegister(referenceDate);
      if (failure !== undefined) {
        held = true;
        if (!stopped) options.alert(storedRegisterUnreadableMessage(failure, fromCopy));
      }
      setBackups(await client.listBackups());

      const document = withoutPlaceholders(first, referenceDate);
      performance.mark('dovrika:start-done');
      loaded = true;
      clearInterval(referenceTimer);
      referenceTimer = setInterval(tickReferenceDate, REFERENCE_DATE_INTERVAL_MS);
      return document;
    },

    documentChanged(document) {
      if (stopped) return;
      // The register of the start is no change of the office's.
      autosave.changed(document, changes > 0);
      changes += 1;
      dailyCheck(document);
      if (loaded) {
        clearInterval(backupTimer);
        backupTimer = setInterval(() => void runBackupCheck(options.getDocument()), BACKUP_CHECK_INTERVAL_MS);
      }
    },

    settle: () => autosave.settle(),
    getSaveStatus: () => autosave.status(),

    stop() {
      stopped = true;
      autosave.stop();
      clearInterval(referenceTimer);
      clearInterval(backupTimer);
      clearTimeout(emphasisTimer);
    },

    getReferenceDate: () => referenceDate,
    getBackups: () => backups,
    getStorageInfo: () => storageInfo,
    refreshBackups,
    readBackup: (id) => client.readBackup(id),
    backupDocument: (document, reason) => client.backupDocument(document, reason),
    isStoredRegisterHeld: () => held,

    releaseStoredRegister() {
      if (!held || stopped) return;
      held = false;
      autosave.release();
      dailyCheck(options.getDocument());
    },
  };
}
