// The sheet-name rule: forbidden characters, length, uniqueness and apostrophes.
import { describe, expect, it } from 'vitest';
import { sheetNameFor } from './sheetName';

const forty = 'Evidencija godišnjih odmora i odsutnosti'; // 40 characters

describe('sheetNameFor', () => {
  it.each([
    ['a plain name stays', ['Zbirni pregled'], ['Zbirni pregled']],
    ['forbidden characters become spaces', ['Obračun: plaće/2026'], ['Obračun  plaće 2026']],
    ['a name of colons only is called Podaci', [':::'], ['Podaci']],
    ['a second such sheet gets a counter', [':::', '[]'], ['Podaci', 'Podaci 2']],
    ['names differing in case are distinct', ['Bolovanja', 'BOLOVANJA'], ['Bolovanja', 'BOLOVANJA 2']],
    ['Croatian letters compare case-insensitively', ['Čekanje', 'čEKANJE'], ['Čekanje', 'čEKANJE 2']],
    ['a 40-character name is cut to 31', [forty], [forty.slice(0, 31)]],
    ['its duplicate keeps 27 characters and a counter', [forty, forty], [forty.slice(0, 31), `${forty.slice(0, 27)} 2`]],
    ['counters keep counting', ['A', 'a', 'A'], ['A', 'a 2', 'A 3']],
    ['leading and trailing blanks are trimmed', ['  Ana Horvat  '], ['Ana Horvat']],
    ['edge apostrophes are dropped', ["'Ana'", "O'Brien"], ['Ana', "O'Brien"]],
    ['an apostrophe exposed by the cut is dropped', [`${'x'.repeat(30)}'y`], ['x'.repeat(30)]],
    ['only apostrophes fall back to Podaci', ["'''"], ['Podaci']],
    ['control characters are dropped', ['Ana\u000bHorvat'], ['AnaHorvat']],
    ['the cut never splits a surrogate pair', [`${'x'.repeat(30)}😀`], ['x'.repeat(30)]],
  ])('%s', (_, wanted, expected) => {
    const used = new Set<string>();
    expect(wanted.map((name) => sheetNameFor(name, used))).toEqual(expected);
  });

  it('extends the set with the lower-cased chosen names', () => {
    const used = new Set<string>(['podaci']);
    expect(sheetNameFor('', used)).toBe('Podaci 2');
    expect([...used]).toEqual(['podaci', 'podaci 2']);
  });
});
