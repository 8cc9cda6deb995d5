import { describe, expect, it } from 'vitest';
import { createAutosave } from './autosave';
import type { HeldChanges } from './heldChanges';
import type { LocalCopy } from './localCopy';
import { createMemoryStorage } from './memoryStorage';
import { createRegisterTexts, joinedPieces } from './registerText';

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

const tasksRun = () => new Promise((resolve) => setTimeout(resolve, 5));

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
  it('writes the key-value copy only once the save of the same register has been tried', async () => {
    const storage = createMemoryStorage();
    const log: string[] = [];
    let open!: () => void;
    storage.state.saveGate = new Promise<void>((resolve) => (open = resolve));
    const autosave = autosaveOver(storage, log);
    autosave.changed({ n: 1 }, true);
    await tasksRun();
    expect(log).toEqual(['saving']);
    open();
    await autosave.settle();
    await tasksRun();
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
    await tasksRun();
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
