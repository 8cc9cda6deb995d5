// When the key-value copy is written, with the saves moved along by the test.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { LocalCopy } from '../browser/localCopy';
import { createRegisterTexts, joinedPieces } from '../registerText';
import { createCopySchedule } from './copySchedule';
import type { Pending } from './saveSequencer';

/** Saves as the schedule sees them, moved along by the test. */
function progress() {
  const state = { latest: null as Pending | null, stored: 0, failed: null as number | null, busy: false };
  return {
    state,
    saves: {
      latest: () => state.latest,
      isStored: (p: Pending) => p.seq <= state.stored,
      hasFailed: (p: Pending) => p.seq === state.failed,
      busy: () => state.busy,
    },
  };
}

/** A copy that records what it was given, and fits only registers shorter than `fits` characters. */
function recordingCopy(log: string[], fits = Infinity): LocalCopy {
  const tried = (kind: string, text: readonly string[]) => {
    const joined = joinedPieces(text);
    const fitted = joined.length < fits;
    log.push(`${kind} ${JSON.parse(joined).n}${fitted ? '' : ' (too long)'}`);
    return fitted;
  };
  return {
    read: () => null,
    write: (text) => tried('write', text),
    makeRoom: (text) => tried('make room', text),
    remove: () => undefined,
  };
}

describe('the key-value copy schedule', () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it('writes the copy in a task of its own once the save of the same register has been tried', async () => {
    const log: string[] = [];
    const { state, saves } = progress();
    const copies = createCopySchedule(recordingCopy(log), createRegisterTexts(), saves);
    state.latest = { seq: 1, document: { n: 1 } };
    copies.changed(state.latest, false);
    state.busy = true;
    copies.afterSave();
    await vi.advanceTimersByTimeAsync(0);
    expect(log).toEqual([]);
    state.busy = false;
    state.failed = 1;
    copies.afterSave();
    expect(log).toEqual([]);
    await vi.advanceTimersByTimeAsync(0);
    expect(log).toEqual(['write 1']);
  });

  it('writes at once when told to, and a copy still waiting when flushed', () => {
    const log: string[] = [];
    const { state, saves } = progress();
    const copies = createCopySchedule(recordingCopy(log), createRegisterTexts(), saves);
    state.latest = { seq: 1, document: { n: 1 } };
    copies.changed(state.latest, true);
    state.latest = { seq: 2, document: { n: 2 } };
    copies.changed(state.latest, false);
    copies.flush();
    expect(log).toEqual(['write 1', 'write 2']);
  });

  it('keeps the older copy for a register too long for it until that register is stored', () => {
    const log: string[] = [];
    const { state, saves } = progress();
    const copies = createCopySchedule(recordingCopy(log, 12), createRegisterTexts(), saves);
    const large = { seq: 1, document: { n: 1, pad: 'xxxx' } };
    state.latest = large;
    copies.changed(large, true);
    copies.stored({ seq: 2, document: { n: 2 } });
    expect(log).toEqual(['write 1 (too long)']);
    copies.stored(large);
    expect(log).toEqual(['write 1 (too long)', 'make room 1 (too long)']);
    copies.stored(large);
    expect(log).toHaveLength(2);
  });

  it('writes nothing more once frozen or stopped', async () => {
    const log: string[] = [];
    const { state, saves } = progress();
    const frozen = createCopySchedule(recordingCopy(log), createRegisterTexts(), saves);
    state.latest = { seq: 1, document: { n: 1 } };
    frozen.freeze();
    frozen.changed(state.latest, true);
    const stopped = createCopySchedule(recordingCopy(log), createRegisterTexts(), saves);
    stopped.changed(state.latest, false);
    state.stored = 1;
    stopped.afterSave();
    stopped.stop();
    await vi.advanceTimersByTimeAsync(0);
    stopped.flush();
    expect(log).toEqual([]);
  });

  it('writes a waiting copy when the page leaves, and every change at once until it is back', () => {
    const log: string[] = [];
    const { state, saves } = progress();
    const copies = createCopySchedule(recordingCopy(log), createRegisterTexts(), saves);
    state.latest = { seq: 1, document: { n: 1 } };
    copies.changed(state.latest, false);
    state.busy = true;
    expect(copies.leaving()).toBe(true);
    expect(log).toEqual(['write 1']);
    // Already copied: not written again.
    expect(copies.leaving()).toBe(true);
    state.latest = { seq: 2, document: { n: 2 } };
    copies.changed(state.latest, false);
    expect(log).toEqual(['write 1', 'write 2']);
    copies.back();
    state.latest = { seq: 3, document: { n: 3 } };
    copies.changed(state.latest, false);
    expect(log).toEqual(['write 1', 'write 2']);
  });

  it('answers that the copy is not ahead when the latest register is stored, did not fit, or the copy is frozen', () => {
    const log: string[] = [];
    const { state, saves } = progress();
    const stored = createCopySchedule(recordingCopy(log), createRegisterTexts(), saves);
    state.latest = { seq: 1, document: { n: 1 } };
    state.stored = 1;
    expect(stored.leaving()).toBe(false);
    state.stored = 0;
    const tooLong = createCopySchedule(recordingCopy(log, 5), createRegisterTexts(), saves);
    tooLong.changed(state.latest, false);
    expect(tooLong.leaving()).toBe(false);
    const frozen = createCopySchedule(recordingCopy(log), createRegisterTexts(), saves);
    frozen.freeze();
    expect(frozen.leaving()).toBe(false);
    expect(log).toEqual(['write 1 (too long)']);
  });
});
