// Changes not at the host (its stored register could not be read, or a save failed), kept in the
// web view's database ("current" of "app-data") with the time of the first and of the last, until
// they are safe.
import { APP_DATA_STORE, CURRENT_KEY, inLocalStore, pageIndexedDb, type IndexedDbSource } from './localStore';

const UNSAVED_SINCE_KEY = 'unsaved-since';

/** The first change not at the host, and when the latest one was kept. */
interface HeldMark {
  since: string;
  /** Unknown for a mark an earlier version wrote (the time of the first change alone). */
  keptAt: string | null;
}

export interface HeldChanges {
  /** The mark of changes not at the host, or nothing. Never fails. */
  mark(): Promise<HeldMark | null>;
  /** The time of the first change not at the host, or nothing. Never fails. */
  since(): Promise<string | null>;
  /**
   * Keeps the register; with a time, also marks it as holding changes not at the host since
   * then, kept now (`keptAt`). Answers whether it was kept. Never fails.
   */
  keep(document: unknown, since?: string, keptAt?: string): Promise<boolean>;
  /** The kept register, or nothing. Never fails. */
  read(): Promise<unknown>;
  /** The changes are safe: drops the mark (the register stays). Never fails. */
  clear(): Promise<void>;
}

function readMark(value: unknown): HeldMark | null {
  if (typeof value === 'string') return { since: value, keptAt: null };
  if (typeof value !== 'object' || value === null) return null;
  const { since, keptAt } = value as Partial<HeldMark>;
  if (typeof since !== 'string') return null;
  return { since, keptAt: typeof keptAt === 'string' ? keptAt : null };
}

export function createHeldChanges(source: IndexedDbSource = pageIndexedDb): HeldChanges {
  const mark = async (): Promise<HeldMark | null> => {
    try {
      return readMark(await inLocalStore<unknown>(APP_DATA_STORE, 'readonly', (store) => store.get(UNSAVED_SINCE_KEY), source));
    } catch {
      return null;
    }
  };
  return {
    mark,
    async since() {
      return (await mark())?.since ?? null;
    },
    async keep(document, since, keptAt) {
      try {
        // One transaction: the mark never points at an older register.
        await inLocalStore(APP_DATA_STORE, 'readwrite', (store) => {
          store.put(document, CURRENT_KEY);
          if (since !== undefined) store.put({ since, keptAt: keptAt ?? since }, UNSAVED_SINCE_KEY);
        }, source);
        return true;
      } catch {
        // the key-value copy may still hold the register
        return false;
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
