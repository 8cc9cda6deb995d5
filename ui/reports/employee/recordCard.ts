// The employee record card: eight sheets and the printed card with its record sections.
import {
  approvedLeaveKindText,
  computeEntitlement,
  familyLeaveTypeText,
  leaveDisplayState,
  leavePayoutStatusText,
  specialAbsenceKindText,
  unexcusedStatusText,
} from '../../domain';
import type { Employee } from '../../domain';
import type { ReportInputs } from '../inputs';
import type { DocumentBlock, PrintedDocument, TableCell } from '../printedDocument';
import type { SourceCell, SourceSheet } from '../reportSheet';
import {
  documentHeader,
  findEmployee,
  listOf,
  recordCalendarDays,
  recordWorkingDays,
  showDate,
  standardSubtitle,
  textOf,
} from '../shared';
import { data, type ReportText } from '../text';

/** One kind of record: its sheet, its printed section and its rows. */
interface RecordTable {
  sheetName: string;
  title: string;
  headers: readonly string[];
  /** `printed` rows show "—" for a missing document number or gross amount. */
  rows(employee: Employee, inputs: ReportInputs, printed: boolean): SourceCell[][];
}

const missing = (value: string | undefined, printed: boolean): ReportText => {
  const text = textOf(value);
  return text.trim() === '' ? (printed ? '—' : '') : data(text);
};

const RECORD_TABLES: readonly RecordTable[] = [
  {
    sheetName: 'Godišnji odmori',
    title: 'Godišnji odmori',
    headers: ['Od', 'Do', 'Radnih dana', 'Status', 'Napomena'],
    rows: (employee, inputs) =>
      listOf(employee.leaves).map((leave) => [
        showDate(leave.start, inputs),
        showDate(leave.end, inputs),
        recordWorkingDays(employee, leave, inputs.company),
        leaveDisplayState(leave, inputs.today).text,
        data(leave.note),
      ]),
  },
  {
    sheetName: 'Bolovanja',
    title: 'Bolovanja',
    headers: ['Od', 'Do', 'Kalendarskih dana', 'Radnih dana', 'Napomena'],
    rows: (employee, inputs) =>
      listOf(employee.sickLeaves).map((sick) => [
        showDate(sick.start, inputs),
        showDate(sick.end, inputs),
        recordCalendarDays(sick),
        recordWorkingDays(employee, sick, inputs.company),
        data(sick.note),
      ]),
  },
  {
    sheetName: 'Neopravdani izostanci',
    title: 'Neopravdani izostanci',
    headers: ['Od', 'Do', 'Radnih dana', 'Sati', 'Status', 'Napomena'],
    rows: (employee, inputs) =>
      listOf(employee.unexcusedAbsences).map((absence) => [
        showDate(absence.start, inputs),
        showDate(absence.end, inputs),
        recordWorkingDays(employee, absence, inputs.company),
        unexcusedHours(absence.hours),
        unexcusedStatusText(absence.status),
        data(absence.note),
      ]),
  },
  {
    sheetName: 'Obiteljski dopusti',
    title: 'Rodiljni i obiteljski dopusti',
    headers: ['Vrsta', 'Od', 'Do', 'Radnih dana', 'Napomena'],
    rows: (employee, inputs) =>
      listOf(employee.familyLeaves).map((leave) => [
        familyLeaveTypeText(leave.type),
        showDate(leave.start, inputs),
        showDate(leave.end, inputs),
        recordWorkingDays(employee, leave, inputs.company),
        data(leave.note),
      ]),
  },
  {
    sheetName: 'Plaćeni i neplaćeni',
    title: 'Plaćeni i neplaćeni dopusti',
    headers: ['Vrsta', 'Od', 'Do', 'Radnih dana', 'Razlog', 'Odluka / dokument', 'Napomena'],
    rows: (employee, inputs, printed) =>
      listOf(employee.approvedLeaves).map((leave) => [
        approvedLeaveKindText(leave.kind),
        showDate(leave.start, inputs),
        showDate(leave.end, inputs),
        recordWorkingDays(employee, leave, inputs.company),
        data(leave.reason),
        missing(leave.documentNumber, printed),
        data(leave.note),
      ]),
  },
  {
    sheetName: 'Posebni izostanci',
    title: 'Posebni izostanci',
    headers: ['Vrsta', 'Od', 'Do', 'Radnih dana', 'Dokument', 'Napomena'],
    rows: (employee, inputs, printed) =>
      listOf(employee.specialAbsences).map((absence) => [
        specialAbsenceKindText(absence.kind),
        showDate(absence.start, inputs),
        showDate(absence.end, inputs),
        recordWorkingDays(employee, absence, inputs.company),
        missing(absence.documentNumber, printed),
        data(absence.note),
      ]),
  },
  {
    sheetName: 'Isplate GO',
    title: 'Naknade za neiskorišteni GO',
    headers: ['Godina prava', 'Dana', 'Datum isplate', 'Bruto EUR', 'Dokument', 'Status', 'Napomena'],
    rows: (employee, inputs, printed) =>
      listOf(employee.leavePayouts).map((payout) => [
        payout.entitlementYear,
        payout.days,
        showDate(payout.payoutDate, inputs),
        typeof payout.grossAmount === 'number' ? payout.grossAmount : printed ? '—' : '',
        missing(payout.documentNumber, printed),
        leavePayoutStatusText(payout.status),
        data(payout.note),
      ]),
  },
];

/** The hours of an unexcused absence, or the whole day when none are given. */
export function unexcusedHours(hours: number | undefined): number | string {
  return typeof hours === 'number' && Number.isFinite(hours) ? hours : 'Cijeli dan';
}

function cardFacts(employee: Employee, inputs: ReportInputs): Array<[string, SourceCell]> {
  const calc = computeEntitlement(employee, inputs.company, inputs.today);
  return [
    ['Šifra', data(employee.code)],
    ['OIB', data(employee.oib)],
    ['Zaposlen od', showDate(employee.employmentStart, inputs)],
    ['Datum odjave', showDate(employee.employmentEnd, inputs)],
    ['Osnovno pravo', calc.baseEntitlement],
    ['Trajni dodatak', calc.permanentBonus],
    ['Godišnja korekcija', calc.adjustment],
    ['Preneseno iz prethodne godine', calc.recordedCarryover],
    ['Iskorišteno', calc.used],
    ['Rezervirano', calc.reserved],
    ['Isplaćeno', calc.paidOut],
    ['Preostalo', calc.balance],
  ];
}

export function recordCardSheets(inputs: ReportInputs): SourceSheet[] {
  const employee = findEmployee(inputs.company, inputs.parameters.employeeId);
  if (!employee) return [];
  const subtitle = standardSubtitle(inputs);
  const name = data(employee.name);
  return [
    {
      name: 'Karton radnika',
      title: ['Karton radnika — ', name],
      subtitle,
      headers: ['Podatak', 'Vrijednost'],
      rows: cardFacts(employee, inputs),
    },
    ...RECORD_TABLES.map((table) => ({
      name: table.sheetName,
      title: [`${table.title} — `, name],
      subtitle,
      headers: table.headers,
      rows: table.rows(employee, inputs, false),
    })),
  ];
}

export function recordCardDocument(inputs: ReportInputs): PrintedDocument {
  const header = documentHeader('employee', inputs);
  const employee = findEmployee(inputs.company, inputs.parameters.employeeId);
  if (!employee) return { header, blocks: [] };
  const calc = computeEntitlement(employee, inputs.company, inputs.today);
  const blocks: DocumentBlock[] = [
    { kind: 'heading', text: 'Karton radnika' },
    {
      kind: 'info',
      pairs: [
        ['Radnik', data(employee.name)],
        ['Šifra / OIB', data(`${textOf(employee.code)} / ${textOf(employee.oib)}`)],
        ['Zaposlen od', showDate(employee.employmentStart, inputs)],
        ['Datum odjave', showDate(employee.employmentEnd, inputs)],
      ],
    },
    {
      kind: 'summary',
      figures: [
        ['Pravo', calc.entitlement],
        ['Preneseno', calc.recordedCarryover],
        ['Iskorišteno', calc.used],
        ['Rezervirano', calc.reserved],
        ['Isplaćeno', calc.paidOut],
        ['Preostalo', calc.balance],
      ],
    },
  ];
  if (calc.permanentBonus > 0) {
    blocks.push({
      kind: 'note',
      parts: [
        { bold: ['Trajni dodatak +', data(calc.permanentBonus), ' dana od', ' ', showDate(employee.permanentAnnualBonusFrom, inputs), ':'] },
        ' ',
        data(employee.permanentAnnualBonusReason),
      ],
    });
  }
  if (calc.adjustment > 0) {
    blocks.push({
      kind: 'note',
      parts: [{ bold: ['Godišnja korekcija +', data(calc.adjustment), ' dana:'] }, ' ', data(employee.annualAdjustmentReason)],
    });
  }
  for (const table of RECORD_TABLES) {
    blocks.push({ kind: 'section', title: table.title });
    blocks.push({ kind: 'table', headers: table.headers, rows: table.rows(employee, inputs, true) as TableCell[][] });
  }
  blocks.push({ kind: 'signature', variant: 'standard' });
  return { header, blocks };
}
