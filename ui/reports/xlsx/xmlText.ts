// Making arbitrary office texts safe to place in the XML parts of a workbook.

// Everything XML 1.0 does not allow: control characters other than tab, line feed and
// carriage return, U+FFFE/U+FFFF and unpaired surrogates (the u flag sees those as code points).
const FORBIDDEN_IN_XML = /[^\t\n\r\u0020-\uD7FF\uE000-\uFFFD\u{10000}-\u{10FFFF}]/gu;
const NEEDS_ESCAPE = /[&<>"\r]/;
// Spreadsheet clients decode _xHHHH_ inside texts; a literal one is kept by escaping its underscore.
const ESCAPED_CHARACTER_LOOKALIKE = /_(x[0-9A-Fa-f]{4}_)/g;

/** The text without the characters XML 1.0 forbids. */
export function dropForbiddenCharacters(text: string): string {
  FORBIDDEN_IN_XML.lastIndex = 0;
  return FORBIDDEN_IN_XML.test(text) ? text.replace(FORBIDDEN_IN_XML, '') : text;
}

function escapeCharacter(character: string): string {
  switch (character) {
    case '&':
      return '&amp;';
    case '<':
      return '&lt;';
    case '>':
      return '&gt;';
    case '"':
      return '&quot;';
    default:
      return '&#13;'; // a raw carriage return would be folded into a line feed by every reader
  }
}

/** Escapes a text already cleaned of forbidden characters, for element content or attribute values. */
export function escapeXml(text: string): string {
  let escaped = NEEDS_ESCAPE.test(text) ? text.replace(/[&<>"\r]/g, escapeCharacter) : text;
  if (escaped.includes('_x')) escaped = escaped.replace(ESCAPED_CHARACTER_LOOKALIKE, '_x005F_$1');
  return escaped;
}
