// The sheet the Excel writer takes, and the report builders' form of it before translation.
import { localiseText, type ReportText } from './text';
import type { InterfaceLanguage } from '../domain';

export type CellValue = string | number | undefined;

export interface HeaderGroup {
  label: string;
  start: number;
  end: number;
  kind: 'identity' | 'work' | 'absence' | 'total';
}

export interface ReportSheet {
  name: string;
  title: string;
  subtitle?: string;
  headers: string[];
  rows: CellValue[][];
  headerGroups?: HeaderGroup[];
}

/** A value of a built sheet: a number, nothing, or a text whose data pieces stay as entered. */
export type SourceCell = number | undefined | ReportText;

/** A sheet as the builders make it, with its texts still in the Croatian source. */
export interface SourceSheet {
  name: ReportText;
  title: ReportText;
  subtitle: ReportText;
  headers: readonly ReportText[];
  rows: readonly (readonly SourceCell[])[];
  headerGroups?: readonly HeaderGroup[];
}

function localiseCell(cell: SourceCell, language: InterfaceLanguage): CellValue {
  if (cell === undefined || typeof cell === 'number') return cell;
  return localiseText(cell, language);
}

/** The sheet for the writer, its fixed texts in the report language and the office's data as entered. */
export function localiseSheet(sheet: SourceSheet, language: InterfaceLanguage): ReportSheet {
  const subtitle = localiseText(sheet.subtitle, language);
  const result: ReportSheet = {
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
