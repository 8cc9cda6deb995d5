// The column shares and chunks of a long table in the preview.
import { describe, expect, it } from 'vitest';
import { data } from '../text';
import { chunksOf, columnShares } from './tableLayout';

describe('the column shares of a chunked table', () => {
  it('follow the longest texts when they fit on the line', () => {
    expect(columnShares(['Od', 'Napomena'], [[data('01. 02. 2025.'), data('kratko')]])).toEqual([60, 40]);
  });

  it('keep a date whole and let long notes give way when the line is full', () => {
    const note = data('riječ '.repeat(60));
    const [date, text] = columnShares(['Od', 'Napomena'], [[data('01. 02. 2025.'), note]]);
    // The note may wrap; the date keeps its 13 characters and the padding, of a 110-character line.
    expect(date).toBeCloseTo((15 / 110) * 100, 0);
    expect(date + text).toBeCloseTo(100, 5);
  });

  it('count numbers as written and ignore cells beyond the headings', () => {
    expect(columnShares(['A', 'B'], [[12345, 7, 'extra']])).toEqual([70, 30]);
  });
});

describe('chunks of rows', () => {
  it.each([
    [0, []],
    [3, [2, 1]],
    [4, [2, 2]],
  ])('split %i rows by two into %j', (count, sizes) => {
    expect(chunksOf(Array.from({ length: count }, (_, i) => i), 2).map((c) => c.length)).toEqual(sizes);
  });
});
