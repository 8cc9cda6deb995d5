// Cell values read as the register's fields: texts, dates, numbers, answers and the named kinds.
// Nothing is evaluated: a cell that starts with = + - or @ is text like any other.
import { EMPLOYMENT_TYPE_TEXTS, absenceLabel, isValidOib, approvedLeaveKindText, familyLeaveTypeText, specialAbsenceKindText } from '../domain';
import type {
  ApprovedLeaveKind,
  ApprovedLeaveRecord,
  EmploymentType,
  FamilyLeaveRecord,
  FamilyLeaveType,
  IsoDate,
  SpecialAbsenceKind,
  SpecialAbsenceRecord,
} from '../domain';
import { translateText } from '../i18n/translate';
import { parseTypedDate } from '../widgets/dateText';
import { cellText, isSpreadsheetDate, type Cell } from './cells';
import { headerKey } from './fields';
import { serialDate } from './xlsxParts';

export type Read<T> = { ok: true; value: T } | { ok: false };

const ok = <T>(value: T): Read<T> => ({ ok: true, value });
const wrong: Read<never> = { ok: false };

export function isEmptyCell(cell: Cell | undefined): boolean {
  return cell === undefined || (typeof cell === 'string' && cell.trim() === '');
}

/** The cell as text; a whole number as its digits, without a decimal mark. */
export function textValue(cell: Cell | undefined): string {
  if (typeof cell === 'number' && Number.isInteger(cell)) return String(cell);
  return cellText(cell);
}

/**
 * A spreadsheet that took the OIB for a number dropped its leading zeros. Fewer than eleven
 * digits that make a valid OIB once padded with zeros are that OIB; anything else stays as written.
 */
export function oibValue(cell: Cell | undefined): string {
  const text = textValue(cell).trim();
  if (/^\d{1,10}$/.test(text)) {
    const padded = text.padStart(11, '0');
    if (isValidOib(padded)) return padded;
  }
  return text;
}

/** A date typed as 01.02.2025., 1.2.2025 or 2025-02-01, a date cell, or a plain number taken as a spreadsheet day. */
export function dateValue(cell: Cell | undefined, date1904 = false): Read<IsoDate> {
  if (isSpreadsheetDate(cell)) return ok(cell.date);
  if (typeof cell === 'number') {
    const date = Number.isInteger(cell) ? serialDate(cell, date1904) : undefined;
    return date ? ok(date) : wrong;
  }
  const parsed = parseTypedDate(cellText(cell));
  return parsed ? ok(parsed) : wrong;
}

/** A number with a decimal comma or point. */
export function numberValue(cell: Cell | undefined): Read<number> {
  if (typeof cell === 'number') return Number.isFinite(cell) ? ok(cell) : wrong;
  const text = cellText(cell).replace(/\s+/g, '');
  if (!/^-?\d+([.,]\d+)?$/.test(text)) return wrong;
  return ok(Number(text.replace(',', '.')));
}

const YES = new Set(['da', 'yes', 'true', '1', 'istina', 'x']);
const NO = new Set(['ne', 'no', 'false', '0', 'laz']);

export function answerValue(cell: Cell | undefined): Read<'da' | 'ne'> {
  const key = headerKey(textValue(cell));
  if (YES.has(key)) return ok('da');
  if (NO.has(key)) return ok('ne');
  return wrong;
}

/** Names in both interface languages, compared as headers are. */
function namesOf(croatian: string, ...more: string[]): string[] {
  return [croatian, translateText(croatian, 'en'), ...more].map(headerKey);
}

const EMPLOYMENT_TYPES = new Map<string, EmploymentType>();
for (const [type, text] of Object.entries(EMPLOYMENT_TYPE_TEXTS) as Array<[EmploymentType, string]>) {
  for (const name of namesOf(text, type)) EMPLOYMENT_TYPES.set(name, type);
}

export function employmentTypeValue(cell: Cell | undefined): Read<EmploymentType> {
  const type = EMPLOYMENT_TYPES.get(headerKey(textValue(cell)));
  return type ? ok(type) : wrong;
}

export function workweekValue(cell: Cell | undefined): Read<5 | 6> {
  const key = headerKey(textValue(cell)).replace(/\s*(dana|days)$/, '');
  return key === '5' ? ok(5) : key === '6' ? ok(6) : wrong;
}

export type ImportedKind =
  | { kind: 'leave' | 'sick' | 'unexcused' }
  | { kind: 'family'; type: FamilyLeaveType }
  | { kind: 'approved'; approved: ApprovedLeaveKind }
  | { kind: 'special'; special: SpecialAbsenceKind };

const FAMILY_TYPES: readonly FamilyLeaveType[] = ['rodiljni', 'roditeljski', 'ocinski', 'posvojiteljski'];
const APPROVED_KINDS: readonly ApprovedLeaveKind[] = ['paid', 'unpaid'];
const SPECIAL_KINDS: readonly SpecialAbsenceKind[] = ['personal-care', 'candidate', 'requested', 'military', 'strike', 'lockout'];

const KINDS = new Map<string, ImportedKind>();
const addKind = (kind: ImportedKind, names: string[]) => names.forEach((name) => KINDS.has(name) || KINDS.set(name, kind));
addKind({ kind: 'leave' }, namesOf('Godišnji odmor', 'Godišnji', 'GO', 'Annual'));
addKind({ kind: 'sick' }, namesOf('Bolovanje', 'Sick'));
addKind({ kind: 'unexcused' }, namesOf('Neopravdani izostanak', 'Neopravdano'));
for (const type of FAMILY_TYPES) addKind({ kind: 'family', type }, namesOf(familyLeaveTypeText(type)));
for (const approved of APPROVED_KINDS) addKind({ kind: 'approved', approved }, namesOf(approvedLeaveKindText(approved)));
for (const special of SPECIAL_KINDS) addKind({ kind: 'special', special }, namesOf(specialAbsenceKindText(special)));

export function kindValue(cell: Cell | undefined): Read<ImportedKind> {
  const kind = KINDS.get(headerKey(textValue(cell)));
  return kind ? ok(kind) : wrong;
}

/** The kind's label as the register shows it. */
export function kindLabel(imported: ImportedKind): string {
  switch (imported.kind) {
    case 'family':
      return absenceLabel({ kind: 'family', record: { type: imported.type } as FamilyLeaveRecord });
    case 'approved':
      return absenceLabel({ kind: 'approved', record: { kind: imported.approved } as ApprovedLeaveRecord });
    case 'special':
      return absenceLabel({ kind: 'special', record: { kind: imported.special } as SpecialAbsenceRecord });
    default:
      return absenceLabel({ kind: imported.kind, record: {} as never });
  }
}
