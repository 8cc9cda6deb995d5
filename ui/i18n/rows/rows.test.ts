import { describe, expect, it } from 'vitest';
import { dictionary } from '../dictionary';
import { dictionaryAdditions } from '../dictionaryAdditions';
import { translateText } from '../translate';
import { viewRows } from './index';

// A short row of one view must not swallow the start of a longer text of another.
describe('texts shared by several views', () => {
  it.each([
    ['+ Dodaj zaposlenika', '+ Add employee'],
    ['+ Dodaj odsutnost', '+ Add absence'],
    ['+ Dodaj', '+ Add'],
  ])('"%s" reads "%s" in English', (croatian, english) => {
    expect(translateText(croatian, 'en')).toBe(english);
  });
});

describe('the rows after the dictionary', () => {
  it('translate each text once, so that no English rendering is dead', () => {
    const seen = new Set(dictionary.map(([croatian]) => croatian));
    const repeated = [...dictionaryAdditions, ...viewRows].map(([croatian]) => croatian).filter((croatian) => seen.has(croatian) || !seen.add(croatian));
    expect(repeated).toEqual([]);
  });
});
