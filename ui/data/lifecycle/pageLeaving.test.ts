// @vitest-environment happy-dom
// Without the host, a change the browser's database has not stored when the page goes survives
// the reload in the key-value copy, and the next start stores it.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { IDBFactory } from 'fake-indexeddb';
import { mergeActiveCompany, type AppState } from '../../domain';
import { createHeldChanges } from '../browser/heldChanges';
import { createLocalCopy, LOCAL_COPY_KEY } from '../browser/localCopy';
import { createUnstoredCopyMark, UNSTORED_COPY_KEY } from '../browser/unstoredCopy';
import { storageClientOver } from '../storageClient';
import { createMemoryStorage } from '../testing/memoryStorage';
import type { RegisterStorage } from '../types';
import { createStorageLifecycle } from './storageLifecycle';

function keyValue(): Storage {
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

type Memory = ReturnType<typeof createMemoryStorage>;

/** A page over `memory` as the browser's database (or as the host's storage), sharing the key-value store. */
function page(memory: Memory, kv: Storage, kind: RegisterStorage['kind'] = 'browser') {
  const storage: RegisterStorage = { ...memory, kind };
  let current: AppState | undefined;
  const client = storageClientOver(() => storage, storage, undefined, createHeldChanges(() => new IDBFactory()));
  const lifecycle = createStorageLifecycle({
    getDocument: () => current!,
    onSaveStatus: () => undefined,
    onReferenceDateChange: () => undefined,
    alert: () => undefined,
    client,
    localCopy: createLocalCopy(() => kv),
    unstoredCopy: createUnstoredCopyMark(() => kv),
  });
  return {
    lifecycle,
    async boot() {
      current = await lifecycle.start();
      lifecycle.documentChanged(current);
      await lifecycle.settle();
      return current;
    },
    change(company: string) {
      // As the register store does: the changed top level is written back into the company list.
      current = mergeActiveCompany(current!, { ...current!, company, companyDetails: { ...current!.companyDetails, shortName: company, legalName: company } });
      lifecycle.documentChanged(current);
    },
  };
}

const copied = (kv: Storage) => (JSON.parse(kv.getItem(LOCAL_COPY_KEY)!) as AppState).company;
const storedCompany = (memory: Memory) => (memory.state.document as AppState).company;

function setVisibility(state: 'hidden' | 'visible'): void {
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
  document.dispatchEvent(new Event('visibilitychange'));
}

/** Saves wait until the returned function lets them go on. */
function slowSaves(memory: Memory): () => void {
  let go = (): void => undefined;
  memory.state.saveGate = new Promise<void>((resolve) => (go = resolve));
  return () => {
    memory.state.saveGate = null;
    go();
  };
}

describe('a change made just before the page goes', () => {
  let stops: Array<() => void> = [];
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'Date'] });
    vi.setSystemTime(new Date(2025, 0, 15, 10, 0, 0));
  });
  afterEach(() => {
    for (const stop of stops) stop();
    stops = [];
    setVisibility('visible');
    vi.useRealTimers();
  });

  it('is copied and marked when the page is unloaded, and the next start takes and stores it', async () => {
    const memory = createMemoryStorage();
    const kv = keyValue();
    const first = page(memory, kv);
    stops.push(() => first.lifecycle.stop());
    await first.boot();
    const before = storedCompany(memory);
    slowSaves(memory);
    first.change('Promjena');
    // The copy waits for the save, which has not ended.
    expect(copied(kv)).toBe(before);

    window.dispatchEvent(new Event('pagehide'));
    expect(copied(kv)).toBe('Promjena');
    expect(kv.getItem(UNSTORED_COPY_KEY)).toBe(new Date(2025, 0, 15, 10, 0, 0).toISOString());
    // The page ends before its save does.
    first.lifecycle.stop();
    memory.state.saveGate = null;

    const next = page(memory, kv);
    stops.push(() => next.lifecycle.stop());
    const register = await next.boot();
    expect(register.company).toBe('Promjena');
    expect(storedCompany(memory)).toBe('Promjena');
    expect(kv.getItem(UNSTORED_COPY_KEY)).toBeNull();
  });

  it('keeps the first mark while more changes come on a hidden page, and stops writing at once when shown', async () => {
    const memory = createMemoryStorage();
    const kv = keyValue();
    const first = page(memory, kv);
    stops.push(() => first.lifecycle.stop());
    await first.boot();
    const go = slowSaves(memory);
    first.change('A');
    setVisibility('hidden');
    const mark = kv.getItem(UNSTORED_COPY_KEY);
    expect(mark).not.toBeNull();
    await vi.advanceTimersByTimeAsync(1000);
    first.change('B');
    expect(copied(kv)).toBe('B');
    expect(kv.getItem(UNSTORED_COPY_KEY)).toBe(mark);

    setVisibility('visible');
    go();
    await first.lifecycle.settle();
    expect(storedCompany(memory)).toBe('B');
    // The database confirmed the latest register: the copy is no longer ahead of it.
    expect(kv.getItem(UNSTORED_COPY_KEY)).toBeNull();
  });

  it('leaves no mark when everything is stored as the page goes', async () => {
    const memory = createMemoryStorage();
    const kv = keyValue();
    const first = page(memory, kv);
    stops.push(() => first.lifecycle.stop());
    await first.boot();
    first.change('A');
    await first.lifecycle.settle();
    window.dispatchEvent(new Event('pagehide'));
    expect(kv.getItem(UNSTORED_COPY_KEY)).toBeNull();
  });

  it('leaves no mark at the host, whose saves the window waits for', async () => {
    const memory = createMemoryStorage();
    const kv = keyValue();
    const first = page(memory, kv, 'host');
    stops.push(() => first.lifecycle.stop());
    await first.boot();
    slowSaves(memory);
    first.change('A');
    window.dispatchEvent(new Event('pagehide'));
    expect(kv.getItem(UNSTORED_COPY_KEY)).toBeNull();
  });

  it('takes the database register when the copy is not marked, and an unreadable marked copy is passed over', async () => {
    const memory = createMemoryStorage();
    const kv = keyValue();
    const first = page(memory, kv);
    stops.push(() => first.lifecycle.stop());
    await first.boot();
    first.change('Baza');
    await first.lifecycle.settle();
    first.lifecycle.stop();

    const stored = memory.state.document as AppState;
    kv.setItem(LOCAL_COPY_KEY, JSON.stringify(mergeActiveCompany(stored, { ...stored, company: 'Kopija', companyDetails: { ...stored.companyDetails, shortName: 'Kopija' } })));
    const unmarked = page(memory, kv);
    stops.push(() => unmarked.lifecycle.stop());
    expect((await unmarked.boot()).company).toBe('Baza');
    unmarked.lifecycle.stop();

    kv.setItem(LOCAL_COPY_KEY, '{"company": "Kop');
    kv.setItem(UNSTORED_COPY_KEY, new Date().toISOString());
    const unreadable = page(memory, kv);
    stops.push(() => unreadable.lifecycle.stop());
    expect((await unreadable.boot()).company).toBe('Baza');
  });

  it('stops listening once the lifecycle stops', async () => {
    const memory = createMemoryStorage();
    const kv = keyValue();
    const first = page(memory, kv);
    await first.boot();
    slowSaves(memory);
    first.change('A');
    first.lifecycle.stop();
    window.dispatchEvent(new Event('pagehide'));
    expect(kv.getItem(UNSTORED_COPY_KEY)).toBeNull();
  });
});
