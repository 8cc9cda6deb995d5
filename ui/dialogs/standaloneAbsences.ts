// View models of the family-leave, approved-leave and special-absence dialogs: records that
// always count, checked here only against the period and the dates of employment (the save
// operation tests their overlaps in every linked company), and what each dialog shows.
import type {
  ApprovedLeaveKind,
  ApprovedLeaveRecord,
  Employee,
  FamilyLeaveRecord,
  FamilyLeaveType,
  SpecialAbsenceKind,
  SpecialAbsenceRecord,
} from '../domain';
import { approvedLeaveKindText, familyLeaveTypeText, newId, RECORD_ID_PREFIXES, saveApprovedLeave, saveFamilyLeave, saveSpecialAbsence, specialAbsenceKindText } from '../domain';
import type { DomainOperation, IsoDate } from '../domain';
import { editedRecord, employeeOf, isUsablePeriod, refusal, type DialogContext, type PeriodInput, type SavePlan } from './dialogContext';
import { initialEmployeeId, pickListEmployees } from './pickList';
import type { KindRequest } from './request';

// The choices are named as the records they make are labelled everywhere else.
const FAMILY_TYPE_OPTIONS: ReadonlyArray<{ value: FamilyLeaveType; label: string }> = (
  ['rodiljni', 'roditeljski', 'ocinski', 'posvojiteljski'] as const
).map((value) => ({ value, label: familyLeaveTypeText(value) }));

const APPROVED_KIND_OPTIONS: ReadonlyArray<{ value: ApprovedLeaveKind; label: string }> = (['paid', 'unpaid'] as const).map((value) => ({
  value,
  label: approvedLeaveKindText(value),
}));

const SPECIAL_KIND_OPTIONS: ReadonlyArray<{ value: SpecialAbsenceKind; label: string }> = (
  ['personal-care', 'candidate', 'requested', 'military', 'strike', 'lockout'] as const
).map((value) => ({ value, label: specialAbsenceKindText(value) }));

export interface Common extends PeriodInput {
  employeeId: string;
  note: string;
}

interface FamilyLeaveValues extends Common {
  type: FamilyLeaveType;
}

interface ApprovedLeaveValues extends Common {
  kind: ApprovedLeaveKind;
  reason: string;
  documentNumber: string;
}

interface SpecialAbsenceValues extends Common {
  kind: SpecialAbsenceKind;
  documentNumber: string;
}

function opened<R extends FamilyLeaveRecord | ApprovedLeaveRecord | SpecialAbsenceRecord>(
  ctx: DialogContext,
  request: KindRequest,
  kind: 'family' | 'approved' | 'special',
): { employeeId: string; edited?: R; common: Common } {
  const employeeId = initialEmployeeId(pickListEmployees(ctx.document.employees, request.employeeId), request.employeeId);
  const edited = editedRecord<R>(employeeOf(ctx, employeeId), kind, request.recordId);
  const common = edited
    ? { employeeId, start: edited.start, end: edited.end, note: edited.note ?? '' }
    : { employeeId, start: ctx.today, end: ctx.today, note: '' };
  return { employeeId, edited, common };
}

const known = <T extends string>(options: ReadonlyArray<{ value: T }>, value: unknown, fallback: T): T =>
  options.some((o) => o.value === value) ? (value as T) : fallback;

export function initialFamilyLeave(ctx: DialogContext, request: KindRequest): { values: FamilyLeaveValues; edited?: FamilyLeaveRecord } {
  const { edited, common } = opened<FamilyLeaveRecord>(ctx, request, 'family');
  return { values: { ...common, type: known(FAMILY_TYPE_OPTIONS, edited?.type, 'rodiljni') }, edited };
}

export function initialApprovedLeave(ctx: DialogContext, request: KindRequest): { values: ApprovedLeaveValues; edited?: ApprovedLeaveRecord } {
  const { edited, common } = opened<ApprovedLeaveRecord>(ctx, request, 'approved');
  const kind = known(APPROVED_KIND_OPTIONS, edited?.kind ?? request.approvedKind, 'paid');
  return { values: { ...common, kind, reason: edited?.reason ?? '', documentNumber: edited?.documentNumber ?? '' }, edited };
}

export function initialSpecialAbsence(ctx: DialogContext, request: KindRequest): { values: SpecialAbsenceValues; edited?: SpecialAbsenceRecord } {
  const { edited, common } = opened<SpecialAbsenceRecord>(ctx, request, 'special');
  return { values: { ...common, kind: known(SPECIAL_KIND_OPTIONS, edited?.kind, 'military'), documentNumber: edited?.documentNumber ?? '' }, edited };
}

/** "Dodaj plaćeni dopust", "Uredi neplaćeni dopust": the heading follows the chosen kind. */
export function approvedLeaveHeading(kind: ApprovedLeaveKind, editing: boolean): string {
  return `${editing ? 'Uredi' : 'Dodaj'} ${approvedLeaveKindText(kind).toLocaleLowerCase('hr-HR')}`;
}

function reasonPlaceholder(kind: ApprovedLeaveKind): string {
  return kind === 'paid' ? 'Npr. sklapanje braka, smrt člana obitelji…' : 'Npr. osobni razlozi, školovanje…';
}

interface BoundTexts {
  period: string;
  beforeStart: string;
  afterEnd: string;
}

const LEAVE_TEXTS: BoundTexts = {
  period: 'Odaberite ispravno razdoblje dopusta.',
  beforeStart: 'Dopust ne može početi prije datuma zaposlenja.',
  afterEnd: 'Dopust ne može završiti nakon datuma odjave radnika.',
};

const SPECIAL_TEXTS: BoundTexts = {
  period: 'Odaberite ispravno razdoblje izostanka.',
  beforeStart: 'Izostanak ne može početi prije datuma zaposlenja.',
  afterEnd: 'Izostanak ne može završiti nakon datuma odjave radnika.',
};

/** A period outside the employment: starting before its first day or ending after its last. */
function boundsRefusal(employee: Employee, period: { start: string; end: string }, texts: BoundTexts): string | null {
  if (employee.employmentStart && period.start < employee.employmentStart) return texts.beforeStart;
  if (employee.employmentEnd && period.end > employee.employmentEnd) return texts.afterEnd;
  return null;
}

/**
 * The period of the record to save, or why there is none, in the order the dialogs check:
 * the employee, the period, the dialog's own field, then the dates of employment.
 */
function checkedPeriod(ctx: DialogContext, values: Common, texts: BoundTexts, ownRefusal: string | null = null): { period: { start: IsoDate; end: IsoDate } } | { refusal: string } {
  const employee = employeeOf(ctx, values.employeeId);
  if (!employee) return { refusal: 'Odaberite radnika.' };
  if (!isUsablePeriod(values)) return { refusal: texts.period };
  const refused = ownRefusal ?? boundsRefusal(employee, values, texts);
  return refused ? { refusal: refused } : { period: { start: values.start, end: values.end } };
}

const withSharedId = <R extends { sharedId?: string }>(record: R, edited: { sharedId?: string } | undefined): R =>
  edited?.sharedId ? { ...record, sharedId: edited.sharedId } : record;

type MakeId = (prefix: string) => string;

/** "Spremi dopust" of the family-leave dialog. */
export function planFamilyLeave(ctx: DialogContext, values: FamilyLeaveValues, edited: FamilyLeaveRecord | undefined, makeId: MakeId = newId): SavePlan<FamilyLeaveRecord> {
  const checked = checkedPeriod(ctx, values, LEAVE_TEXTS);
  if ('refusal' in checked) return refusal(checked.refusal);
  const record: FamilyLeaveRecord = { id: edited?.id ?? makeId(RECORD_ID_PREFIXES.family), ...checked.period, type: values.type, note: values.note.trim() };
  return { kind: 'save', record: withSharedId(record, edited), warnings: [] };
}

/** "Spremi dopust" of the approved-leave dialog. */
export function planApprovedLeave(
  ctx: DialogContext,
  values: ApprovedLeaveValues,
  edited: ApprovedLeaveRecord | undefined,
  makeId: MakeId = newId,
): SavePlan<ApprovedLeaveRecord> {
  const reason = values.reason.trim();
  const checked = checkedPeriod(ctx, values, LEAVE_TEXTS, reason ? null : 'Upišite svrhu ili razlog dopusta.');
  if ('refusal' in checked) return refusal(checked.refusal);
  const record: ApprovedLeaveRecord = { id: edited?.id ?? makeId(RECORD_ID_PREFIXES.approved), ...checked.period, kind: values.kind, reason, note: values.note.trim() };
  const documentNumber = values.documentNumber.trim();
  if (documentNumber) record.documentNumber = documentNumber;
  return { kind: 'save', record: withSharedId(record, edited), warnings: [] };
}

/** "Spremi izostanak" of the special-absence dialog; an empty document stays an empty text. */
export function planSpecialAbsence(
  ctx: DialogContext,
  values: SpecialAbsenceValues,
  edited: SpecialAbsenceRecord | undefined,
  makeId: MakeId = newId,
): SavePlan<SpecialAbsenceRecord> {
  const checked = checkedPeriod(ctx, values, SPECIAL_TEXTS);
  if ('refusal' in checked) return refusal(checked.refusal);
  const record: SpecialAbsenceRecord = {
    id: edited?.id ?? makeId(RECORD_ID_PREFIXES.special),
    ...checked.period,
    kind: values.kind,
    documentNumber: values.documentNumber.trim(),
    note: values.note.trim(),
  };
  return { kind: 'save', record: withSharedId(record, edited), warnings: [] };
}

type TextKey<V> = { [K in keyof V]: V[K] extends string ? K : never }[keyof V] & string;

/** Everything one of these dialogs shows and does beyond the fields all three share. */
export interface StandaloneForm<V extends Common, R> {
  kicker: string;
  heading(values: V, editing: boolean): string;
  saveLabel: string;
  open(ctx: DialogContext, request: KindRequest): { values: V; edited?: R };
  plan(ctx: DialogContext, values: V, edited: R | undefined): SavePlan<R>;
  operation: DomainOperation<{ employeeId: string; record: R; editing: boolean }>;
  /** The choice of the kind, shown between the employee and the dates. */
  choice: { key: TextKey<V>; label: string; options: ReadonlyArray<{ value: string; label: string }> };
  /** The text fields after the dates. */
  texts: ReadonlyArray<{ key: TextKey<V>; label: string; wide?: boolean; placeholder?: (values: V) => string }>;
  notice: string;
}

export const FAMILY_LEAVE_FORM: StandaloneForm<FamilyLeaveValues, FamilyLeaveRecord> = {
  kicker: 'Samostalna odsutnost',
  heading: (_values, editing) => (editing ? 'Uredi obiteljski dopust' : 'Dodaj rodiljni ili obiteljski dopust'),
  saveLabel: 'Spremi dopust',
  open: initialFamilyLeave,
  plan: planFamilyLeave,
  operation: saveFamilyLeave,
  choice: { key: 'type', label: 'Vrsta dopusta', options: FAMILY_TYPE_OPTIONS },
  texts: [{ key: 'note', label: 'Napomena', wide: true, placeholder: () => 'Npr. broj rješenja' }],
  notice: 'Dopust ne troši godišnji odmor. Ako su Evidencije uključene, svaki radni dan automatski dobiva planirani broj sati radnika u toj firmi.',
};

export const APPROVED_LEAVE_FORM: StandaloneForm<ApprovedLeaveValues, ApprovedLeaveRecord> = {
  kicker: 'Odobrena odsutnost',
  heading: (values, editing) => approvedLeaveHeading(values.kind, editing),
  saveLabel: 'Spremi dopust',
  open: initialApprovedLeave,
  plan: planApprovedLeave,
  operation: saveApprovedLeave,
  choice: { key: 'kind', label: 'Vrsta', options: APPROVED_KIND_OPTIONS },
  texts: [
    { key: 'reason', label: 'Svrha / razlog *', wide: true, placeholder: (values) => reasonPlaceholder(values.kind) },
    { key: 'documentNumber', label: 'Broj odluke — neobvezno' },
    { key: 'note', label: 'Napomena — neobvezno' },
  ],
  notice: 'Ovaj dopust ne mijenja stanje godišnjeg odmora. Evidencije automatski koriste planirani broj sati radnika u svakoj firmi.',
};

export const SPECIAL_ABSENCE_FORM: StandaloneForm<SpecialAbsenceValues, SpecialAbsenceRecord> = {
  kicker: 'Posebna odsutnost',
  heading: (_values, editing) => (editing ? 'Uredi posebni izostanak' : 'Dodaj posebni izostanak'),
  saveLabel: 'Spremi izostanak',
  open: initialSpecialAbsence,
  plan: planSpecialAbsence,
  operation: saveSpecialAbsence,
  choice: { key: 'kind', label: 'Vrsta izostanka', options: SPECIAL_KIND_OPTIONS },
  texts: [
    { key: 'documentNumber', label: 'Dokument / odluka' },
    { key: 'note', label: 'Napomena' },
  ],
  notice: 'Izostanak se automatski prikazuje u Evidencijama i računa kao obrađen dan. Radni sati za isto razdoblje nisu dopušteni.',
};
