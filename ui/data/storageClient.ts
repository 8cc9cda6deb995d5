// The storage primitives of the page. Host presence is tested anew at every call.
import { createBrowserStorage } from './browser/browserStorage';
import { createDailyBackupCheck } from './dailyBackup';
import { hostCaller, hostTextCaller, pageHost, type DovrikaHost } from './host/hostBridge';
import { createHeldChanges, type HeldChanges } from './browser/heldChanges';
import { createHostStorage } from './host/hostStorage';
import { pageIndexedDb, type IndexedDbSource } from './browser/localStore';
import type { IsoDate } from '../domain';
import type { BackupReading, BackupReason, BackupStorageInfo, BackupSummary, LoadOutcome, RegisterStorage, SaveOutcome } from './types';

interface StorageClientOptions {
  host?: () => DovrikaHost | undefined;
  indexedDb?: IndexedDbSource;
  now?: () => Date;
}

export interface StorageClient {
  /** The storage in force for this call: the host when present, the web view's database otherwise. */
  current(): RegisterStorage;
  /** The web view's own database, whatever the host. */
  webView: RegisterStorage;
  /** Changes kept in the web view while the stored register at the host cannot be read. */
  held: HeldChanges;
  loadStoredDocument(): Promise<LoadOutcome>;
  loadDocument(): Promise<unknown | null>;
  /** Answers whether the storage in force confirmed this document. */
  saveDocument(document: unknown): Promise<SaveOutcome>;
  clearLocalDocument(): Promise<void>;
  listBackups(): Promise<BackupSummary[]>;
  /** One backup with its document, read only when it is to be restored. */
  readBackup(id: string): Promise<BackupReading>;
  backupDocument(document: unknown, reason: BackupReason, label?: string): Promise<boolean>;
  /** The one daily check: calls run one at a time; `today` defaults to the client's clock. */
  ensureDailyBackup(document: unknown, today?: IsoDate): Promise<boolean>;
  /** The host's storage information; nothing without the host or when it could not be read. */
  readStorageInfo(): Promise<BackupStorageInfo | null>;
}

export function createStorageClient(options: StorageClientOptions = {}): StorageClient {
  const hostSource = options.host ?? pageHost;
  const now = options.now ?? (() => new Date());
  const indexedDb = options.indexedDb ?? pageIndexedDb;
  const webView = createBrowserStorage({ indexedDb: options.indexedDb, now });
  const atHost = createHostStorage(webView, hostCaller(hostSource), hostTextCaller(hostSource));
  return storageClientOver(() => (hostSource() ? atHost : webView), webView, now, createHeldChanges(indexedDb));
}

/** A client over given storages: the one in force at each call, and the web view's own. */
export function storageClientOver(
  current: () => RegisterStorage,
  webView: RegisterStorage,
  now: () => Date = () => new Date(),
  held: HeldChanges = createHeldChanges(),
): StorageClient {
  const ensureDailyBackup = createDailyBackupCheck(current, now);
  return {
    current,
    webView,
    held,
    loadStoredDocument: () => current().load(),
    async loadDocument() {
      const outcome = await current().load();
      return outcome.kind === 'document' ? outcome.document : null;
    },
    saveDocument: (document) => current().save(document),
    clearLocalDocument: () => webView.clearLocalDocument(),
    async listBackups() {
      const listing = await current().readBackups();
      return listing.ok ? listing.entries : [];
    },
    readBackup: (id) => current().readBackup(id),
    backupDocument: (document, reason, label) => current().backup(document, reason, label),
    ensureDailyBackup,
    async readStorageInfo() {
      const outcome = await current().storageInfo();
      return outcome.kind === 'info' ? outcome.info : null;
    },
  };
}

/** The page's own client, over `window.dovrikaHost` and the page's indexed database. */
export const pageStorage = createStorageClient();
