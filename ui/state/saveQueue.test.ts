// @vitest-environment happy-dom
// The save queue: changes handed over in order once the page has painted them.
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { AppState } from '../domain';
import { createSaveQueue } from './saveQueue';

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

const doc = (n: number) => ({ year: n }) as unknown as AppState;

describe('save queue', () => {
  it('saves every change in order after the next frame, or after the fallback when no frame comes', () => {
    vi.useFakeTimers({ toFake: ['setTimeout'] });
    const frames: FrameRequestCallback[] = [];
    vi.stubGlobal('requestAnimationFrame', (callback: FrameRequestCallback) => frames.push(callback));
    const saved: number[] = [];
    const queue = createSaveQueue((d) => saved.push(d.year), 100);
    queue.push(doc(1));
    queue.push(doc(2));
    expect(frames).toHaveLength(1);
    expect(saved).toEqual([]);
    frames.shift()!(0);
    vi.advanceTimersByTime(0);
    expect(saved).toEqual([1, 2]);
    // a hidden page draws no frame: the fallback saves
    queue.push(doc(3));
    vi.advanceTimersByTime(99);
    expect(saved).toEqual([1, 2]);
    vi.advanceTimersByTime(1);
    expect(saved).toEqual([1, 2, 3]);
    frames.shift()!(0);
    vi.advanceTimersByTime(1000);
    expect(saved).toEqual([1, 2, 3]);
  });

  it('saves what is pending when the page is left or the shell stops', () => {
    const saved: number[] = [];
    const queue = createSaveQueue((d) => saved.push(d.year));
    queue.push(doc(1));
    window.dispatchEvent(new Event('pagehide'));
    expect(saved).toEqual([1]);
    queue.push(doc(2));
    queue.flush();
    expect(saved).toEqual([1, 2]);
  });

  it('tells when changes start to wait and when all of them have been handed over', () => {
    const told: Array<boolean | number> = [];
    const queue = createSaveQueue((d) => told.push(d.year), 100, (waiting) => told.push(waiting));
    queue.push(doc(1));
    queue.push(doc(2));
    expect(told).toEqual([true]);
    queue.drain();
    expect(told).toEqual([true, 1, 2, false]);
    queue.drain();
    expect(told).toEqual([true, 1, 2, false]);
    queue.flush();
  });
});
