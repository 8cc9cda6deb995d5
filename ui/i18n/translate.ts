// Translating one text: the exact row, else the rows found inside it, then the number rules.
import { dictionary as ownRows } from './dictionary';
import { dictionaryAdditions } from './dictionaryAdditions';
import { viewRows } from './rows';
import { getInterfaceLanguage, type InterfaceLanguage } from './language';

// Rows added by the views follow the dictionary's own rows.
const dictionary = [...ownRows, ...dictionaryAdditions, ...viewRows];

const exactMap: ReadonlyMap<string, string> = new Map(dictionary);

/**
 * The partial pattern: every key of at least four characters, standing alone (no Unicode
 * letter or digit directly before or after), the longest key winning at each position
 * (a stable sort keeps dictionary order among keys of equal length). Equivalent to one
 * global alternation of the escaped keys, but indexed by the first two characters, so
 * that a position costs a lookup instead of a try of every key.
 */
const partialKeys = new Map<string, string[]>();
{
  const seen = new Set<string>();
  const keys: string[] = [];
  for (const [key] of dictionary) {
    if (key.length >= 4 && !seen.has(key)) {
      seen.add(key);
      keys.push(key);
    }
  }
  keys.sort((a, b) => b.length - a.length);
  for (const key of keys) {
    const prefix = key.slice(0, 2);
    const bucket = partialKeys.get(prefix);
    if (bucket) bucket.push(key);
    else partialKeys.set(prefix, [key]);
  }
}

const letterOrDigit = /[\p{L}\p{Nd}]/u;

function isLetterOrDigitBefore(text: string, index: number): boolean {
  if (index === 0) return false;
  let start = index - 1;
  const code = text.charCodeAt(start);
  if (code >= 0xdc00 && code <= 0xdfff && start > 0) {
    const high = text.charCodeAt(start - 1);
    if (high >= 0xd800 && high <= 0xdbff) start -= 1;
  }
  return letterOrDigit.test(String.fromCodePoint(text.codePointAt(start)!));
}

function isLetterOrDigitAt(text: string, index: number): boolean {
  if (index >= text.length) return false;
  return letterOrDigit.test(String.fromCodePoint(text.codePointAt(index)!));
}

/** Every match of the partial pattern replaced by its key's English (exported for its tests). */
export function replacePartialMatches(text: string): string {
  let result = '';
  let copiedUpTo = 0;
  let index = 0;
  const last = text.length - 4;
  while (index <= last) {
    const bucket = partialKeys.get(text.slice(index, index + 2));
    let matched: string | undefined;
    if (bucket && !isLetterOrDigitBefore(text, index)) {
      for (const key of bucket) {
        if (text.startsWith(key, index) && !isLetterOrDigitAt(text, index + key.length)) {
          matched = key;
          break;
        }
      }
    }
    if (matched === undefined) {
      index += 1;
      continue;
    }
    result += text.slice(copiedUpTo, index) + exactMap.get(matched)!;
    index += matched.length;
    copiedUpTo = index;
  }
  return copiedUpTo === 0 ? text : result + text.slice(copiedUpTo);
}

/** One rule of the fixed chain; `needs` is a literal the rule cannot match without. */
interface Replacement {
  pattern: RegExp;
  replacement: string;
  needs: string | RegExp;
}

const rule = (pattern: RegExp, replacement: string, needs: string | RegExp): Replacement => ({
  pattern,
  replacement,
  needs,
});
const digit = /\d/;
const yearOpening = rule(/Open\s(\d{4})\.\syear/g, 'Open year $1', 'Open');

// Number agreement and word pieces that texts built as one string carry around their keys.
const replacements: readonly Replacement[] = [
  rule(/\b(\d+) radnih dana\b/g, '$1 working days', digit),
  rule(/\b(\d+) kalendarskih dana\b/g, '$1 calendar days', digit),
  rule(/\b(\d+) dana\b/g, '$1 days', digit),
  rule(/\b(\d+) radnika\b/g, '$1 employees', digit),
  rule(/\b(\d+) razdoblja\b/g, '$1 periods', digit),
  rule(/\b(\d+) zapisa\b/g, '$1 records', digit),
  rule(/\b1 days\b/g, '1 day', '1 days'),
  rule(/\b1 records\b/g, '1 record', '1 records'),
  rule(/(^|\s)još(?=\s|$)/g, '$1more', 'još'),
  rule(/Šifra\s/g, 'Code ', 'Šifra'),
  rule(/Stanje na dan\s/g, 'Status on ', 'Stanje na'),
  rule(/Stanje na\s/g, 'Status as of ', 'Stanje na'),
  rule(/Odjava:\s*/g, 'Termination: ', 'Odjava'),
  rule(/Odjava\s/g, 'Termination ', 'Odjava'),
  rule(/Preostalo\s/g, 'Remaining ', 'Preostalo'),
  rule(/Prvi:\s/g, 'First: ', 'Prvi:'),
  rule(/Izrađeno\s/g, 'Created ', 'Izrađeno'),
  rule(/Zaključano\s/g, 'Closed ', 'Zaključano'),
  rule(/Otvaranje\s/g, 'Opening ', 'Otvaranje'),
  rule(/Otvori\s/g, 'Open ', 'Otvori'),
  rule(/Potvrdi i otvori\s/g, 'Confirm and open ', 'Potvrdi i otvori'),
  rule(/godišnji do\s/g, 'annual leave until ', 'godišnji do'),
  rule(/bolovanje do\s/g, 'sick leave until ', 'bolovanje do'),
  rule(/godišnji završen/g, 'annual leave completed', 'godišnji završen'),
  yearOpening,
  rule(
    /i Dan sjećanja na žrtvu[\s\u00a0\u202f]+Vukovara i Škabrnje/g,
    'and Remembrance of the Victims of Vukovar and Škabrnja',
    'i Dan sjećanja na žrtvu',
  ),
  rule(/odjavljenih/g, 'departed', 'odjavljenih'),
  rule(/arhiviran/g, 'archived', 'arhiviran'),
  rule(/godinu/g, 'year', 'godinu'),
  yearOpening,
  // The singular the two rules above give days and records, for the other counted nouns too.
  rule(/\b1 employees\b/g, '1 employee', '1 employees'),
  rule(/\b1 periods\b/g, '1 period', '1 periods'),
];

function applyReplacements(text: string): string {
  let result = text;
  for (const { pattern, replacement, needs } of replacements) {
    if (typeof needs === 'string' ? !result.includes(needs) : !needs.test(result)) continue;
    result = result.replace(pattern, replacement);
  }
  return result;
}

/** The English of a rendered Croatian text; Croatian (and blank text) comes back unchanged. */
export function translateText(text: string, language: InterfaceLanguage = getInterfaceLanguage()): string {
  if (language !== 'en') return text;
  // trim() strips exactly the characters that \s matches.
  const core = text.trim();
  if (core === '') return text;
  const exact = exactMap.get(core);
  if (exact !== undefined) {
    const start = text.length - text.trimStart().length;
    return applyReplacements(text.slice(0, start) + exact + text.slice(start + core.length));
  }
  return applyReplacements(replacePartialMatches(text));
}
