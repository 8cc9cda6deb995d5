// Numbers, amounts, months, sentence-ending dates and counted words as the interface writes them.
import { describe, expect, it } from 'vitest';
import { dateEndingSentence, endSentence, formatEuros, formatMonth, formatNumber, plural } from './format';

describe('figures', () => {
  it.each([
    [7.5, 'hr', '7,5'],
    [7.5, 'en', '7.5'],
    [12, 'hr', '12'],
    [1 / 3, 'hr', '0,33'],
    [2.005, 'en', '2.01'],
    [-2.5, 'hr', '\u22122,5'],
    [-3, 'hr', '\u22123'],
    [-3, 'en', '-3'],
    [12345.5, 'hr', '12345,5'],
    [12345.5, 'en', '12345.5'],
    [-0, 'hr', '0'],
    [-0.001, 'hr', '0'],
    [Number.NaN, 'hr', '0'],
    [Number.POSITIVE_INFINITY, 'en', '0'],
    ['7', 'hr', '0'],
    [undefined, 'en', '0'],
  ] as const)('%s in %s reads "%s"', (value, language, expected) => {
    expect(formatNumber(value, language)).toBe(expected);
  });

  it('writes euro amounts as the locale does', () => {
    expect(formatEuros(245, 'hr')).toBe('245,00\u00a0€');
    expect(formatEuros(245, 'en')).toBe('€245.00');
  });
});

describe('month names', () => {
  it('names the month and year in the language', () => {
    expect(formatMonth('2025-08-05', 'en')).toBe('August 2025');
    expect(formatMonth('2025-08', 'en')).toBe('August 2025');
    expect(formatMonth('2025-08-05', 'hr').toLowerCase()).toContain('2025');
    expect(formatMonth('2025-08-05', 'hr').toLowerCase()).toMatch(/kolovoz/);
  });
});

describe('a date that ends a sentence', () => {
  it('takes no second full stop after a Croatian date', () => {
    expect(dateEndingSentence('2026-08-14', 'hr')).toBe('14. 08. 2026.');
    expect(endSentence('Odjava 14. 08. 2026.')).toBe('Odjava 14. 08. 2026.');
  });

  it('gets its full stop after an English date and after no date at all', () => {
    expect(dateEndingSentence('2026-08-14', 'en')).toBe('14/08/2026.');
    expect(dateEndingSentence(null, 'hr')).toBe('—.');
    expect(endSentence('Odjava 14/08/2026')).toBe('Odjava 14/08/2026.');
  });
});

describe('counted words', () => {
  const days = { one: 'dan', few: 'dana', other: 'dana' };
  const employees = { one: 'radnik', few: 'radnika', other: 'radnika' };
  const records = { one: 'zapis', few: 'zapisa', other: 'zapisa' };

  it.each([
    [1, 'dan'],
    [21, 'dan'],
    [11, 'dana'],
    [2, 'dana'],
    [5, 'dana'],
  ])('%i takes "%s"', (count, expected) => {
    expect(plural(count, days)).toBe(expected);
  });

  it('tells the few form from the other one', () => {
    const forms = { one: 'one', few: 'few', other: 'other' };
    expect([1, 2, 4, 5, 12, 14, 22, 0].map((n) => plural(n, forms))).toEqual(['one', 'few', 'few', 'other', 'other', 'other', 'few', 'other']);
    expect(plural(101, employees)).toBe('radnik');
    expect(plural(3, records)).toBe('zapisa');
  });
});
