// The storage behaviour of the running page, driven by the shell: load at start, save on every
// change, the saved indicator, the reference date and the automatic backup checks.
import {
  dropPlaceholderCompanies,
  newRegister,
  readStoredDocument,
  formatDateTime,
  today as localDay,
  wrapCompanies,
  type AppState,
  type IsoDate,
} from '../domain';
import { getInterfaceLanguage } from '../i18n';
import { createDailyBackupCheck } from './dailyBackup';
import { createLocalCopy, type LocalCopy } from './localCopy';
import { pageStorage, type StorageClient } from './storageClient';
import { failureText, MANUAL_REASON, type BackupEntry, type BackupStorageInfo } from './types';

export const REFERENCE_DATE_INTERVAL_MS = 60_000;
export const BACKUP_CHECK_INTERVAL_MS = 900 * 1000;
export const SAVED_EMPHASIS_MS = 900;

export interface StorageLifecycle {
  /** Start sequence: language is set by the caller; loads (host → key-value copy → new register), returns the document to put into the store. */
  start(): Promise<AppState>;
  /** Called by the shell after every register change (and once after start): saves, mirrors, updates the saved indicator. */
  documentChanged(document: AppState): void;
  /** Timers off. */
  stop(): void;
  getReferenceDate(): IsoDate;
  getBackups(): BackupEntry[];
  getStorageInfo(): BackupStorageInfo | null;
  /** Reads the backup list and, with the host, the storage information again (after a backup the user made). */
  refreshBackups(): Promise<BackupEntry[]>;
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
  /** The time of the last save, after every change (whatever the outcome of the save). */
  onSaved(savedAt: Date): void;
  /** The 60-second reference date, told when it changes (and once at start). */
  onReferenceDateChange(today: IsoDate): void;
  alert(message: string): void;
  now?: () => Date;
  /** The saved indicator's emphasis: on with the saved time, off 900 ms after the change. */
  onSavedEmphasis?(emphasised: boolean): void;
  onBackupsChange?(backups: BackupEntry[]): void;
  onStorageInfoChange?(info: BackupStorageInfo): void;
  client?: StorageClient;
  localCopy?: LocalCopy;
}

export function storedRegisterUnreadableMessage(failure: string, fromCopy: boolean): string {
  const opened = fromCopy
    ? 'Otvorena je zadnja kopija iz lokalne pohrane programa, koja može biti starija od spremljenih podataka.'
    : 'Otvoren je prazan registar.';
  return (
    `Spremljene podatke nije moguće učitati: ${failure}\n\n${opened} ` +
    'Spremljeni podaci i sigurnosne kopije ostaju netaknuti: dok se spremljeni podaci ne učitaju, ' +
    'promjene se čuvaju samo u lokalnoj pohrani i automatske sigurnosne kopije se ne izrađuju.\n\n' +
    'Zatvorite program i pokrenite ga ponovno. Ako se podaci ni tada ne učitaju, u Postavkama vratite ' +
    'sigurnosnu kopiju, učitajte datoteku ili vratite početne podatke.'
  );
}

export function unsavedChangesKeptMessage(since: string): string {
  return (
    `Promjene unesene od ${formatDateTime(since, getInterfaceLanguage())}, dok spremljeni podaci nisu bili dostupni, nisu spremljene u bazu. ` +
    'Sačuvane su kao ručna sigurnosna kopija: ako ih želite zadržati, vratite tu kopiju u Postavkama.'
  );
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

export function createStorageLifecycle(options: StorageLifecycleOptions): StorageLifecycle {
  const now = options.now ?? (() => new Date());
  const client = options.client ?? pageStorage;
  const localCopy = options.localCopy ?? createLocalCopy();
  // The check reads "today" from the same clock as the reference date.
  const ensureDailyBackup = createDailyBackupCheck(() => client.current(), now);

  let referenceDate = localDay(now());
  let loaded = false;
  let stopped = false;
  let held = false;
  let changes = 0;
  // While held: the time of the first change that did not reach the host.
  let unsavedSince: string | null = null;
  // The key-value copy still holds changes of a held session that could not be backed up.
  let keepCopy = false;
  let lastCheckDay: IsoDate | null = null;
  let backups: BackupEntry[] = [];
  let storageInfo: BackupStorageInfo | null = null;
  let checks: Promise<void> = Promise.resolve();

  let referenceTimer: ReturnType<typeof setInterval> | undefined;
  let backupTimer: ReturnType<typeof setInterval> | undefined;
  let savedTimer: ReturnType<typeof setTimeout> | undefined;
  let emphasisTimer: ReturnType<typeof setTimeout> | undefined;

  const setBackups = (list: BackupEntry[]): void => {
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

  const refreshBackups = async (): Promise<BackupEntry[]> => {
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

  /** After a held session, the first save would overwrite its changes: keep them as a backup first. */
  const keepUnsavedChanges = async (): Promise<void> => {
    const since = await client.held.since();
    // A lifecycle stopped while starting (a remounted shell) leaves this to the one that follows.
    if (since === null || stopped) return;
    const changed = await readUnsavedChanges();
    if (changed === undefined) {
      await client.held.clear();
    } else if (await client.backupDocument(changed, MANUAL_REASON)) {
      await client.held.clear();
      if (!stopped) options.alert(unsavedChangesKeptMessage(since));
    } else {
      // Tried again at the next start; until then the key-value copy keeps them too.
      keepCopy = true;
    }
  };

  const runBackupCheck = (document: AppState): Promise<void> => {
    // One check at a time: two overlapping ones would both find no backup and both make one.
    checks = checks
      .then(async () => {
        if (stopped || held) return;
        await ensureDailyBackup(document);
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

  const markSaved = (): void => {
    const savedAt = now().toISOString();
    clearTimeout(savedTimer);
    clearTimeout(emphasisTimer);
    savedTimer = setTimeout(() => {
      options.onSaved(new Date(savedAt));
      options.onSavedEmphasis?.(true);
    }, 0);
    emphasisTimer = setTimeout(() => options.onSavedEmphasis?.(false), SAVED_EMPHASIS_MS);
  };

  return {
    async start() {
      referenceDate = localDay(now());
      options.onReferenceDateChange(referenceDate);
      const outcome = await client.loadStoredDocument();
      await readStorageInfo();

      let register: AppState | undefined;
      let failure: string | undefined = outcome.kind === 'failed' ? outcome.failure : undefined;
      if (outcome.kind === 'document' && !isRegisterShaped(outcome.document)) {
        // Read as a register it would become an empty one and be saved over what is stored.
        failure = 'spremljeni zapis nije registar.';
      } else if (outcome.kind === 'document') {
        try {
          register = readStoredDocument(outcome.document, referenceDate);
        } catch (error) {
          // A stored text the page cannot read is kept like one the host cannot read.
          failure = failureText(error);
        }
      }
      let fromCopy = false;
      if (register) {
        await keepUnsavedChanges();
      } else {
        unsavedSince = failure !== undefined ? await client.held.since() : null;
        // Going on from a held session: its changes, which a large register has only in the database.
        const copy = unsavedSince !== null ? await readUnsavedChanges() : parseCopy(localCopy.read());
        if (copy !== undefined) {
          try {
            register = readStoredDocument(copy, referenceDate);
            fromCopy = true;
          } catch {
            register = undefined;
          }
        }
      }
      const first = register ?? newRegister(referenceDate);
      if (failure !== undefined) {
        held = true;
        if (!stopped) options.alert(storedRegisterUnreadableMessage(failure, fromCopy));
      }
      setBackups(await client.listBackups());

      const document = withoutPlaceholders(first, referenceDate);
      loaded = true;
      clearInterval(referenceTimer);
      referenceTimer = setInterval(tickReferenceDate, REFERENCE_DATE_INTERVAL_MS);
      return document;
    },

    documentChanged(document) {
      if (stopped) return;
      if (!keepCopy) localCopy.write(document);
      if (held) {
        // Kept in the web view until the office decides; the copy alone may not hold a large register.
        if (changes > 0) unsavedSince ??= now().toISOString();
        void client.held.keep(document, unsavedSince ?? undefined);
      } else {
        void client.saveDocument(document);
      }
      changes += 1;
      markSaved();
      dailyCheck(document);
      if (loaded) {
        clearInterval(backupTimer);
        backupTimer = setInterval(() => void runBackupCheck(options.getDocument()), BACKUP_CHECK_INTERVAL_MS);
      }
    },

    stop() {
      stopped = true;
      clearInterval(referenceTimer);
      clearInterval(backupTimer);
      clearTimeout(savedTimer);
      clearTimeout(emphasisTimer);
    },

    getReferenceDate: () => referenceDate,
    getBackups: () => backups,
    getStorageInfo: () => storageInfo,
    refreshBackups,
    isStoredRegisterHeld: () => held,

    releaseStoredRegister() {
      if (!held || stopped) return;
      held = false;
      const document = options.getDocument();
      void client.saveDocument(document).then(() => client.held.clear());
      dailyCheck(document);
    },
  };
}
