// The autosave: the order of a save and the key-value copy, and the text handed to the storage.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createAutosave } from './autosave';
import type { HeldChanges } from '../browser/heldChanges';
import type { LocalCopy } from '../browser/localCopy';
import { createMemoryStorage } from '../testing/memoryStorage';
import { createRegisterTexts, joinedPieces } from '../registerText';

const held: HeldChanges = {
  mark: async () => null,
  since: async () => null,
  keep: async () => true,
  read: async () => null,
  clear: async () => undefined,
};

/** A key-value copy that records when it was written, among the storage's own calls. */
function recordingCopy(log: string[]): LocalCopy {
  return {
    read: () => null,
    write: (text) => {
      log.push(`copy ${JSON.parse(joinedPieces(text)).n}`);
      return true;
    },
    makeRoom: () => true,
    remove: () => undefined,
  };
}

/** An autosave over the storage whose statuses and copies go into `log`. */
function autosaveOver(storage: ReturnType<typeof createMemoryStorage>, log: string[]) {
  return createAutosave({
    storage: () => storage,
    held,
    localCopy: recordingCopy(log),
    now: () => new Date('2026-03-02T10:00:00Z'),
    onStatus: (status) => log.push(status.kind),
    texts: createRegisterTexts(),
  });
}

describe('saving after a change', () => {
  // The copy is written in a timer task of its own: the tests run those timers themselves.
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it('writes the key-value copy only once the save of the same register has been tried', async () => {
    const storage = createMemoryStorage();
    const log: string[] = [];
    let open!: () => void;
    storage.state.saveGate = new Promise<void>((resolve) => (open = resolve));
    const autosave = autosaveOver(storage, log);
    autosave.changed({ n: 1 }, true);
    // The save waits at the gate; every timer due meanwhile has run.
    await vi.waitFor(() => expect(storage.state.calls).toEqual(['save']));
    await vi.advanceTimersByTimeAsync(0);
    expect(log).toEqual(['saving']);
    open();
    await autosave.settle();
    await vi.advanceTimersByTimeAsync(0);
    expect(log).toEqual(['saving', 'saved', 'copy 1']);
    expect(storage.state.document).toEqual({ n: 1 });
  });

  it('still writes the copy when the save fails', async () => {
    const storage = createMemoryStorage();
    storage.state.failures.save = 'Disk je pun.';
    const log: string[] = [];
    const autosave = autosaveOver(storage, log);
    autosave.changed({ n: 2 }, true);
    await autosave.settle();
    await vi.advanceTimersByTimeAsync(0);
    expect(log).toContain('copy 2');
    expect(autosave.status()).toMatchObject({ kind: 'unsaved' });
    autosave.stop();
  });

  it('hands the storage the text of the very register it saves', async () => {
    const storage = createMemoryStorage();
    const texts = createRegisterTexts();
    const autosave = createAutosave({ storage: () => storage, held, localCopy: recordingCopy([]), now: () => new Date(), onStatus: () => undefined, texts });
    const first = { ime: 'Đurđa', list: [{ a: 1 }, { b: 2 }] };
    autosave.changed(first, true);
    await autosave.settle();
    const second = { ...first, list: [...first.list, { c: 3 }] };
    autosave.changed(second, true);
    await autosave.settle();
    expect(storage.state.document).toEqual(second);
  });
});
