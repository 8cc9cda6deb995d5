// The report builders' form of a sheet, and its rendering in the report language for the writer.
import { localiseText, type ReportText } from './text';
import type { InterfaceLanguage } from '../domain';
import type { HeaderGroup, ReportSheet } from './xlsx';

export type { ReportSheet };

/** A written cell: every text already in the report language, so the writer translates nothing. */
type CellValue = string | number | undefined;

/** A value of a built sheet: a number, nothing, or a text whose data pieces stay as entered. */
export type SourceCell = number | undefined | ReportText;

/** A band of columns as the builders make it. */
export type SourceHeaderGroup = Omit<HeaderGroup, 'label'> & { label: ReportText };

/** A sheet as the builders make it, with its texts still in the Croatian source. */
export interface SourceSheet {
  name: ReportText;
  title: ReportText;
  subtitle: ReportText;
  headers: readonly ReportText[];
  rows: readonly (readonly SourceCell[])[];
  headerGroups?: readonly SourceHeaderGroup[];
}

function localiseCell(cell: SourceCell, language: InterfaceLanguage): CellValue {
  if (cell === undefined || typeof cell === 'number') return cell;
  return localiseText(cell, language);
}

/** The sheet for the writer, its fixed texts in the report language and the office's data as entered. */
export function localiseSheet(sheet: SourceSheet, language: InterfaceLanguage): ReportSheet {
  const subtitle = localiseText(sheet.subtitle, language);
  const result: { -readonly [K in keyof ReportSheet]: ReportSheet[K] } = {
    name: localiseText(sheet.name, language),
    title: localiseText(sheet.title, language),
    subtitle,
    headers: sheet.headers.map((header) => localiseText(header, language)),
    rows: sheet.rows.map((row) => row.map((cell) => localiseCell(cell, language))),
  };
  if (sheet.headerGroups) {
    result.headerGroups = sheet.headerGroups.map((group) => ({ ...group, label: localiseText(group.label, language) }));
  }
  return result;
}
