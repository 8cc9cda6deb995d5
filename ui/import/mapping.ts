// Which column of each sheet feeds which field: proposed from the headers (or from the choices
// the office made in an earlier import) and changed column by column.
import { cellText, type Sheet, type Workbook } from './cells';
import { EMPLOYEE_FIELDS, EMPLOYEE_KEYS, headerKey, recogniseHeader, type FieldKey, type TableKind } from './fields';
import { HEADER_SEARCH_ROWS } from './limits';

export interface ColumnChoice {
  index: number;
  header: string;
  field: FieldKey | null;
}

export interface SheetMapping {
  sheetName: string;
  /** Index into the sheet's rows of the row holding the headers; the data rows follow it. */
  headerRow: number;
  columns: ColumnChoice[];
}

/** Choices the office made, by header: a field, or "none" for a column left out on purpose. */
export type RememberedChoices = Readonly<Record<string, FieldKey | 'none'>>;

function recognisedCount(sheet: Sheet, rowIndex: number): number {
  const fields = new Set(sheet.rows[rowIndex].cells.map((cell) => (typeof cell === 'string' ? recogniseHeader(cell) : undefined)).filter(Boolean));
  return fields.size;
}

/** The row among the first ones that names the most fields; titles above the headers are passed over. */
export function findHeaderRow(sheet: Sheet): number {
  let best = 0;
  let bestCount = 0;
  const last = Math.min(sheet.rows.length, HEADER_SEARCH_ROWS);
  for (let i = 0; i < last; i += 1) {
    const count = recognisedCount(sheet, i);
    if (count > bestCount) {
      best = i;
      bestCount = count;
    }
  }
  return best;
}

function columnsOf(sheet: Sheet, headerRow: number, remembered: RememberedChoices): ColumnChoice[] {
  const width = Math.max(0, ...sheet.rows.slice(headerRow, headerRow + 200).map((row) => row.cells.length));
  const headers = sheet.rows[headerRow]?.cells ?? [];
  const taken = new Set<FieldKey>();
  const columns: ColumnChoice[] = [];
  for (let index = 0; index < width; index += 1) {
    const header = cellText(headers[index]).trim();
    const memory = header ? remembered[headerKey(header)] : undefined;
    let field: FieldKey | null = memory === 'none' ? null : (memory ?? recogniseHeader(header) ?? null);
    // A field takes the first column that names it; a second one stays out until chosen.
    if (field && taken.has(field)) field = null;
    if (field) taken.add(field);
    columns.push({ index, header, field });
  }
  return columns;
}

export function proposeMapping(workbook: Workbook, remembered: RememberedChoices = {}): SheetMapping[] {
  return workbook.sheets.map((sheet) => {
    const headerRow = findHeaderRow(sheet);
    return { sheetName: sheet.name, headerRow, columns: columnsOf(sheet, headerRow, remembered) };
  });
}

/** The mapping with one column's choice changed; the field leaves any other column of the sheet. */
export function withChoice(mappings: readonly SheetMapping[], sheetIndex: number, column: number, field: FieldKey | null): SheetMapping[] {
  return mappings.map((mapping, i) => {
    if (i !== sheetIndex) return mapping;
    const columns = mapping.columns.map((choice) => {
      if (choice.index === column) return { ...choice, field };
      return field && choice.field === field ? { ...choice, field: null } : choice;
    });
    return { ...mapping, columns };
  });
}

/** The remembered choices with this sheet's headers and their current fields added. */
export function rememberChoices(remembered: RememberedChoices, mapping: SheetMapping): Record<string, FieldKey | 'none'> {
  const next: Record<string, FieldKey | 'none'> = { ...remembered };
  for (const column of mapping.columns) {
    if (!column.header) continue;
    const key = headerKey(column.header);
    const recognised = recogniseHeader(column.header) ?? null;
    // Only departures from the recognised header are worth remembering.
    if (column.field === recognised) delete next[key];
    else next[key] = column.field ?? 'none';
  }
  return next;
}

export function fieldsOf(mapping: SheetMapping): Set<FieldKey> {
  return new Set(mapping.columns.map((c) => c.field).filter((f): f is FieldKey => f !== null));
}

const EMPLOYEE_ONLY = EMPLOYEE_FIELDS.filter((key) => !EMPLOYEE_KEYS.includes(key));

/** What a sheet holds, judged by its fields: a sheet of employees may also carry their carry-over. */
export function tableKinds(mapping: SheetMapping): TableKind[] {
  const fields = fieldsOf(mapping);
  const kinds: TableKind[] = [];
  const periods = fields.has('kind') || fields.has('start') || fields.has('end');
  const carryover = fields.has('carryover');
  const keyed = EMPLOYEE_KEYS.some((key) => fields.has(key));
  if (EMPLOYEE_ONLY.some((key) => fields.has(key)) || (!periods && !carryover && keyed)) kinds.push('employees');
  if (periods) kinds.push('periods');
  if (carryover) kinds.push('carryover');
  return kinds;
}

/** The value of a field in a data row, or undefined when no column feeds it. */
export function columnOf(mapping: SheetMapping, field: FieldKey): number | undefined {
  return mapping.columns.find((c) => c.field === field)?.index;
}
