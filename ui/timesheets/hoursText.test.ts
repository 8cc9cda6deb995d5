// Hours written in the timesheets' tables and read from typed input.
import { describe, expect, it } from 'vitest';
import { emptyWorkTimeEntry, WORK_TIME_FIELDS } from '../domain';
import { hoursCell, parseHours, withTypedHours } from './hoursText';

describe('typed hours', () => {
  it.each([
    ['8', 8],
    ['7,5', 7.5],
    ['7.25', 7.25],
    ['', 0],
    ['-3', 0],
    ['-0,5', 0],
    ['osam', 0],
    ['-', 0],
    ['25', 25],
    [' 8 ', 8],
    [',5', 0.5],
    ['1.000,5', Number.NaN],
    ['8,0,1', Number.NaN],
    ['8-', Number.NaN],
    ['1 000', Number.NaN],
  ])('reads "%s" as %d', (text, hours) => {
    expect(parseHours(text)).toBe(hours);
  });
});

describe('hours in a table cell', () => {
  it.each([
    [0, '—'],
    [8, '8'],
    [7.5, '7.5'],
    [1 / 3, '0.33'],
  ])('%d reads "%s"', (hours, text) => {
    expect(hoursCell(hours)).toBe(text);
  });
});

describe('an entry with typed hours', () => {
  it('takes each field as typed and leaves the rest of the entry alone', () => {
    const fields = WORK_TIME_FIELDS.filter((f) => f.key === 'regularHours' || f.key === 'overtimeHours');
    const start = { ...emptyWorkTimeEntry('work-1', '2025-06-09'), regularHours: 4, sickHours: 8, note: 'x' };
    expect(withTypedHours(start, fields, { regularHours: '7,5' })).toEqual({ ...start, regularHours: 7.5, overtimeHours: 0 });
    expect(start.regularHours).toBe(4);
  });
});
