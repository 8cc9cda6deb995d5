import { describe, expect, it } from 'vitest';
import { monthGrid, parseTypedDate, withinLimits } from './dateText';

describe('typed dates', () => {
  it.each<[string, string | null]>([
    ['05. 08. 2025.', '2025-08-05'],
    ['5.8.2025', '2025-08-05'],
    [' 5. 8. 2025 ', '2025-08-05'],
    ['05/08/2025', '2025-08-05'],
    ['2025-08-05', '2025-08-05'],
    ['29. 02. 2024.', '2024-02-29'],
    ['29. 02. 2025.', null],
    ['31. 04. 2025.', null],
    ['00. 01. 2025.', null],
    ['12. 13. 2025.', null],
    ['5. 8. 25.', null],
    ['31. 12. 2100.', '2100-12-31'],
    ['1. 1. 9999.', null],
    ['1. 1. 1899.', null],
    ['sutra', null],
    ['', null],
  ])('"%s" reads as %s', (text, expected) => {
    expect(parseTypedDate(text)).toBe(expected);
  });

  it('respects both limits inclusively', () => {
    expect(withinLimits('2025-01-10', '2025-01-10', '2025-01-20')).toBe(true);
    expect(withinLimits('2025-01-09', '2025-01-10')).toBe(false);
    expect(withinLimits('2025-01-21', undefined, '2025-01-20')).toBe(false);
  });
});

describe('month grid', () => {
  it.each([
    ['2026-01', 3, 31], // 1 January 2026 is a Thursday
    ['2024-02', 3, 29],
    ['2025-09', 0, 30], // starts on a Monday
    ['2026-03', 6, 31], // starts on a Sunday
  ])('%s has %i empty cells before %i days', (month, leading, days) => {
    const cells = monthGrid(month);
    expect(cells.slice(0, leading).every((c) => c === null)).toBe(true);
    expect(cells[leading]).toBe(`${month}-01`);
    expect(cells.length - leading).toBe(days);
  });
});
