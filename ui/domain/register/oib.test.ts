import { describe, expect, it } from 'vitest';
import { isValidOib, oibCheckDigit } from './oib';

describe('isValidOib', () => {
  it.each([
    ['69435151530', true],
    ['94577403194', true],
    ['00000000001', true],
    ['694 3515 1530', true],
    [' 69435151530\t', true],
    ['69435151531', false],
    ['69435151539', false],
    ['6943515153', false],
    ['694351515300', false],
    ['6943515153a', false],
    ['69435-151530', false],
    ['', false],
    [null, false],
    [69435151530, false],
  ])('%s → %s', (value, expected) => {
    expect(isValidOib(value)).toBe(expected);
  });

  it('accepts exactly one check digit for any ten digits', () => {
    for (const first of ['0000000000', '1234567890', '9999999999', '5000000000']) {
      const valid = [...'0123456789'].filter((d) => isValidOib(first + d));
      expect(valid).toEqual([String(oibCheckDigit(first))]);
    }
  });
});
