// Changes made while the stored register at the host could not be read, kept in the web view's
// database ("current" of "app-data") with the time of the first, until they are safe.
import { APP_DATA_STORE, CURRENT_KEY, inLocalStore, pageIndexedDb, type IndexedDbSource } from './localStore';

export const UNSAVED_SINCE_KEY = 'unsaved-since';

export interface HeldChanges {
  /** The time of the first change not at the host, or nothing. Never fails. */
  since(): Promise<string | null>;
  /** Keeps the register; with a time, also marks it as holding changes not at the host. Never fails. */
  keep(document: unknown, since?: string): Promise<void>;
  /** The kept register, or nothing. Never fails. */
  read(): Promise<unknown>;
  /** The changes are safe: drops the mark (the register stays). Never fails. */
  clear(): Promise<void>;
}

export function createHeldChanges(source: IndexedDbSource = pageIndexedDb): HeldChanges {
  return {
    async since() {
      try {
        const value = await inLocalStore<unknown>(APP_DATA_STORE, 'readonly', (store) => store.get(UNSAVED_SINCE_KEY), source);
        return typeof value === 'string' ? value : null;
      } catch {
        return null;
      }
    },
    async keep(document, since) {
      try {
        // One transaction: the mark never points at an older register.
        await inLocalStore(APP_DATA_STORE, 'readwrite', (store) => {
          store.put(document, CURRENT_KEY);
          if (since !== undefined) store.put(since, UNSAVED_SINCE_KEY);
        }, source);
      } catch {
        // the key-value copy still holds the register
      }
    },
    async read() {
      try {
        return (await inLocalStore<unknown>(APP_DATA_STORE, 'readonly', (store) => store.get(CURRENT_KEY), source)) ?? undefined;
      } catch {
        return undefined;
      }
    },
    async clear() {
      try {
        await inLocalStore(APP_DATA_STORE, 'readwrite', (store) => store.delete(UNSAVED_SINCE_KEY), source);
      } catch {
        // left marked: the next start keeps the changes once more
      }
    },
  };
}
