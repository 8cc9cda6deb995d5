// The template workbook the office can fill in: one sheet each for employees, absence periods
// and carry-over, with the expected headers, a row saying what each column takes and one
// example row. Both rows are recognised and passed over when the filled template is imported.
import { buildWorkbook } from '../reports/xlsx/buildWorkbook';
import type { ReportSheet } from '../reports/xlsx/types';
import { textValue } from './cellValues';
import { fieldDefinition, type FieldKey, type TableKind } from './fields';
import type { SheetMapping } from './mapping';
import type { RowReader } from './planState';

export const TEMPLATE_FILE_NAME = 'Dovrika_predlozak_za_uvoz.xlsx';

interface TemplateSheet {
  table: TableKind;
  name: string;
  title: string;
  fields: readonly FieldKey[];
}

export const TEMPLATE_SHEETS: readonly TemplateSheet[] = [
  {
    table: 'employees',
    name: 'Radnici',
    title: 'Radnici',
    fields: [
      'code',
      'name',
      'oib',
      'employmentStart',
      'employmentEnd',
      'employmentType',
      'weeklyHours',
      'workweekDays',
      'permanentAnnualBonus',
      'permanentAnnualBonusReason',
      'permanentAnnualBonusFrom',
      'workedForAnotherEmployer',
      'sixMonthWaiting',
    ],
  },
  { table: 'periods', name: 'Odsutnosti', title: 'Odsutnosti', fields: ['oib', 'code', 'name', 'kind', 'start', 'end', 'hours', 'note'] },
  { table: 'carryover', name: 'Prijenos', title: 'Prijenos iz prethodne godine', fields: ['oib', 'code', 'name', 'carryover'] },
];

/** The example row's value of each field, the same person on every sheet. */
const EXAMPLE: Readonly<Record<FieldKey, string | number>> = {
  code: 'R001',
  name: 'HORVAT IVAN',
  lastName: 'HORVAT',
  firstName: 'IVAN',
  oib: '69435151530',
  employmentStart: '01.02.2025.',
  employmentEnd: '',
  employmentType: 'Puno radno vrijeme',
  weeklyHours: 40,
  workweekDays: 5,
  permanentAnnualBonus: 0,
  permanentAnnualBonusReason: '',
  permanentAnnualBonusFrom: '',
  workedForAnotherEmployer: 'Ne',
  sixMonthWaiting: 'Da',
  kind: 'Godišnji odmor',
  start: '04.08.2025.',
  end: '15.08.2025.',
  hours: '',
  note: 'Ljetni godišnji',
  carryover: 5,
};

const SUBTITLE = 'Ispod zaglavlja: redak s uputom i redak s primjerom. Oba se pri uvozu preskaču; upišite radnike ispod njih.';

export function templateSheets(): ReportSheet[] {
  return TEMPLATE_SHEETS.map((sheet) => ({
    name: sheet.name,
    title: sheet.title,
    subtitle: SUBTITLE,
    headers: sheet.fields.map((field) => fieldDefinition(field).headers[0]),
    rows: [sheet.fields.map((field) => fieldDefinition(field).note), sheet.fields.map((field) => EXAMPLE[field])],
  }));
}

export function buildTemplate(): Promise<Uint8Array> {
  return buildWorkbook(templateSheets());
}

function matches(reader: RowReader, mapping: SheetMapping, value: (field: FieldKey) => string): boolean {
  let filled = 0;
  for (const column of mapping.columns) {
    if (!column.field) continue;
    const text = textValue(reader.row.cells[column.index]).trim();
    if (text !== value(column.field)) return false;
    if (text) filled += 1;
  }
  return filled >= 2;
}

/** The template's note row or its example row, still in a filled template. */
export function isTemplateRow(reader: RowReader): boolean {
  const mapping = reader.mapping;
  return matches(reader, mapping, (field) => fieldDefinition(field).note) || matches(reader, mapping, (field) => String(EXAMPLE[field]));
}
