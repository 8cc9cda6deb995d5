// Report texts made of fixed Croatian pieces and the office's own data, kept apart for translation.
import { translateText } from '../i18n/translate';
import type { InterfaceLanguage } from '../domain';

/** Office data (a name, a note, a company line): shown and exported as entered, never translated. */
interface DataText {
  data: string;
}

/** A fixed Croatian text, office data, or pieces of both written one after the other. */
export type ReportText = string | DataText | readonly ReportText[];

export function data(value: unknown): DataText {
  return { data: value === undefined || value === null ? '' : String(value) };
}

export function isDataText(text: unknown): text is DataText {
  return typeof text === 'object' && text !== null && !Array.isArray(text) && typeof (text as DataText).data === 'string';
}

/** The text as written, in the Croatian source. */
export function plainText(text: ReportText): string {
  if (typeof text === 'string') return text;
  if (isDataText(text)) return text.data;
  let out = '';
  for (const piece of text as readonly ReportText[]) out += plainText(piece);
  return out;
}

/** The text in the report language: every fixed piece translated on its own, data left alone. */
export function localiseText(text: ReportText, language: InterfaceLanguage): string {
  if (language !== 'en') return plainText(text);
  if (typeof text === 'string') return translateText(text, 'en');
  if (isDataText(text)) return text.data;
  let out = '';
  for (const piece of text as readonly ReportText[]) out += localiseText(piece, language);
  return out;
}
