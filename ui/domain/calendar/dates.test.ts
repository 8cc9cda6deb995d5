import { describe, expect, it } from 'vitest';
import {
  addDays,
  addMonths,
  calendarDays,
  dateOfMoment,
  daysOfMonth,
  formatDate,
  formatDateTime,
  formatIsoDate,
  isIsoDate,
  parseIsoDate,
  mondayFirstWeekday,
  weekday,
  WEEKDAY_SHORT_NAMES,
} from './dates';

describe('date arithmetic', () => {
  it.each([
    ['2025-01-31', 1, '2025-02-28'],
    ['2024-01-31', 1, '2024-02-29'],
    ['2025-08-31', 6, '2026-02-28'],
    ['2024-02-29', 12, '2025-02-28'],
    ['2025-03-15', -3, '2024-12-15'],
    ['2025-12-31', 2, '2026-02-28'],
    ['2025-03-01', 6, '2025-09-01'],
  ])('addMonths(%s, %i) is %s', (date, n, expected) => {
    expect(addMonths(date, n)).toBe(expected);
  });

  it.each([
    ['2024-02-28', 1, '2024-02-29'],
    ['2025-02-28', 1, '2025-03-01'],
    ['2025-12-31', 1, '2026-01-01'],
    ['2025-03-30', 1, '2025-03-31'],
    ['2025-10-26', 1, '2025-10-27'],
    ['2025-01-01', -1, '2024-12-31'],
    ['2000-02-28', 1, '2000-02-29'],
    ['1900-02-28', 1, '1900-03-01'],
  ])('addDays(%s, %i) is %s across month, year and daylight-saving changes', (date, n, expected) => {
    expect(addDays(date, n)).toBe(expected);
  });

  it.each([
    ['2025-01-01', '2025-12-31', 365],
    ['2024-01-01', '2024-12-31', 366],
    ['2025-03-10', '2025-03-10', 1],
    ['2025-03-11', '2025-03-10', 0],
    ['2025-03-29', '2025-03-31', 3],
  ])('calendarDays(%s, %s) is %i', (start, end, expected) => {
    expect(calendarDays(start, end)).toBe(expected);
  });

  it('counts the columns of a week from Monday and names them', () => {
    expect(['2025-04-14', '2025-04-19', '2025-04-20'].map(mondayFirstWeekday)).toEqual([0, 5, 6]);
    expect(WEEKDAY_SHORT_NAMES[mondayFirstWeekday('2025-04-20')]).toBe('Ned');
    expect(WEEKDAY_SHORT_NAMES[mondayFirstWeekday('2025-04-14')]).toBe('Pon');
  });

  it('gives weekdays with Sunday as 0', () => {
    expect(weekday('2025-04-20')).toBe(0);
    expect(weekday('2027-12-25')).toBe(6);
    expect(weekday('1970-01-01')).toBe(4);
  });

  it('parses at local noon and formats back to the same day', () => {
    for (const date of ['2025-03-30', '2025-10-26', '2024-02-29', '0999-12-31']) {
      const d = parseIsoDate(date);
      expect(d.getHours()).toBe(12);
      expect(formatIsoDate(d)).toBe(date);
    }
  });

  it.each([
    ['2025-02-28', true],
    ['2024-02-29', true],
    ['2025-02-29', false],
    ['2025-02-30', false],
    ['2025-13-01', false],
    ['2025-1-01', false],
    ['', false],
    [null, false],
    [20250101, false],
  ])('isIsoDate(%s) is %s', (value, expected) => {
    expect(isIsoDate(value)).toBe(expected);
  });

  it('lists the days of a month', () => {
    expect(daysOfMonth('2024-02')).toHaveLength(29);
    expect(daysOfMonth('2025-02').slice(-1)).toEqual(['2025-02-28']);
  });

  it('reads a stored date or moment as a calendar date', () => {
    expect(dateOfMoment('2025-08-15')).toBe('2025-08-15');
    expect(dateOfMoment('2025-02-30')).toBeUndefined();
    expect(dateOfMoment(formatIsoDate(new Date(2025, 7, 15, 23, 30)) + 'T00:00:00')).toBe('2025-08-15');
    expect(dateOfMoment(42)).toBeUndefined();
  });
});

describe('short date format', () => {
  it.each([
    ['2025-08-05', 'hr', '05. 08. 2025.'],
    ['2025-08-05', 'en', '05/08/2025'],
    [null, 'hr', '—'],
    [undefined, 'en', '—'],
  ] as const)('formatDate(%s, %s) is %s', (date, language, expected) => {
    expect(formatDate(date, language)).toBe(expected);
  });
});

describe('moment formats', () => {
  it('writes a moment as the local short date with hours and minutes', () => {
    const local = new Date(2025, 7, 5, 9, 7);
    expect(formatDateTime(local.toISOString(), 'hr')).toBe('05. 08. 2025. 09:07');
    expect(formatDateTime(local.toISOString(), 'en')).toBe('05/08/2025 09:07');
    expect(formatDateTime(undefined)).toBe('—');
  });

  it('adds the seconds where two moments of one minute must be told apart', () => {
    const local = new Date(2025, 7, 5, 9, 7, 4);
    expect(formatDateTime(local.toISOString(), 'hr', true)).toBe('05. 08. 2025. 09:07:04');
  });
});
