// Which rows a long list renders for a scroll position.
import { describe, expect, it } from 'vitest';
import { rowWindow } from './rowWindow';

describe('rows rendered of a long list', () => {
  const base = { rowHeight: 50, viewportHeight: 500, overscan: 5, renderAllUpTo: 100 };

  it.each([
    ['a short list whole, however far scrolled', { count: 100, scrolled: 2000 }, { start: 0, end: 100, padTop: 0, padBottom: 0 }],
    ['the top of a long list', { count: 500, scrolled: 0 }, { start: 0, end: 15, padTop: 0, padBottom: 485 * 50 }],
    ['the middle, with a margin on both sides', { count: 500, scrolled: 5000 }, { start: 95, end: 115, padTop: 95 * 50, padBottom: 385 * 50 }],
    ['the end, never past the last row', { count: 500, scrolled: 24_800 }, { start: 485, end: 500, padTop: 485 * 50, padBottom: 0 }],
    ['a scroll beyond the end (the list just got shorter)', { count: 150, scrolled: 24_800 }, { start: 135, end: 150, padTop: 135 * 50, padBottom: 0 }],
    ['the header still in view', { count: 500, scrolled: -40 }, { start: 0, end: 15, padTop: 0, padBottom: 485 * 50 }],
  ])('%s', (_, input, expected) => {
    expect(rowWindow({ ...base, ...input })).toEqual(expected);
  });

  it('keeps the spacers and rows together as tall as the whole list', () => {
    for (const scrolled of [0, 1234, 9999, 20_000]) {
      const w = rowWindow({ ...base, count: 437, scrolled });
      expect(w.padTop + (w.end - w.start) * 50 + w.padBottom).toBe(437 * 50);
    }
  });
});

// The timesheets' tables and lists, with the default margin and their fixed row heights.
it.each([
  [0, 520, 52, 500, { start: 0, end: 22, padTop: 0, padBottom: 478 * 52 }],
  [5200, 520, 52, 500, { start: 88, end: 122, padTop: 88 * 52, padBottom: 378 * 52 }],
  [26000, 520, 52, 500, { start: 478, end: 500, padTop: 478 * 52, padBottom: 0 }],
  [0, 520, 52, 3, { start: 0, end: 3, padTop: 0, padBottom: 0 }],
  [0, 0, 52, 500, { start: 0, end: 12, padTop: 0, padBottom: 488 * 52 }],
])('scrolled to %d in a %d px view of %d px rows, %d of them, renders %o', (scrolled, viewportHeight, rowHeight, count, expected) => {
  expect(rowWindow({ count: count as number, rowHeight, scrolled, viewportHeight })).toEqual(expected);
});

