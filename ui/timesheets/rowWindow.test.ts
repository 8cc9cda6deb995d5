// Which rows a long list renders for a scroll position.
import { expect, it } from 'vitest';
import { windowRange } from './rowWindow';

it.each([
  [0, 520, 52, 500, { start: 0, end: 26 }],
  [5200, 520, 52, 500, { start: 92, end: 118 }],
  [26000, 520, 52, 500, { start: 474, end: 500 }],
  [0, 520, 52, 3, { start: 0, end: 3 }],
  [0, 0, 52, 500, { start: 0, end: 17 }],
])('scrolled to %d in a %d px view renders %o', (top, view, height, count, expected) => {
  expect(windowRange(top, view, height, count)).toEqual(expected);
});
