import { describe, expect, it } from 'vitest';
import { translateText } from '../translate';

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
