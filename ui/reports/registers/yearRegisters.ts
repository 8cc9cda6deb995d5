// The sick-leave and unexcused-absence registers of the business year.
import { unexcusedStatusText } from '../../domain';
import type { Employee, SickLeaveRecord, UnexcusedAbsenceRecord } from '../../domain';
import { unexcusedHours } from '../employee/recordCard';
import type { ReportInputs } from '../inputs';
import type { PrintedDocument, TableCell } from '../printedDocument';
import type { SourceCell, SourceSheet } from '../reportSheet';
import { documentHeader, employeesInOrder, listOf, recordCalendarDays, recordWorkingDays, showDate, standardSubtitle } from '../shared';
import { data } from '../text';

interface Held<R> {
  employee: Employee;
  record: R;
}

/** Records of the employees, in employee order, whose period overlaps the business year; by start. */
function recordsOfYear<R extends { start: string; end: string }>(inputs: ReportInputs, listOfEmployee: (e: Employee) => R[] | undefined): Held<R>[] {
  const year = String(inputs.company.year).padStart(4, '0');
  const first = `${year}-01-01`;
  const last = `${year}-12-31`;
  const held: Held<R>[] = [];
  for (const employee of employeesInOrder(inputs.company)) {
    for (const record of listOf(listOfEmployee(employee))) {
      if (record && typeof record.start === 'string' && typeof record.end === 'string' && record.end >= first && record.start <= last) {
        held.push({ employee, record });
      }
    }
  }
  // A stable sort: ties keep employee order.
  return held.sort((a, b) => (a.record.start < b.record.start ? -1 : a.record.start > b.record.start ? 1 : 0));
}

const yearLine = (inputs: ReportInputs, count: number, noun: string) => ['Poslovna godina ', data(inputs.company.year), `. · ${count} ${noun}`];

function sickRows(inputs: ReportInputs): { rows: SourceCell[][]; calendar: number; working: number } {
  let calendar = 0;
  let working = 0;
  const rows = recordsOfYear<SickLeaveRecord>(inputs, (e) => e.sickLeaves).map(({ employee, record }) => {
    const days = recordCalendarDays(record);
    const workDays = recordWorkingDays(employee, record, inputs.company);
    calendar += days;
    working += workDays;
    return [data(employee.name), showDate(record.start, inputs), showDate(record.end, inputs), days, workDays, data(record.note)];
  });
  return { rows, calendar, working };
}

const SICK_HEADERS = ['Radnik', 'Od', 'Do', 'Kalendarskih dana', 'Radnih dana', 'Napomena'];

export function sickRegisterSheets(inputs: ReportInputs): SourceSheet[] {
  return [{ name: 'Bolovanja', title: 'Evidencija bolovanja', subtitle: standardSubtitle(inputs), headers: SICK_HEADERS, rows: sickRows(inputs).rows }];
}

export function sickRegisterDocument(inputs: ReportInputs): PrintedDocument {
  const { rows, calendar, working } = sickRows(inputs);
  return {
    header: documentHeader('sick', inputs),
    blocks: [
      { kind: 'heading', text: 'Evidencija bolovanja' },
      { kind: 'subtitle', text: yearLine(inputs, rows.length, 'razdoblja') },
      { kind: 'table', headers: SICK_HEADERS, rows: rows as TableCell[][] },
      { kind: 'total', parts: ['Ukupno: ', `${calendar} kalendarskih dana ·`, ' ', { bold: `${working} radnih dana` }] },
    ],
  };
}

const UNEXCUSED_HEADERS = ['Radnik', 'Od', 'Do', 'Radnih dana', 'Sati', 'Status', 'Napomena'];

function unexcusedRows(inputs: ReportInputs): SourceCell[][] {
  return recordsOfYear<UnexcusedAbsenceRecord>(inputs, (e) => e.unexcusedAbsences).map(({ employee, record }) => [
    data(employee.name),
    showDate(record.start, inputs),
    showDate(record.end, inputs),
    recordWorkingDays(employee, record, inputs.company),
    unexcusedHours(record.hours),
    unexcusedStatusText(record.status),
    data(record.note),
  ]);
}

export function unexcusedRegisterSheets(inputs: ReportInputs): SourceSheet[] {
  return [
    {
      name: 'Neopravdani izostanci',
      title: 'Evidencija neopravdanih izostanaka',
      subtitle: standardSubtitle(inputs),
      headers: UNEXCUSED_HEADERS,
      rows: unexcusedRows(inputs),
    },
  ];
}

export function unexcusedRegisterDocument(inputs: ReportInputs): PrintedDocument {
  const rows = unexcusedRows(inputs);
  return {
    header: documentHeader('unexcused', inputs),
    blocks: [
      { kind: 'heading', text: 'Evidencija neopravdanih izostanaka' },
      { kind: 'subtitle', text: yearLine(inputs, rows.length, 'zapisa') },
      { kind: 'table', headers: UNEXCUSED_HEADERS, rows: rows as TableCell[][] },
    ],
  };
}

export { yearLine };
