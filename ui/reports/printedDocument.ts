// The printed form of a report as plain data; the preview renders it, the print prints the preview.
import type { ReportText } from './text';

/** A piece of running text; `bold` pieces are set in bold. */
export type Inline = ReportText | { bold: ReportText };

/** A table cell: a number is shown as written, a text with its data pieces left untranslated. */
export type TableCell = number | ReportText;

export interface DocumentHeader {
  /** The company's first line (legal or short name), set in bold. */
  companyName: string;
  otherCompanyLines: string[];
  title: string;
  createdOn: string;
}

type SignatureVariant = 'standard' | 'worker';

export type DocumentBlock =
  | { kind: 'label'; text: ReportText }
  | { kind: 'heading'; text: ReportText }
  | { kind: 'subtitle'; text: ReportText }
  | { kind: 'info'; pairs: ReadonlyArray<readonly [string, ReportText]> }
  | { kind: 'summary'; figures: ReadonlyArray<readonly [string, number]> }
  | { kind: 'paragraph'; parts: readonly Inline[] }
  | { kind: 'note'; parts: readonly Inline[] }
  | { kind: 'section'; title: string }
  | { kind: 'table'; headers: readonly string[]; rows: readonly (readonly TableCell[])[]; compact?: boolean }
  | { kind: 'lines'; lines: ReadonlyArray<readonly [ReportText, ReportText]> }
  /** A labelled text below its label; an empty text leaves a blank line to write on. */
  | { kind: 'reason'; label: ReportText; text: ReportText }
  /** A line under a table, such as its totals. */
  | { kind: 'total'; parts: readonly Inline[] }
  | { kind: 'signature'; variant: SignatureVariant };

export interface PrintedDocument {
  header: DocumentHeader;
  blocks: DocumentBlock[];
}

/** The heading row shown when a table has no rows. */
export const EMPTY_TABLE_TEXT = 'Nema evidentiranih podataka.';

export const SIGNATURE_LABELS: Record<SignatureVariant, readonly [string, string, string]> = {
  standard: ['Datum i mjesto', 'Provjerio/la', 'Potpis odgovorne osobe'],
  worker: ['Datum i mjesto', 'Potpis radnika', 'Potpis odgovorne osobe'],
};
