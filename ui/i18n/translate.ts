import { dictionary as ownRows } from './dictionary';
import { dictionaryAdditions } from './dictionaryAdditions';
import { getInterfaceLanguage, type InterfaceLanguage } from './language';

// Rows added by the views follow the dictionary's own rows.
const dictionary = [...ownRows, ...dictionaryAdditions];

const exactMap: ReadonlyMap<string, string> = new Map(dictionary);

function escapeLiteral(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&');
}

/**
 * Every key of at least four characters, longest first (a stable sort keeps dictionary
 * order among equal lengths), so that at any position the longest key wins. Keys must
 * stand alone: no Unicode letter or digit directly before or after.
 */
function buildPartialPattern(): RegExp | null {
  const keys: string[] = [];
  const seen = new Set<string>();
  for (const [key] of dictionary) {
    if (key.length >= 4 && !seen.has(key)) {
      seen.add(key);
      keys.push(key);
    }
  }
  if (keys.length === 0) return null;
  keys.sort((a, b) => b.length - a.length);
  return new RegExp(`(?<![\\p{L}\\p{Nd}])(?:${keys.map(escapeLiteral).join('|')})(?![\\p{L}\\p{Nd}])`, 'gu');
}

const partialPattern = buildPartialPattern();

type Replacement = readonly [RegExp, string];

// Number agreement and word pieces that texts built as one string carry around their keys.
const yearOpening: Replacement = [/Open\s(\d{4})\.\syear/g, 'Open year $1'];
const replacements: readonly Replacement[] = [
  [/\b(\d+) radnih dana\b/g, '$1 working days'],
  [/\b(\d+) kalendarskih dana\b/g, '$1 calendar days'],
  [/\b(\d+) dana\b/g, '$1 days'],
  [/\b(\d+) radnika\b/g, '$1 employees'],
  [/\b(\d+) razdoblja\b/g, '$1 periods'],
  [/\b(\d+) zapisa\b/g, '$1 records'],
  [/\b1 days\b/g, '1 day'],
  [/\b1 records\b/g, '1 record'],
  [/(^|\s)još(?=\s|$)/g, '$1more'],
  [/Šifra\s/g, 'Code '],
  [/Stanje na dan\s/g, 'Status on '],
  [/Stanje na\s/g, 'Status as of '],
  [/Odjava:\s*/g, 'Termination: '],
  [/Odjava\s/g, 'Termination '],
  [/Preostalo\s/g, 'Remaining '],
  [/Prvi:\s/g, 'First: '],
  [/Izrađeno\s/g, 'Created '],
  [/Zaključano\s/g, 'Closed '],
  [/Otvaranje\s/g, 'Opening '],
  [/Otvori\s/g, 'Open '],
  [/Potvrdi i otvori\s/g, 'Confirm and open '],
  [/godišnji do\s/g, 'annual leave until '],
  [/bolovanje do\s/g, 'sick leave until '],
  [/godišnji završen/g, 'annual leave completed'],
  yearOpening,
  [/i Dan sjećanja na žrtvu[\s\u00a0\u202f]+Vukovara i Škabrnje/g, 'and Remembrance of the Victims of Vukovar and Škabrnja'],
  [/odjavljenih/g, 'departed'],
  [/arhiviran/g, 'archived'],
  [/godinu/g, 'year'],
  yearOpening,
];


/** The English of a rendered Croatian text; Croatian (and blank text) comes back unchanged. */
export function translateText(text: string, language: InterfaceLanguage = getInterfaceLanguage()): string {
  if (language !== 'en') return text;
  // trim() strips exactly the characters that \s matches.
  const core = text.trim();
  if (core === '') return text;
  const exact = exactMap.get(core);
  let result: string;
  if (exact !== undefined) {
    const start = text.length - text.trimStart().length;
    result = text.slice(0, start) + exact + text.slice(start + core.length);
  } else if (partialPattern) {
    result = text.replace(partialPattern, (key) => exactMap.get(key) ?? key);
  } else {
    result = text;
  }
  for (const [pattern, replacement] of replacements) result = result.replace(pattern, replacement);
  return result;
}
