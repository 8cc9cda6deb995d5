// Marking fixed texts and turning sheet texts into the strings that are written.
import type { CellValue, FixedText, ReportSheet, SheetText, TextPiece, TranslateText } from './types';

/** Marks a text as the application's own, so the English rendering translates it. */
export function fixed(text: string): FixedText {
  return { fixed: text };
}

/** Marks every text of a list as fixed (typically the headings). */
export function fixedAll(texts: readonly string[]): FixedText[] {
  return texts.map(fixed);
}

const untranslated: TranslateText = (text) => text;

function pieceText(piece: TextPiece, translate: TranslateText): string {
  return typeof piece === 'string' ? piece : translate(piece.fixed);
}

/** The written form of a sheet text; fixed pieces pass through `translate`, the office's data never does. */
export function resolveText(text: SheetText, translate: TranslateText = untranslated): string {
  if (typeof text === 'string') return text;
  if (Array.isArray(text)) {
    let joined = '';
    for (const piece of text as readonly TextPiece[]) joined += pieceText(piece, translate);
    return joined;
  }
  return translate((text as FixedText).fixed);
}

/** A cell's written value: numbers stay numbers, absent stays absent, texts are resolved. */
export function resolveCell(value: CellValue, translate: TranslateText = untranslated): string | number | undefined {
  if (value === null || value === undefined) return undefined;
  if (typeof value === 'number') return value;
  return resolveText(value, translate);
}

/**
 * The sheets with every fixed text translated (names, titles, subtitles, headings, text cells,
 * group labels); numbers and the office's data are left as they are.
 */
export function translateSheets(sheets: readonly ReportSheet[], translate: TranslateText): ReportSheet[] {
  return sheets.map((sheet) => ({
    name: resolveText(sheet.name, translate),
    title: resolveText(sheet.title, translate),
    subtitle: sheet.subtitle === undefined ? undefined : resolveText(sheet.subtitle, translate),
    headers: sheet.headers.map((heading) => resolveText(heading, translate)),
    rows: sheet.rows.map((row) => row.map((value) => resolveCell(value, translate))),
    headerGroups: sheet.headerGroups?.map((group) => ({ ...group, label: resolveText(group.label, translate) })),
  }));
}
