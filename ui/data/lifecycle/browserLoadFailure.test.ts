// Without the host: a read of the browser's database that fails must not let an empty register
// be saved over the one stored there.
import { IDBFactory } from 'fake-indexeddb';
import { describe, expect, it } from 'vitest';
import { newRegister, type AppState } from '../../domain';
import { createBrowserStorage } from '../browser/browserStorage';
import { createHeldChanges } from '../browser/heldChanges';
import { createLocalCopy } from '../browser/localCopy';
import { APP_DATA_STORE, CURRENT_KEY, inLocalStore } from '../browser/localStore';
import { storageClientOver } from '../storageClient';
import { createStorageLifecycle } from './storageLifecycle';
import { HELD_FOR_UNREADABLE_REASON } from './storageMessages';

function emptyKeyValue(): Storage {
  const items = new Map<string, string>();
  return {
    get length() {
      return items.size;
    },
    clear: () => items.clear(),
    getItem: (k) => items.get(k) ?? null,
    key: (i) => [...items.keys()][i] ?? null,
    removeItem: (k) => void items.delete(k),
    setItem: (k, v) => void items.set(k, v),
  };
}

/** The database, whose first `failing` openings fail as a busy or damaged one does. */
function flakyDatabase(failing: number) {
  const real = new IDBFactory();
  let left = failing;
  const flaky = {
    open(name: string, version?: number) {
      if (left-- > 0) throw new DOMException('Lokalna baza je zauzeta.', 'UnknownError');
      return real.open(name, version);
    },
  } as unknown as IDBFactory;
  return { source: () => flaky, realSource: () => real };
}

const stored = { ...newRegister('2025-01-15'), company: 'Spremljena tvrtka' } as AppState;

describe('without the host, when the stored register cannot be read', () => {
  it('tells the failure apart from nothing stored', async () => {
    const storage = createBrowserStorage({ indexedDb: flakyDatabase(1).source });
    await expect(storage.load()).resolves.toEqual({ kind: 'failed', failure: 'Lokalna baza je zauzeta.' });
  });

  it('holds the stored register, says so and never saves over it', async () => {
    // Only the first opening, the read at start, fails.
    const db = flakyDatabase(1);
    await inLocalStore(APP_DATA_STORE, 'readwrite', (s) => s.put(stored, CURRENT_KEY), db.realSource);
    const storage = createBrowserStorage({ indexedDb: db.source });
    const alerts: string[] = [];
    let current: AppState | undefined;
    const lifecycle = createStorageLifecycle({
      getDocument: () => current!,
      onSaveStatus: () => undefined,
      onReferenceDateChange: () => undefined,
      alert: (message) => alerts.push(message),
      client: storageClientOver(() => storage, storage, undefined, createHeldChanges(db.realSource)),
      localCopy: createLocalCopy(emptyKeyValue),
    });
    current = await lifecycle.start();
    lifecycle.documentChanged(current);
    current = { ...current, company: 'Promjena' };
    lifecycle.documentChanged(current);
    const status = await lifecycle.settle();
    lifecycle.stop();

    expect(alerts).toHaveLength(1);
    expect(alerts[0]).toMatch(/^Spremljene podatke nije moguće učitati\.\n\nRazlog, za osobu koja održava računalo: Lokalna baza je zauzeta\.\n/);
    expect(lifecycle.isStoredRegisterHeld()).toBe(true);
    expect(status).toMatchObject({ kind: 'unsaved', reason: HELD_FOR_UNREADABLE_REASON });
    const kept = await inLocalStore<AppState>(APP_DATA_STORE, 'readonly', (s) => s.get(CURRENT_KEY), db.realSource);
    expect(kept?.company).toBe('Spremljena tvrtka');
  });
});
