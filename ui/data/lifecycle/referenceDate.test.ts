// The reference date looked at every minute, on a fake clock.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createReferenceDate } from './referenceDate';

describe('the reference date', () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval', 'Date'] });
    vi.setSystemTime(new Date(2025, 0, 15, 23, 58, 30));
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it('moves to the next day at the first look after midnight, and tells of it once', () => {
    const moved: string[] = [];
    const date = createReferenceDate(() => new Date(), (day) => moved.push(day));
    expect(date.reset()).toBe('2025-01-15');
    date.watch();
    vi.advanceTimersByTime(60_000);
    expect(date.current()).toBe('2025-01-15');
    vi.advanceTimersByTime(60_000);
    expect(date.current()).toBe('2025-01-16');
    vi.advanceTimersByTime(5 * 60_000);
    expect(moved).toEqual(['2025-01-16']);
  });

  it('looks no more once stopped', () => {
    const moved: string[] = [];
    const date = createReferenceDate(() => new Date(), (day) => moved.push(day));
    date.watch();
    date.stop();
    vi.advanceTimersByTime(10 * 60_000);
    expect(moved).toEqual([]);
    expect(date.current()).toBe('2025-01-15');
  });
});
