// The held-changes marker: what it keeps in the web view's database, with which mark, and when it clears it.
import { describe, expect, it } from 'vitest';
import type { HeldChanges } from '../browser/heldChanges';
import { createMemoryStorage } from '../testing/memoryStorage';
import type { RegisterStorage } from '../types';
import { createHeldMarker } from './heldMarker';

/** Held changes that record each keep and clear, and keep as long as `keeps` says. */
function recordingHeld(log: string[], keeps = () => true): HeldChanges {
  return {
    mark: async () => null,
    since: async () => null,
    keep: async (document, since, keptAt) => {
      log.push(`keep ${JSON.stringify(document)} since ${since ?? '-'} at ${keptAt ?? '-'}`);
      return keeps();
    },
    read: async () => null,
    clear: async () => void log.push('clear'),
  };
}

function clock() {
  let minute = 0;
  return () => new Date(Date.UTC(2026, 2, 2, 10, minute++));
}

describe('the held-changes marker', () => {
  it('marks the kept register with the first change not stored, and clears the mark once all is stored', async () => {
    const log: string[] = [];
    const marker = createHeldMarker({ held: recordingHeld(log), storage: () => createMemoryStorage(), now: clock(), onKeptLocally: () => undefined });
    marker.changed(1);
    marker.changed(2);
    expect(marker.since()).toBe('2026-03-02T10:00:00.000Z');
    marker.confirmed(1);
    expect(marker.since()).toBe('2026-03-02T10:01:00.000Z');
    marker.keep({ n: 2 });
    marker.confirmed(2);
    marker.allStored();
    await marker.settled();
    expect(log).toEqual(['keep {"n":2} since 2026-03-02T10:01:00.000Z at 2026-03-02T10:02:00.000Z', 'clear']);
    expect(marker.since()).toBeNull();
  });

  it('keeps a register without a mark when the office changed nothing, and clears nothing after it', async () => {
    const log: string[] = [];
    const marker = createHeldMarker({ held: recordingHeld(log), storage: () => createMemoryStorage(), now: clock(), onKeptLocally: () => undefined });
    marker.keep({ n: 1 });
    marker.allStored();
    await marker.settled();
    expect(log).toEqual(['keep {"n":1} since - at -']);
  });

  it('carries the mark of an earlier held session until the latest register is stored', async () => {
    const log: string[] = [];
    const marker = createHeldMarker({ held: recordingHeld(log), storage: () => createMemoryStorage(), now: clock(), onKeptLocally: () => undefined });
    marker.carry('2026-02-27T08:00:00.000Z');
    marker.changed(1);
    expect(marker.since()).toBe('2026-02-27T08:00:00.000Z');
    marker.released();
    marker.confirmed(1);
    marker.allStored();
    await marker.settled();
    expect(log).toEqual(['clear']);
    expect(marker.since()).toBeNull();
  });

  it('holds nothing without the host, where the web view stores the register itself', async () => {
    const log: string[] = [];
    const browser = { ...createMemoryStorage(), kind: 'browser' } as RegisterStorage;
    const marker = createHeldMarker({ held: recordingHeld(log), storage: () => browser, now: clock(), onKeptLocally: () => undefined });
    marker.changed(1);
    marker.keep({ n: 1 });
    await marker.settled();
    expect(log).toEqual([]);
  });

  it('tells when the web view could not keep the changes, and when it could again', async () => {
    const told: boolean[] = [];
    let keeps = false;
    const marker = createHeldMarker({ held: recordingHeld([], () => keeps), storage: () => createMemoryStorage(), now: clock(), onKeptLocally: (kept) => told.push(kept) });
    marker.changed(1);
    marker.keep({ n: 1 });
    marker.keep({ n: 1 });
    await marker.settled();
    expect(marker.keptLocally()).toBe(false);
    keeps = true;
    marker.keep({ n: 1 });
    await marker.settled();
    expect(told).toEqual([false, true]);
    expect(marker.keptLocally()).toBe(true);
  });
});
