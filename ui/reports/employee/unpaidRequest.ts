// The employee's request for unpaid leave, printed and as one sheet, each in its own wording.
import { formatDate } from '../../domain';
import type { ApprovedLeaveRecord, Employee } from '../../domain';
import type { ReportInputs } from '../inputs';
import type { PrintedDocument } from '../printedDocument';
import type { SourceSheet } from '../reportSheet';
import { documentHeader, employerName, findEmployee, listOf, showDate, standardSubtitle, stopAfter, textOf } from '../shared';
import { data } from '../text';

/** The employee's approved leaves of kind unpaid, in stored order. */
export function unpaidLeaves(employee: Employee | undefined): ApprovedLeaveRecord[] {
  return employee ? listOf(employee.approvedLeaves).filter((leave) => leave.kind === 'unpaid') : [];
}

/** The reason the request starts with: the leave's reason, else its note, else nothing. */
export function defaultRequestReason(leave: ApprovedLeaveRecord | undefined): string {
  if (!leave) return '';
  return textOf(leave.reason).trim() !== '' ? leave.reason : textOf(leave.note);
}

function selection(inputs: ReportInputs): { employee: Employee; leave: ApprovedLeaveRecord } | undefined {
  const employee = findEmployee(inputs.company, inputs.parameters.employeeId);
  const leaves = unpaidLeaves(employee);
  const id = inputs.parameters.unpaidLeaveId;
  const leave = id ? leaves.find((l) => l.id === id) : leaves[0];
  return employee && leave ? { employee, leave } : undefined;
}

const WORDING = {
  hr: {
    sheetName: 'Zahtjev',
    title: 'Zahtjev za neplaćeni dopust — ',
    headers: ['Podnositelj', 'Poslodavac', 'Od', 'Do', 'Razlog', 'Datum zahtjeva'],
    personal: 'Osobni razlozi',
    heading: 'ZAHTJEV ZA ODOBRENJE NEPLAĆENOG DOPUSTA',
    subject: 'Zahtjev za odobrenje neplaćenog dopusta',
    labels: ['Podnositelj', 'Poslodavac', 'Predmet'],
    ask: ['Molim poslodavca da mi odobri neplaćeni dopust u razdoblju od ', ' do '],
    reason: 'Razlog korištenja',
    date: 'Dana',
    signature: 'Potpis radnika',
  },
  en: {
    sheetName: 'Unpaid leave request',
    title: 'Unpaid leave request — ',
    headers: ['Applicant', 'Employer', 'From', 'To', 'Reason', 'Request date'],
    personal: 'Personal reasons',
    heading: 'REQUEST FOR UNPAID LEAVE',
    subject: 'Request for approval of unpaid leave',
    labels: ['Applicant', 'Employer', 'Subject'],
    ask: ['I kindly request that my employer grant me unpaid leave for the period from ', ' to '],
    reason: 'Reason for leave',
    date: 'Date',
    signature: 'Employee signature',
  },
} as const;

const wordingOf = (inputs: ReportInputs) => WORDING[inputs.language === 'en' ? 'en' : 'hr'];

// The sheet's texts are chosen by the report language here, so all of them pass untranslated.
export function unpaidRequestSheets(inputs: ReportInputs): SourceSheet[] {
  const chosen = selection(inputs);
  if (!chosen) return [];
  const { employee, leave } = chosen;
  const words = wordingOf(inputs);
  const reason = textOf(leave.reason).trim() || textOf(leave.note).trim() ? defaultRequestReason(leave) : words.personal;
  return [
    {
      name: data(words.sheetName),
      title: data(words.title + textOf(employee.name)),
      subtitle: standardSubtitle(inputs),
      headers: words.headers.map((header) => data(header)),
      rows: [
        [
          data(employee.name),
          data(employerName(inputs.company)),
          showDate(leave.start, inputs),
          showDate(leave.end, inputs),
          data(reason),
          data(formatDate(inputs.parameters.requestDate, inputs.language)),
        ],
      ],
    },
  ];
}

export function unpaidRequestDocument(inputs: ReportInputs): PrintedDocument {
  const header = documentHeader('unpaid-request', inputs);
  const chosen = selection(inputs);
  if (!chosen) return { header, blocks: [] };
  const { employee, leave } = chosen;
  const words = wordingOf(inputs);
  const date = (value: string) => data(formatDate(value, inputs.language));
  const [applicant, employer, subject] = words.labels;
  return {
    header,
    blocks: [
      { kind: 'heading', text: data(words.heading) },
      {
        kind: 'lines',
        lines: [
          [data(`${applicant}:`), data(employee.name)],
          [data(`${employer}:`), data(employerName(inputs.company))],
          [data(`${subject}:`), data(words.subject)],
        ],
      },
      {
        kind: 'paragraph',
        parts: [data(words.ask[0]), { bold: date(leave.start) }, data(words.ask[1]), { bold: date(leave.end) }, data(stopAfter(formatDate(leave.end, inputs.language)))],
      },
      { kind: 'reason', label: data(`${words.reason}:`), text: data(inputs.parameters.requestReason) },
      { kind: 'paragraph', parts: [data(`${words.date}: `), { bold: date(inputs.parameters.requestDate) }] },
      { kind: 'paragraph', parts: [data(`${words.signature}: `), data(employee.name)] },
    ],
  };
}
