// The annual-leave decision for one leave of the selected employee, printed in its own wording.
import { formatDate } from '../../domain';
import type { Employee, LeaveRecord } from '../../domain';
import type { ReportInputs } from '../inputs';
import type { PrintedDocument } from '../printedDocument';
import type { SourceSheet } from '../reportSheet';
import { documentHeader, findEmployee, listOf, recordWorkingDays, returnToWorkDay, showDate, standardSubtitle, stopAfter, textOf } from '../shared';
import { data } from '../text';

/** The leaves a decision can be made for: those not cancelled, earliest first. */
export function decisionLeaves(employee: Employee | undefined): LeaveRecord[] {
  if (!employee) return [];
  return listOf(employee.leaves)
    .filter((leave) => leave.status !== 'otkazano')
    .sort((a, b) => (a.start < b.start ? -1 : a.start > b.start ? 1 : 0));
}

export function defaultDecisionLeave(employee: Employee | undefined): LeaveRecord | undefined {
  return decisionLeaves(employee)[0];
}

function selection(inputs: ReportInputs): { employee: Employee; leave: LeaveRecord } | undefined {
  const employee = findEmployee(inputs.company, inputs.parameters.employeeId);
  const leaves = decisionLeaves(employee);
  const leave = leaves.find((l) => l.id === inputs.parameters.leaveId) ?? (inputs.parameters.leaveId ? undefined : leaves[0]);
  return employee && leave ? { employee, leave } : undefined;
}

export function decisionSheets(inputs: ReportInputs): SourceSheet[] {
  const chosen = selection(inputs);
  if (!chosen) return [];
  const { employee, leave } = chosen;
  return [
    {
      name: 'Odluka',
      title: ['Odluka o godišnjem — ', data(employee.name)],
      subtitle: standardSubtitle(inputs),
      headers: ['Radnik', 'Šifra', 'Od', 'Do', 'Radnih dana', 'Povratak na posao', 'Napomena'],
      rows: [
        [
          data(employee.name),
          data(employee.code),
          showDate(leave.start, inputs),
          showDate(leave.end, inputs),
          recordWorkingDays(employee, leave, inputs.company),
          showDate(returnToWorkDay(employee, leave.end, inputs.company), inputs),
          data(leave.note),
        ],
      ],
    },
  ];
}

const WORDING = {
  hr: {
    label: 'ODLUKA O KORIŠTENJU GODIŠNJEG ODMORA',
    granted: ['Radniku ', ', šifra ', ', odobrava se korištenje godišnjeg odmora u razdoblju od ', ' do ', ', u trajanju od ', 'radnih dana'],
    returns: 'Radnik se vraća na posao dana ',
    recordedNote: 'Evidentirana napomena',
    check: 'Odluka je izrađena prema podacima evidentiranima u programu. Prije potpisa provjeriti datume i raspored rada.',
  },
  en: {
    label: 'ANNUAL LEAVE USE DECISION',
    granted: ['Employee ', ', code ', ', is granted annual leave from ', ' to ', ', for a total of ', 'working days'],
    returns: 'The employee returns to work on ',
    recordedNote: 'Recorded note',
    check: 'This decision was created from data recorded in the application. Check the dates and work schedule before signing.',
  },
} as const;

export function decisionDocument(inputs: ReportInputs): PrintedDocument {
  const header = documentHeader('decision', inputs);
  const chosen = selection(inputs);
  if (!chosen) return { header, blocks: [] };
  const { employee, leave } = chosen;
  const words = WORDING[inputs.language === 'en' ? 'en' : 'hr'];
  const date = (value: string) => data(formatDate(value, inputs.language));
  const days = recordWorkingDays(employee, leave, inputs.company);
  const [to, code, period, until, lasting, unit] = words.granted;
  const note = textOf(leave.note).trim() === '' ? '—' : leave.note;
  const back = formatDate(returnToWorkDay(employee, leave.end, inputs.company), inputs.language);
  // The wording is the document's own in either language: nothing in it is translated again.
  return {
    header,
    blocks: [
      { kind: 'label', text: data(words.label) },
      { kind: 'heading', text: data(employee.name) },
      {
        kind: 'paragraph',
        parts: [
          data(to),
          { bold: data(employee.name) },
          data(`${code}${textOf(employee.code)}${period}`),
          { bold: date(leave.start) },
          data(until),
          { bold: date(leave.end) },
          data(lasting),
          { bold: data(`${days} ${unit}`) },
          data('.'),
        ],
      },
      {
        kind: 'paragraph',
        parts: [
          data(words.returns),
          { bold: data(back) },
          data(`${stopAfter(back, words.recordedNote)}: `),
          data(note),
          data('.'),
        ],
      },
      { kind: 'note', parts: [data(words.check)] },
      { kind: 'signature', variant: 'worker' },
    ],
  };
}
