// The monthly plan: every absence period with working days in the chosen month.
import { absencesInMonth, firstDayOfMonth, isIsoMonth, lastDayOfMonth } from '../../domain';
import type { MonthAbsence } from '../../domain';
import type { ReportInputs } from '../inputs';
import type { PrintedDocument, TableCell } from '../printedDocument';
import type { SourceCell, SourceSheet } from '../reportSheet';
import { documentHeader, employeesInOrder, showDate, showMonth, standardSubtitle, textOf } from '../shared';
import { data, type ReportText } from '../text';

const HEADERS = ['Radnik', 'Vrsta odsutnosti', 'Od', 'Do', 'Radnih dana u mjesecu', 'Napomena'];

/** The reason followed by the note, or the note alone. */
function planNote(absence: MonthAbsence): string {
  const record = absence.record as { reason?: string; note?: string };
  const reason = textOf(record.reason).trim();
  const note = textOf(record.note).trim();
  if (reason) return note ? `${reason} · ${note}` : reason;
  return note;
}

function planRows(inputs: ReportInputs, printed: boolean): SourceCell[][] {
  const month = inputs.parameters.month;
  if (!isIsoMonth(month)) return [];
  const first = firstDayOfMonth(month);
  const last = lastDayOfMonth(month);
  return absencesInMonth(employeesInOrder(inputs.company), month, inputs.company.holidays).map((absence) => {
    const note = planNote(absence);
    const noteCell: ReportText = note === '' ? (printed ? '—' : '') : data(note);
    return [
      data(absence.employee.name),
      absence.label,
      showDate(absence.record.start < first ? first : absence.record.start, inputs),
      showDate(absence.record.end > last ? last : absence.record.end, inputs),
      absence.workingDays,
      noteCell,
    ];
  });
}

export function monthPlanSheets(inputs: ReportInputs): SourceSheet[] {
  return [
    {
      name: 'Mjesečni plan',
      title: ['Mjesečni plan odsutnosti — ', showMonth(inputs.parameters.month, inputs)],
      subtitle: standardSubtitle(inputs),
      headers: HEADERS,
      rows: planRows(inputs, false),
    },
  ];
}

export function monthPlanDocument(inputs: ReportInputs): PrintedDocument {
  return {
    header: documentHeader('month', inputs),
    blocks: [
      { kind: 'heading', text: 'Mjesečni plan odsutnosti' },
      { kind: 'subtitle', text: showMonth(inputs.parameters.month, inputs) },
      { kind: 'table', headers: HEADERS, rows: planRows(inputs, true) as TableCell[][] },
    ],
  };
}
