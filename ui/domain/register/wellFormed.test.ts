import { describe, expect, it } from 'vitest';
import { wellFormedJson, wellFormedText, wellFormedValue } from './wellFormed';

describe('unpaired surrogates', () => {
  it.each<[string, string, string]>([
    ['a cut emoji at the end', 'ANA \ud83d', 'ANA \ufffd'],
    ['a cut emoji at the start', '\ude00ANA', '\ufffdANA'],
    ['two high halves', '\ud83d\ud83d', '\ufffd\ufffd'],
    ['a whole emoji', 'ANA \ud83d\ude00', 'ANA \ud83d\ude00'],
    ['a whole emoji after a lone half', '\ud83d\ud83d\ude00', '\ufffd\ud83d\ude00'],
    ['plain Croatian text', 'ŠIMIĆ Đurđa', 'ŠIMIĆ Đurđa'],
    ['an empty text', '', ''],
  ])('%s', (_case, text, expected) => {
    expect(wellFormedText(text)).toBe(expected);
  });

  it('replaces them in every text of a parsed value, keys included, and keeps unchanged parts', () => {
    const untouched = { id: 'e-2', leaves: [] };
    const value = { employees: [{ id: 'e-1', name: 'ANA \ud83d' }, untouched], ['k\udc00']: 1, n: 3 };
    const result = wellFormedValue(value);
    expect(result).toEqual({ employees: [{ id: 'e-1', name: 'ANA \ufffd' }, untouched], ['k\ufffd']: 1, n: 3 });
    expect(result.employees[1]).toBe(untouched);
    const clean = { a: ['x', { b: 'y' }] };
    expect(wellFormedValue(clean)).toBe(clean);
  });

  it.each<[string, string]>([
    ['a lone half', 'ANA \ud83d'],
    ['a lone low half', '\udc00'],
    ['a backslash text that only looks like an escape', 'C:\\ud83d'],
    ['a whole emoji', '\ud83d\ude00'],
  ])('writes JSON.stringify of %s as JSON any strict reader accepts, with the same meaning otherwise', (_case, text) => {
    const json = wellFormedJson(JSON.stringify(text));
    expect(json).not.toMatch(/(?<!\\)(\\\\)*\\ud[89a-f]/i);
    expect(JSON.parse(json)).toBe(wellFormedText(text));
  });
});
