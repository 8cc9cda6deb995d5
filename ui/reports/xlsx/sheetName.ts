// The sheet (tab) name rule: cleaned, at most 31 characters, unique within a workbook.
import { dropForbiddenCharacters } from './xmlText';

const MAX_SHEET_NAME = 31;
const PREFIX_BEFORE_COUNTER = 27;
const FALLBACK_NAME = 'Podaci';

function lowerCroatian(text: string): string {
  return text.toLocaleLowerCase('hr');
}

/** Cuts to at most `length` UTF-16 units without leaving half of a surrogate pair. */
function cut(text: string, length: number): string {
  if (text.length <= length) return text;
  const code = text.charCodeAt(length - 1);
  return text.slice(0, code >= 0xd800 && code <= 0xdbff ? length - 1 : length);
}

// Excel refuses a sheet name that starts or ends with an apostrophe.
function withoutEdgeApostrophes(text: string): string {
  return text.replace(/^[\s']+|[\s']+$/g, '');
}

function cleanName(wanted: string): string {
  const cleaned = withoutEdgeApostrophes(dropForbiddenCharacters(wanted).replace(/[\\/?*[\]:]/g, ' ').trim());
  const name = withoutEdgeApostrophes(cut(cleaned, MAX_SHEET_NAME));
  return name === '' ? FALLBACK_NAME : name;
}

/** The name for a sheet; `used` holds the lower-cased names already given in this workbook and is extended. */
export function sheetNameFor(wanted: string, used: Set<string>): string {
  const base = cleanName(wanted);
  let name = base;
  if (used.has(lowerCroatian(name))) {
    const prefix = cut(base, PREFIX_BEFORE_COUNTER);
    for (let counter = 2; used.has(lowerCroatian((name = `${prefix} ${counter}`))); counter += 1);
  }
  used.add(lowerCroatian(name));
  return name;
}
