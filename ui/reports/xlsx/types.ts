// The sheet model handed to the Excel writer: one ReportSheet per worksheet.

/**
 * A text the application itself wrote (a title, a heading, a label, a status word).
 *
 * The English rendering of an export translates fixed texts only. A plain string is the
 * office's own data (names, notes, company data) and is always written as entered, so that
 * "Kontrola d.o.o." never becomes "Control d.o.o.". A text assembled from both kinds is a
 * list of pieces, e.g. `[companyName, fixed(' · Poslovna godina '), '2026']`; each fixed
 * piece is translated on its own and the pieces are joined without separators.
 */
export interface FixedText {
  readonly fixed: string;
}

export type TextPiece = string | FixedText;

/** A text of the sheet: the office's data, a fixed text, or a list of both joined. */
export type SheetText = TextPiece | readonly TextPiece[];

/** A number becomes a numeric cell, a text a text cell (also when empty); null or undefined writes no cell. */
export type CellValue = SheetText | number | null | undefined;

/** Value i belongs to column i. */
type SheetRow = readonly CellValue[];

/** Only `work` and `absence` change the styling. */
type HeaderGroupKind = 'identity' | 'work' | 'absence' | 'total';

/** One band over the adjacent columns start..end (zero-based, inclusive), shown above the headings. */
export interface HeaderGroup {
  label: SheetText;
  start: number;
  end: number;
  kind: HeaderGroupKind;
}

export interface ReportSheet {
  /** Wanted tab name; cleaned and made unique by `sheetNameFor`. */
  name: SheetText;
  /** Written into A1. */
  title: SheetText;
  /** Written into A2; absent or empty writes an empty text. */
  subtitle?: SheetText;
  /** One heading per column, in column order. */
  headers: readonly SheetText[];
  rows: readonly SheetRow[];
  /** Present and non-empty: the coloured group layout with a frozen pane; otherwise the plain layout. */
  headerGroups?: readonly HeaderGroup[];
}

/** Text translation into the report language (Croatian in, rendered text out). */
export type TranslateText = (croatian: string) => string;
