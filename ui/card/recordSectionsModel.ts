// The six record sections of the card: their headings, rows, texts and which actions are open.
import {
  approvedLeaveKindText,
  absencesOfKind,
  familyLeaveTypeText,
  formatDate,
  leaveDisplayState,
  specialAbsenceKindText,
  unexcusedStatusText,
  workingDays,
  type AbsenceKind,
  type AbsenceRecord,
  type CompanyData,
  type Employee,
  type InterfaceLanguage,
  type IsoDate,
  type LeaveDisplayKey,
} from '../domain';
import type { AbsenceDialogRequest } from '../dialogs/request';

/** A piece of a detail line; the office's own words (notes, reasons, numbers) are marked as data. */
interface DetailPart {
  text: string;
  data?: true;
}

interface SectionRow {
  id: string;
  period: string;
  detail: DetailPart[];
  badge: { text: string; key: LeaveDisplayKey } | null;
  deleteTitle: string;
  edit: AbsenceDialogRequest;
}

interface SectionAdd {
  label: string;
  request: AbsenceDialogRequest;
}

export interface RecordSection {
  kind: AbsenceKind;
  kicker: string;
  heading: string;
  adds: SectionAdd[];
  rows: SectionRow[];
  emptyText: string;
  /** The kind's module is switched off: faded, and add, edit and delete are disabled. */
  faded: boolean;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const data = (value: unknown): DetailPart => ({ text: text(value), data: true });
/** A label and the office's value after it, or nothing when the value is empty. */
const optional = (label: string, value: unknown): DetailPart[] => (text(value).trim() ? [{ text: label }, data(value)] : []);

/** The detail line as one text, as it reads on the card. */
export function detailText(parts: DetailPart[]): string {
  return parts.map((part) => part.text).join('');
}

interface SectionText {
  kind: AbsenceKind;
  kicker: string;
  title: string;
  emptyText: string;
  deleteTitle(record: AbsenceRecord): string;
}

const SECTIONS: readonly SectionText[] = [
  { kind: 'leave', kicker: 'Razdoblja', title: 'Godišnji odmori', emptyText: 'Radnik nema evidentiranih razdoblja.', deleteTitle: () => 'Obriši razdoblje' },
  { kind: 'sick', kicker: 'Zasebna evidencija', title: 'Bolovanja', emptyText: 'Radnik nema evidentiranih bolovanja.', deleteTitle: () => 'Obriši bolovanje' },
  {
    kind: 'family',
    kicker: 'Samostalna odsutnost',
    title: 'Rodiljni i obiteljski dopusti',
    emptyText: 'Radnik nema evidentiranih rodiljnih ili obiteljskih dopusta.',
    deleteTitle: () => 'Obriši rodiljni ili obiteljski dopust',
  },
  {
    kind: 'approved',
    kicker: 'Odobrene odsutnosti',
    title: 'Plaćeni i neplaćeni dopusti',
    emptyText: 'Radnik nema evidentiranih plaćenih ili neplaćenih dopusta.',
    deleteTitle: (record) => `Obriši ${approvedLeaveKindText((record as { kind?: string }).kind).toLocaleLowerCase('hr')}`,
  },
  {
    kind: 'special',
    kicker: 'Posebne odsutnosti',
    title: 'Ostali izostanci',
    emptyText: 'Radnik nema evidentiranih posebnih izostanaka.',
    deleteTitle: () => 'Obriši posebni izostanak',
  },
  {
    kind: 'unexcused',
    kicker: 'Zasebna evidencija',
    title: 'Neopravdani izostanci',
    emptyText: 'Radnik nema evidentiranih neopravdanih izostanaka.',
    deleteTitle: () => 'Obriši neopravdani izostanak',
  },
];

type Company = Pick<CompanyData, 'holidays' | 'enabledModules'>;

function detailOf(kind: AbsenceKind, record: AbsenceRecord, employee: Employee, company: Company): DetailPart[] {
  const r = record as unknown as Record<string, unknown>;
  switch (kind) {
    case 'leave': {
      const days = workingDays(text(r.start), text(r.end), company.holidays, employee.workweekDays === 6 ? 6 : 5);
      return [{ text: `${days} radnih dana · ` }, data(r.note)];
    }
    case 'sick':
      return [{ text: 'Bolovanje · ' }, data(r.note)];
    case 'family':
      return [{ text: familyLeaveTypeText(text(r.type)) }, ...optional(' · ', r.note)];
    case 'approved':
      return [
        { text: `${approvedLeaveKindText(text(r.kind))} · ` },
        data(r.reason),
        ...optional(' · odluka ', r.documentNumber),
        ...optional(' · ', r.note),
      ];
    case 'special':
      return [{ text: specialAbsenceKindText(text(r.kind)) }, ...optional(' · dokument ', r.documentNumber), ...optional(' · ', r.note)];
    case 'unexcused': {
      const hours: DetailPart[] = typeof r.hours === 'number' && r.hours !== 0 ? [{ text: `${r.hours} sati · ` }] : [];
      return [...hours, { text: `${unexcusedStatusText(text(r.status))} · ` }, data(r.note)];
    }
  }
}

function addsOf(kind: AbsenceKind, employeeId: string): SectionAdd[] {
  if (kind === 'approved') {
    // The approved-leave dialog opens with the kind chosen by the button.
    return [
      { label: '+ Plaćeni', request: { kind: 'approved', employeeId, approvedKind: 'paid' } },
      { label: '+ Neplaćeni', request: { kind: 'approved', employeeId, approvedKind: 'unpaid' } },
    ];
  }
  return [{ label: '+ Dodaj', request: { kind, employeeId } }];
}

function isModuleOff(kind: AbsenceKind, company: Company): boolean {
  if (kind === 'leave') return company.enabledModules?.leave === false;
  if (kind === 'sick') return company.enabledModules?.sick === false;
  return false;
}

/** A list entry that is no record at all (a damaged document) is left out rather than breaking the card. */
function isRecord(value: unknown): value is AbsenceRecord {
  return typeof value === 'object' && value !== null;
}

export function recordSections(employee: Employee, company: Company, today: IsoDate, language: InterfaceLanguage): RecordSection[] {
  const archived = !!employee.offboardingCompletedAt;
  return SECTIONS.map((section) => {
    const records = absencesOfKind(employee, section.kind).filter(isRecord);
    return {
      kind: section.kind,
      kicker: section.kicker,
      heading: `${section.title} (${records.length})`,
      adds: archived ? [] : addsOf(section.kind, employee.id),
      rows: records.map((record, index) => ({
        id: text(record.id) || `#${index}`,
        deleteTitle: section.deleteTitle(record),
        edit: { kind: section.kind, employeeId: employee.id, recordId: text(record.id) },
        period: `${formatDate(text(record.start) || null, language)} – ${formatDate(text(record.end) || null, language)}`,
        detail: detailOf(section.kind, record, employee, company),
        badge: section.kind === 'leave' ? leaveDisplayState(record as never, today) : null,
      })),
      emptyText: section.emptyText,
      faded: isModuleOff(section.kind, company),
    };
  });
}
