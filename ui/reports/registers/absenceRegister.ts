// The absence register: every kind of absence over a chosen period, with employee and kind filters.
import {
  approvedLeaveKindText,
  familyLeaveTypeText,
  isIsoDate,
  leaveDisplayState,
  specialAbsenceKindText,
  unexcusedStatusText,
} from '../../domain';
import type { CompanyData, Employee, IsoDate } from '../../domain';
import { unexcusedHours } from '../employee/recordCard';
import type { ReportInputs } from '../inputs';
import type { PrintedDocument } from '../printedDocument';
import type { SourceCell, SourceSheet } from '../reportSheet';
import { compareCroatian, companyLinesText, documentHeader, employeesInOrder, listOf, recordWorkingDays, showDate, textOf } from '../shared';
import { data, type ReportText } from '../text';

interface RegisteredAbsence {
  employee: Employee;
  label: string;
  start: IsoDate;
  end: IsoDate;
  workingDays: number;
  hours: number | string;
  status: ReportText;
  note: string;
}

interface StoredAbsence {
  label: string;
  start: IsoDate;
  end: IsoDate;
  hours: number | string;
  status: ReportText;
  note: string;
}

const joinNonEmpty = (...texts: unknown[]) =>
  texts
    .map((t) => textOf(t).trim())
    .filter((t) => t !== '')
    .join(' · ');

const documentOr = (documentNumber: unknown): ReportText => (textOf(documentNumber).trim() ? data(documentNumber) : 'Evidentirano');

/** The employee's absences in the register's order of kinds. */
function absencesOf(employee: Employee, today: IsoDate): StoredAbsence[] {
  const list: StoredAbsence[] = [];
  const add = (record: { start: IsoDate; end: IsoDate }, rest: Omit<StoredAbsence, 'start' | 'end'>) => {
    if (record && isIsoDate(record.start) && isIsoDate(record.end)) list.push({ start: record.start, end: record.end, ...rest });
  };
  for (const r of listOf(employee.leaves)) {
    if (r.status !== 'otkazano') add(r, { label: 'Godišnji odmor', status: leaveDisplayState(r, today).text, hours: '', note: textOf(r.note) });
  }
  for (const r of listOf(employee.sickLeaves)) add(r, { label: 'Bolovanje', status: 'Evidentirano', hours: '', note: textOf(r.note) });
  for (const r of listOf(employee.familyLeaves)) add(r, { label: familyLeaveTypeText(r.type), status: 'Evidentirano', hours: '', note: textOf(r.note) });
  for (const r of listOf(employee.approvedLeaves)) {
    add(r, { label: approvedLeaveKindText(r.kind), status: documentOr(r.documentNumber), hours: '', note: joinNonEmpty(r.reason, r.note) });
  }
  for (const r of listOf(employee.specialAbsences)) {
    add(r, { label: specialAbsenceKindText(r.kind), status: documentOr(r.documentNumber), hours: '', note: textOf(r.note) });
  }
  for (const r of listOf(employee.unexcusedAbsences)) {
    add(r, { label: 'Neopravdani izostanak', status: unexcusedStatusText(r.status), hours: unexcusedHours(r.hours), note: textOf(r.note) });
  }
  return list;
}

/** The selected records, clipped to the period, by clipped start and then by name. */
function registeredAbsences(inputs: ReportInputs): RegisteredAbsence[] {
  const { from, to, employeeFilter, kindFilter } = inputs.parameters;
  if (!isIsoDate(from) || !isIsoDate(to) || from > to) return [];
  const result: RegisteredAbsence[] = [];
  for (const employee of employeesInOrder(inputs.company)) {
    if (employeeFilter && employee.id !== employeeFilter) continue;
    for (const absence of absencesOf(employee, inputs.today)) {
      if (absence.end < from || absence.start > to) continue;
      if (kindFilter && absence.label !== kindFilter) continue;
      const start = absence.start < from ? from : absence.start;
      const end = absence.end > to ? to : absence.end;
      result.push({ ...absence, employee, start, end, workingDays: recordWorkingDays(employee, { start, end }, inputs.company) });
    }
  }
  return result.sort((a, b) => (a.start < b.start ? -1 : a.start > b.start ? 1 : 0) || compareCroatian(a.employee.name, b.employee.name));
}

/** The kind labels the kind filter offers, in Croatian alphabetical order. */
export function absenceKindOptions(company: CompanyData): string[] {
  const employees = listOf(company.employees);
  const labels = new Set<string>();
  if (employees.length > 0) labels.add('Godišnji odmor');
  for (const employee of employees) {
    if (listOf(employee.sickLeaves).length > 0) labels.add('Bolovanje');
    for (const r of listOf(employee.familyLeaves)) labels.add(familyLeaveTypeText(r.type));
    for (const r of listOf(employee.approvedLeaves)) labels.add(approvedLeaveKindText(r.kind));
    for (const r of listOf(employee.specialAbsences)) labels.add(specialAbsenceKindText(r.kind));
    if (listOf(employee.unexcusedAbsences).length > 0) labels.add('Neopravdani izostanak');
  }
  return [...labels].sort(compareCroatian);
}

const hoursCell = (hours: number | string): SourceCell => hours;

export function absenceRegisterSheets(inputs: ReportInputs): SourceSheet[] {
  const { from, to } = inputs.parameters;
  return [
    {
      name: 'Evidencija odsutnosti',
      title: 'Evidencija odsutnosti',
      subtitle: [data(companyLinesText(inputs.company)), ' · ', showDate(from, inputs), ' – ', showDate(to, inputs)],
      headers: ['Radnik', 'OIB / identifikator', 'Vrsta odsutnosti', 'Od', 'Do', 'Radnih dana', 'Sati', 'Status / dokument', 'Napomena'],
      rows: registeredAbsences(inputs).map((a) => [
        data(a.employee.name),
        textOf(a.employee.oib).trim() ? data(a.employee.oib) : '—',
        a.label,
        showDate(a.start, inputs),
        showDate(a.end, inputs),
        a.workingDays,
        hoursCell(a.hours),
        a.status,
        data(a.note),
      ]),
    },
  ];
}

export function absenceRegisterDocument(inputs: ReportInputs): PrintedDocument {
  const { from, to } = inputs.parameters;
  const records = registeredAbsences(inputs);
  return {
    header: documentHeader('absence', inputs),
    blocks: [
      { kind: 'heading', text: 'Evidencija odsutnosti' },
      { kind: 'subtitle', text: [showDate(from, inputs), ' – ', showDate(to, inputs), ' · ', `${records.length} zapisa`] },
      {
        kind: 'table',
        compact: true,
        headers: ['Radnik', 'Vrsta odsutnosti', 'Od', 'Do', 'Radnih dana', 'Sati', 'Status / dokument', 'Napomena'],
        rows: records.map((a) => [
          data(a.employee.name),
          a.label,
          showDate(a.start, inputs),
          showDate(a.end, inputs),
          a.workingDays,
          a.hours,
          a.status,
          a.note.trim() ? data(a.note) : '—',
        ]),
      },
    ],
  };
}
