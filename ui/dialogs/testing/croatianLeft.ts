// Finds Croatian words left in an English text once names, codes, dates and numbers are taken out.
const CROATIAN_WORDS =
  /\b(je|se|nije|dana|ili|prije|nakon|za|radnika|radnik|radnike|odmor|odmora|bolovanje|bolovanja|dopust|dopusta|izostanak|izostanka|razdoblje|odjave|ne|može|u|na|od|sati|svrha|razlog|vrsta|broj|odluke|napomena|zapis|termin|pravo|stanje|dokument|odluka|upišite|odaberite|spremi|dodaj|uredi)\b/i;
const CROATIAN_LETTERS = /[čćžšđ]/i;

export function croatianLeft(text: string, names: readonly string[] = []): string | null {
  let rest = text;
  for (const name of names) rest = rest.split(name).join(' ');
  rest = rest.replace(/\d+[./\-\d\s]*/g, ' ');
  return CROATIAN_LETTERS.test(rest) || CROATIAN_WORDS.test(rest) ? text : null;
}
