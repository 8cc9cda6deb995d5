// The save sequencer: one save at a time, the latest next, a failed one tried again on its timer.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createRegisterTexts } from '../registerText';
import { createMemoryStorage } from '../testing/memoryStorage';
import { SAVE_RETRY_MS, createSaveSequencer, type Pending } from './saveSequencer';

/** A sequencer over the storage whose outcomes go into `log` as "stored 2" or "failed 1". */
function sequencerOver(storage: ReturnType<typeof createMemoryStorage>, log: string[], held = () => false) {
  return createSaveSequencer({
    storage: () => storage,
    texts: createRegisterTexts(),
    held,
    onSaving: () => log.push('saving'),
    onStored: (done: Pending, isLatest) => log.push(`stored ${done.seq}${isLatest ? '' : ' (older)'}`),
    onFailed: (done: Pending, failure) => log.push(`failed ${done.seq}: ${failure}`),
    afterSave: () => undefined,
  });
}

/** A sequencer whose first register's save has reached the storage and waits there until `open`. */
async function firstSaveWaiting() {
  const storage = createMemoryStorage();
  const log: string[] = [];
  let open!: () => void;
  storage.state.saveGate = new Promise<void>((resolve) => (open = resolve));
  const saves = sequencerOver(storage, log);
  saves.push({ n: 1 });
  saves.resume();
  await vi.waitFor(() => expect(storage.state.calls).toEqual(['save']));
  return { storage, log, saves, open };
}

describe('the save sequencer', () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it('stores one register at a time and then only the latest of those that came meanwhile', async () => {
    const { storage, log, saves, open } = await firstSaveWaiting();
    saves.push({ n: 2 });
    saves.resume();
    saves.push({ n: 3 });
    saves.resume();
    expect(saves.busy()).toBe(true);
    open();
    await saves.settle();
    expect(log).toEqual(['saving', 'stored 1 (older)', 'saving', 'stored 3']);
    expect(storage.state.calls).toEqual(['save', 'save']);
    expect(storage.state.document).toEqual({ n: 3 });
    expect(saves.isStored(saves.latest()!)).toBe(true);
  });

  it('tries a failed register again once the retry interval has passed, and not before', async () => {
    const storage = createMemoryStorage();
    storage.state.failures.save = 'Disk je pun.';
    const log: string[] = [];
    let failedAt = 0;
    const saves = createSaveSequencer({
      storage: () => storage,
      texts: createRegisterTexts(),
      held: () => false,
      onSaving: () => log.push('saving'),
      onStored: (done) => log.push(`stored ${done.seq}`),
      onFailed(done, failure) {
        failedAt = Date.now();
        log.push(`failed ${done.seq}: ${failure}`);
      },
      afterSave: () => undefined,
    });
    const first = saves.push({ n: 1 });
    saves.resume();
    // Waiting moves the fake clock on: the retry is due a full interval after the failure itself.
    await vi.waitFor(() => expect(log).toEqual(['saving', 'failed 1: Disk je pun.']));
    expect(saves.hasFailed(first)).toBe(true);
    saves.resume();
    expect(storage.state.calls).toEqual(['save']);
    await vi.advanceTimersByTimeAsync(failedAt + SAVE_RETRY_MS - 1 - Date.now());
    expect(storage.state.calls).toEqual(['save']);
    delete storage.state.failures.save;
    await vi.advanceTimersByTimeAsync(1);
    await saves.settle();
    expect(log).toEqual(['saving', 'failed 1: Disk je pun.', 'saving', 'stored 1']);
    expect(saves.hasFailed(first)).toBe(false);
  });

  it('stores nothing while held, and the latest register once it may', async () => {
    const storage = createMemoryStorage();
    const log: string[] = [];
    let held = true;
    const saves = sequencerOver(storage, log, () => held);
    saves.push({ n: 1 });
    saves.retryNow();
    saves.push({ n: 2 });
    await saves.settle();
    expect(storage.state.calls).toEqual([]);
    held = false;
    saves.resume();
    await saves.settle();
    expect(log).toEqual(['saving', 'stored 2']);
  });

  it('reports nothing once stopped, even for a save under way', async () => {
    const { log, saves, open } = await firstSaveWaiting();
    saves.stop();
    open();
    await saves.settle();
    expect(log).toEqual(['saving']);
  });
});
