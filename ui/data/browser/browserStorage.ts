// The register and its backups in the web view's own indexed database (the page without the host).
import { createWorkerSaver, type OffThreadSaver } from './browserSaver';
import { APP_DATA_STORE, BACKUPS_STORE, CURRENT_KEY, inLocalStore, pageIndexedDb, type IndexedDbSource } from './localStore';
import { pageRegisterTexts, type RegisterTexts } from '../registerText';
import { failureText, isSummary, summaryOf, type BackupEntry, type BackupListing, type BackupSummary, type RegisterStorage } from '../types';

const KEPT_LOCAL_BACKUPS = 12;

interface BrowserStorageOptions {
  indexedDb?: IndexedDbSource;
  now?: () => Date;
  /** The heavy work on the page's own database goes to a worker. */
  saver?: OffThreadSaver;
  texts?: RegisterTexts;
}

function newestFirst<T extends { createdAt: string }>(entries: T[]): T[] {
  return entries.slice().sort((a, b) => (a.createdAt < b.createdAt ? 1 : a.createdAt > b.createdAt ? -1 : 0));
}

function hasDatabase(source: IndexedDbSource): boolean {
  try {
    return source() !== undefined;
  } catch {
    // Reading the property itself throws where storage is disabled.
    return false;
  }
}

export function createBrowserStorage(options: BrowserStorageOptions = {}): RegisterStorage {
  const source = options.indexedDb ?? pageIndexedDb;
  const now = options.now ?? (() => new Date());
  // A worker opens the page's own database; another source is written here.
  const saver = options.saver ?? (options.indexedDb ? undefined : createWorkerSaver());
  const texts = options.texts ?? pageRegisterTexts;
  // The worker's database is the page's: a page without one has no worker either.
  const worker = (): OffThreadSaver | undefined => (saver && source() ? saver : undefined);

  async function readBackups(): Promise<BackupListing> {
    const listed = await worker()?.listBackups();
    if (listed) return listed.ok ? { ok: true, entries: newestFirst(listed.entries) } : listed;
    try {
      const all = await inLocalStore<unknown[]>(BACKUPS_STORE, 'readonly', (store) => store.getAll(), source);
      // A record that is not a backup is left out rather than emptying the whole list.
      return { ok: true, entries: newestFirst((all ?? []).filter(isSummary)).map(summaryOf) };
    } catch (error) {
      return { ok: false, failure: failureText(error) };
    }
  }

  return {
    kind: 'browser',

    async load() {
      // A page without a database has nothing stored; a read that fails may hide a stored
      // register, which the page must then hold rather than start empty and save over it.
      if (!hasDatabase(source)) return { kind: 'nothing' };
      try {
        const value = await inLocalStore<unknown>(APP_DATA_STORE, 'readonly', (store) => store.get(CURRENT_KEY), source);
        return value === undefined || value === null ? { kind: 'nothing' } : { kind: 'document', document: value };
      } catch (error) {
        return { kind: 'failed', failure: failureText(error) };
      }
    },

    async save(document, text) {
      const outcome = text ? await worker()?.save(text) : undefined;
      if (outcome) return outcome;
      try {
        await inLocalStore(APP_DATA_STORE, 'readwrite', (store) => store.put(document, CURRENT_KEY), source);
        return { ok: true };
      } catch (error) {
        return { ok: false, failure: failureText(error) };
      }
    },

    // The browser's database keeps no time of its writes; its "current" is read as it is.
    storedAt: async () => null,

    readBackups,

    async backup(document, reason, label) {
      try {
        const createdAt = now().toISOString();
        const summary: BackupSummary = { id: `${reason}-${createdAt}`, createdAt, reason, ...(label ? { label } : {}) };
        const offThread = worker();
        const stored = offThread ? await offThread.backup(await texts.soon(document), summary) : undefined;
        if (stored && !stored.ok) return false;
        if (!stored) {
          const entry: BackupEntry = { ...summary, data: JSON.parse(JSON.stringify(document)) as unknown };
          await inLocalStore(BACKUPS_STORE, 'readwrite', (store) => store.put(entry), source);
        }
      } catch {
        return false;
      }
      const listing = await readBackups();
      if (listing.ok) {
        for (const old of listing.entries.slice(KEPT_LOCAL_BACKUPS)) {
          try {
            await inLocalStore(BACKUPS_STORE, 'readwrite', (store) => store.delete(old.id), source);
          } catch {
            // an entry left over is pruned by the next backup
          }
        }
      }
      return true;
    },

    async readBackup(id) {
      try {
        const entry = await inLocalStore<unknown>(BACKUPS_STORE, 'readonly', (store) => store.get(id), source);
        if (!isSummary(entry)) return { ok: false, failure: 'Sigurnosna kopija nije pronađena.' };
        return { ok: true, entry: entry as BackupEntry };
      } catch (error) {
        return { ok: false, failure: failureText(error) };
      }
    },

    async storageInfo() {
      return { kind: 'none' };
    },

    async clearLocalDocument() {
      try {
        await inLocalStore(APP_DATA_STORE, 'readwrite', (store) => store.delete(CURRENT_KEY), source);
      } catch {
        // nothing stored, nothing to clear
      }
    },
  };
}
