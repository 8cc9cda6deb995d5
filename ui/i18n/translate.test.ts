import { afterEach, describe, expect, it } from 'vitest';
import { dictionary } from './dictionary';
import { dictionaryAdditions } from './dictionaryAdditions';
import { viewRows } from './rows';
import { setInterfaceLanguage } from './language';
import { replacePartialMatches, translateText } from './translate';

describe('translateText', () => {
  afterEach(() => setInterfaceLanguage('hr'));

  it.each([
    ['exact key', 'Spremljeno', 'Saved'],
    ['exact key keeps the blanks around it', ' Spremljeno ', ' Saved '],
    ['exact key keeps line breaks and tabs', '\n\tNatrag  ', '\n\tBack  '],
    ['keys are case-sensitive', 'spremljeno', 'spremljeno'],
    ['"Danas" without its colon is no key', 'Danas', 'Danas'],
    ['"Danas:" is', 'Danas:', 'Today:'],
    ['a key is not replaced inside a longer word', 'Uredi', 'Edit'],
    ['a shorter key inside a longer word stays', 'Uredovno', 'Uredovno'],
    ['keys shorter than four characters only as a whole text', 'Ne', 'No'],
    ['short keys are not found inside a text', 'Ne znam', 'Ne znam'],
    ['short weekday key', ' Čet ', ' Thu '],
    ['the longest key at a position wins', 'Radnik je odjavljen 2026-05-31', 'The employee was terminated on 2026-05-31'],
    ['a shorter key stands alone next to a longer one', 'Ured · Uredi', 'Office · Edit'],
    ['keys followed by a digit do not match', 'Ured1', 'Ured1'],
    ['keys preceded by a letter do not match', 'xUred', 'xUred'],
    ['punctuation is a boundary', '(Ured)', '(Office)'],
    ['unknown text stays Croatian', 'Ivana Horvat', 'Ivana Horvat'],
    ['key with regular-expression characters', 'Najmanje prisutnih (%) = 50', 'Minimum present (%) = 50'],
    ['keys and numbers in one string', '12 radnika u prikazu', '12 employees shown'],
    ['key then number rule', 'Preostalo 5 dana', 'Remaining 5 days'],
    ['singular day', '1 dana', '1 day'],
    ['a number ending in 1 stays plural', '21 dana', '21 days'],
    ['working days', '3 radnih dana', '3 working days'],
    ['calendar days', '14 kalendarskih dana', '14 calendar days'],
    ['employees', 'Ukupno: 7 radnika', 'Total: 7 employees'],
    ['periods', '2 razdoblja', '2 periods'],
    ['records, plural', '3 zapisa', '3 records'],
    ['records, singular', '1 zapisa', '1 record'],
    ['employees, singular', '1 radnika u prikazu', '1 employee shown'],
    ['employees, plural from 11 on', '11 radnika u prikazu', '11 employees shown'],
    ['periods, singular', '1 razdoblja', '1 period'],
    ['"još" standing alone', '+ još 3', '+ more 3'],
    ['"još" at the end', 'Prikaži još', 'Prikaži more'],
    ['"još" inside a word stays', 'jošte', 'jošte'],
    ['"Šifra" before a blank', 'Šifra 007 već pripada radniku Ana.', 'Code 007 already belongs to employee Ana.'],
    ['"Stanje na dan"', 'Stanje na dan 1. 5. 2026.', 'Status on 1. 5. 2026.'],
    ['"Stanje na"', 'Stanje na 31. 12. 2026.', 'Status as of 31. 12. 2026.'],
    ['"Stanje" alone', 'Stanje', 'Balance'],
    ['"Odjava:" without a blank', 'Odjava:2026-06-30', 'Termination: 2026-06-30'],
    ['"Odjava:" with a blank', 'Odjava: 2026-06-30', 'Termination: 2026-06-30'],
    ['"Odjava" before a blank', 'Odjava 2026-06-30', 'Termination 2026-06-30'],
    ['"Prvi:"', 'Prvi: 2026-01-02', 'First: 2026-01-02'],
    ['"Izrađeno"', 'Izrađeno 2026-01-02 10:00', 'Created 2026-01-02 10:00'],
    ['"Zaključano"', 'Zaključano 2026-01-02', 'Closed 2026-01-02'],
    ['"Otvaranje"', 'Otvaranje 2027.', 'Opening 2027.'],
    ['"Potvrdi i otvori"', 'Potvrdi i otvori 2027.', 'Confirm and open 2027.'],
    ['opening a year', 'Otvori 2027. godinu', 'Open year 2027'],
    ['"godišnji do"', 'godišnji do 2026-07-10', 'annual leave until 2026-07-10'],
    ['"bolovanje do"', 'bolovanje do 2026-07-10', 'sick leave until 2026-07-10'],
    ['"godišnji završen"', 'Ana · godišnji završen', 'Ana · annual leave completed'],
    ['"odjavljenih"', '4 odjavljenih', '4 departed'],
    ['"arhiviran"', 'Ana · arhiviran', 'Ana · archived'],
    [
      'the second holiday name with a no-break space',
      'Dan sjećanja na žrtve Domovinskog rata i Dan sjećanja na žrtvu\u00a0Vukovara i Škabrnje',
      'Remembrance Day for the Victims of the Homeland War and Remembrance of the Victims of Vukovar and Škabrnja',
    ],
    ['assembled sentence', 'Termin troši 1 dana, a raspoloživo je 3.', 'The period uses 1 day, and the available balance is 3.'],
    ['whitespace only stays', ' \n ', ' \n '],
    ['empty stays', '', ''],
  ])('%s: %j → %j', (_case, text, english) => {
    expect(translateText(text, 'en')).toBe(english);
  });

  it('uses the later row of a repeated key', () => {
    expect(translateText('Godišnji odmori', 'en')).toBe('Annual Leave');
    expect(translateText('Podaci za obračun plaće', 'en')).toBe('Payroll calculation data');
    expect(translateText('Evidencija radnog vremena', 'en')).toBe('Work-time records');
  });

  it.each([' Spremljeno ', 'Preostalo 5 dana', '1 dana', 'Otvori 2027. godinu', '  '])(
    'leaves %j exactly as rendered in Croatian',
    (text) => {
      expect(translateText(text, 'hr')).toBe(text);
    },
  );

  it('follows the held interface language by default', () => {
    expect(translateText('Spremljeno')).toBe('Spremljeno');
    setInterfaceLanguage('en');
    expect(translateText('Spremljeno')).toBe('Saved');
  });

  it('gives every key its English and leaves English as it is', () => {
    // A second pass that changed English text would keep the page observer busy.
    const english = new Map(dictionary);
    const wrong = dictionary.flatMap(([key, text]) => {
      const fromKey = translateText(key, 'en');
      const again = translateText(text, 'en');
      return fromKey === english.get(key) && again === text ? [] : [{ key, fromKey, again }];
    });
    expect(wrong).toEqual([]);
  });
});

describe('the partial pattern', () => {
  // The pattern as one regular expression: the escaped keys, longest first, as alternatives.
  const rows = [...dictionary, ...dictionaryAdditions, ...viewRows];
  const english = new Map(rows);
  const keys = [...new Set(rows.map(([key]) => key))].filter((key) => key.length >= 4);
  keys.sort((a, b) => b.length - a.length);
  const escaped = keys.map((key) => key.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&'));
  const reference = new RegExp(`(?<![\\p{L}\\p{Nd}])(?:${escaped.join('|')})(?![\\p{L}\\p{Nd}])`, 'gu');
  const byReference = (text: string) => text.replace(reference, (key) => english.get(key)!);

  it('matches the single regular expression on every key in every surrounding', () => {
    const texts: string[] = [];
    keys.forEach((key, i) => {
      const next = keys[(i * 7 + 3) % keys.length];
      texts.push(
        key,
        `x${key}`,
        `${key}x`,
        `ž${key}`,
        `${key}š`,
        `1${key}`,
        `${key}2`,
        `(${key})`,
        `„${key}”`,
        `${key} ${next}`,
        `${key}${next}`,
        `${key}.${next}`,
        key.slice(0, -1),
        key.slice(1),
        `12 ${key} 3`,
        `${key}\u00a0${key}`,
        `\ud835\udc00${key}`,
      );
    });
    const differing = texts.filter((text) => replacePartialMatches(text) !== byReference(text));
    expect(differing).toEqual([]);
  });
});
