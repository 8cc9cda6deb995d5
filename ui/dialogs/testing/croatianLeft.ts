// Finds Croatian words left in an English text once names, codes, dates and numbers are taken out.
const CROATIAN_WORDS =
  /\b(je|se|nije|dana|ili|prije|nakon|za|radnika|radnik|radnike|odmor|odmora|bolovanje|bolovanja|dopust|dopusta|izostanak|izostanka|razdoblje|odjave|odjavljen|ne|može|u|na|od|sati|svrha|razlog|vrsta|broj|odluke|napomena|zapis|termin|pravo|stanje|dokument|odluka|upišite|odaberite|spremi|dodaj|uredi|te|sa|bez|uz|po|pri|kao|koji|koja|koje|ostale|ostali|posebne|posebni|vojna|obveza|štrajk|dan|dio|cijeli|firmi|firma|ured|ureda|evidencija|evidencije|evidentirano|otkazano|aktivan|prikaz|trenutačni|prenesen|razdoblja|status termina)\b/i;
// "i" (and) only in lower case, so that an English "I" passes.
const CROATIAN_AND = /(^|\s)i\s/;
const CROATIAN_LETTERS = /[čćžšđ]/i;

export function croatianLeft(text: string, names: readonly string[] = []): string | null {
  let rest = text;
  for (const name of names) rest = rest.split(name).join(' ');
  rest = rest.replace(/\d+[./\-\d\s]*/g, ' ');
  return CROATIAN_LETTERS.test(rest) || CROATIAN_WORDS.test(rest) || CROATIAN_AND.test(rest) ? text : null;
}
