// @vitest-environment happy-dom
// The mark that the key-value copy is ahead of the browser's database, and the page leaving.
import { describe, expect, it } from 'vitest';
import { createUnstoredCopyMark, onPageLeaving, UNSTORED_COPY_KEY } from './unstoredCopy';

describe('the unstored copy mark', () => {
  it('is set, read and cleared beside the copy', () => {
    localStorage.clear();
    const mark = createUnstoredCopyMark();
    expect(mark.since()).toBeNull();
    mark.set('2026-06-15T08:30:00.000Z');
    expect(localStorage.getItem(UNSTORED_COPY_KEY)).toBe('2026-06-15T08:30:00.000Z');
    expect(mark.since()).toBe('2026-06-15T08:30:00.000Z');
    mark.clear();
    expect(mark.since()).toBeNull();
  });

  it('never fails where the key-value store refuses', () => {
    const refusing = {
      getItem() {
        throw new Error('SecurityError');
      },
      setItem() {
        throw new Error('QuotaExceededError');
      },
      removeItem() {
        throw new Error('SecurityError');
      },
    } as unknown as Storage;
    const mark = createUnstoredCopyMark(() => refusing);
    expect(mark.since()).toBeNull();
    expect(() => mark.set('2026-06-15T08:30:00.000Z')).not.toThrow();
    expect(() => mark.clear()).not.toThrow();
    expect(createUnstoredCopyMark(() => undefined).since()).toBeNull();
  });
});

describe('the page leaving', () => {
  const setVisibility = (state: 'hidden' | 'visible'): void => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
    document.dispatchEvent(new Event('visibilitychange'));
  };

  it('is told on hiding and unloading, back on showing, and no more once stopped', () => {
    const seen: string[] = [];
    const stop = onPageLeaving(
      () => seen.push('leaving'),
      () => seen.push('back'),
    );
    setVisibility('hidden');
    setVisibility('visible');
    window.dispatchEvent(new Event('pagehide'));
    stop();
    setVisibility('hidden');
    window.dispatchEvent(new Event('pagehide'));
    setVisibility('visible');
    expect(seen).toEqual(['leaving', 'back', 'leaving']);
  });
});
