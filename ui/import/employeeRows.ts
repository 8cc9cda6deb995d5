// An employee row taken as the employee form takes what the office types: the same values,
// the same refusals in the same order and the same record, for a new employee or for the
// employee with the same OIB (or, without an OIB, the same code).
import type { Employee } from '../domain';
import {
  buildEmployee,
  initialFormValues,
  normaliseCode,
  normaliseOib,
  oibHint,
  validateEmployeeForm,
  withEmploymentType,
  type EmployeeFormValues,
  type FormContext,
} from '../employee/employeeFormModel';
import { formatNumber } from '../i18n';
import { cellText } from './cells';
import { answerValue, dateValue, employmentTypeValue, isEmptyCell, numberValue, workweekValue } from './cellValues';
import { fieldDefinition, type FieldKey } from './fields';
import { PlanState, RowReader, rowReferenceText, type PlanContext, type RowResult } from './planState';

type Refusal = { refused: string };

const refused = (message: string): Refusal => ({ refused: message });

/** The form's working copy with the row's filled cells written over it; an empty cell keeps what is there. */
function valuesOf(reader: RowReader, ctx: FormContext): EmployeeFormValues | Refusal {
  let values = initialFormValues(ctx);
  const name = reader.name();
  if (name) values.name = name;
  const code = reader.text('code');
  if (code) values.code = code;
  const oib = reader.oib();
  if (oib) values.oib = oib;

  const dates: Array<['employmentStart' | 'employmentEnd' | 'permanentAnnualBonusFrom', string]> = [
    ['employmentStart', 'Datum zaposlenja nije ispravan datum:'],
    ['employmentEnd', 'Datum odjave nije ispravan datum:'],
    ['permanentAnnualBonusFrom', 'Datum početka trajnog dodatka nije ispravan datum:'],
  ];
  for (const [field, message] of dates) {
    const cell = reader.cell(field);
    if (isEmptyCell(cell)) continue;
    const date = dateValue(cell);
    if (!date.ok) return refused(`${message} ${cellText(cell)}`);
    values = { ...values, [field]: date.value };
  }

  const typeCell = reader.cell('employmentType');
  if (!isEmptyCell(typeCell)) {
    const type = employmentTypeValue(typeCell);
    if (!type.ok) return refused(`Nepoznata vrsta zaposlenja: ${cellText(typeCell)}`);
    values = withEmploymentType(values, type.value);
  }
  const numbers: Array<['weeklyHours' | 'permanentAnnualBonus', string]> = [
    ['weeklyHours', 'Ugovoreni sati tjedno nisu broj:'],
    ['permanentAnnualBonus', 'Trajni dodatak nije broj dana:'],
  ];
  for (const [field, message] of numbers) {
    const cell = reader.cell(field);
    if (isEmptyCell(cell)) continue;
    const n = numberValue(cell);
    if (!n.ok) return refused(`${message} ${cellText(cell)}`);
    values = { ...values, [field]: formatNumber(n.value, 'hr') };
  }
  const weekCell = reader.cell('workweekDays');
  if (!isEmptyCell(weekCell)) {
    const week = workweekValue(weekCell);
    if (!week.ok) return refused(`Radnih dana tjedno može biti 5 ili 6, a ne ${cellText(weekCell)}.`);
    values.workweekDays = week.value === 6 ? '6' : '5';
  }
  const reason = reader.text('permanentAnnualBonusReason');
  if (reason) values.permanentAnnualBonusReason = reason;
  const answers: Array<['workedForAnotherEmployer' | 'sixMonthWaiting', FieldKey]> = [
    ['workedForAnotherEmployer', 'workedForAnotherEmployer'],
    ['sixMonthWaiting', 'sixMonthWaiting'],
  ];
  for (const [key, field] of answers) {
    const cell = reader.cell(field);
    if (isEmptyCell(cell)) continue;
    const answer = answerValue(cell);
    if (!answer.ok) return refused(`Odgovor na pitanje „${fieldDefinition(field).label}” može biti Da ili Ne, a ne ${cellText(cell)}.`);
    values[key] = answer.value;
  }
  return values;
}

// Fields an import can change, with the words the preview uses for them.
const COMPARED: ReadonlyArray<[keyof Employee, string]> = [
  ['code', 'šifra'],
  ['name', 'ime i prezime'],
  ['oib', 'OIB'],
  ['employmentStart', 'datum zaposlenja'],
  ['employmentEnd', 'datum odjave'],
  ['employmentType', 'vrsta zaposlenja'],
  ['weeklyHours', 'sati tjedno'],
  ['workweekDays', 'radnih dana tjedno'],
  ['permanentAnnualBonus', 'trajni dodatak'],
  ['permanentAnnualBonusReason', 'razlog trajnog dodatka'],
  ['permanentAnnualBonusFrom', 'trajni dodatak vrijedi od'],
  ['workedForAnotherEmployerInStartYear', 'rad kod drugog poslodavca'],
  ['sixMonthWaitingApplies', 'prvo zaposlenje ili prekid'],
  ['employmentHistoryConfirmed', 'potvrda radne povijesti'],
  ['employmentHistoryRequired', 'obveza potvrde radne povijesti'],
];

function sameValue(a: unknown, b: unknown): boolean {
  return (a ?? null) === (b ?? null) || JSON.stringify(a ?? null) === JSON.stringify(b ?? null);
}

/** The fields the row changes; defaults the form would fill in alone are no reason to write the employee. */
function changedWords(stored: Employee, record: Employee): string[] {
  return COMPARED.filter(([key]) => !sameValue(stored[key], record[key])).map(([, word]) => word);
}

const HISTORY_FIELDS = ['employmentHistoryConfirmed', 'workedForAnotherEmployerInStartYear', 'sixMonthWaitingApplies'] as const;

/** A file without the history columns says nothing about the answers: the stored ones stay as they are. */
function keepHistoryAnswers(record: Employee, stored: Employee): void {
  for (const key of HISTORY_FIELDS) {
    if (stored[key] === undefined) delete record[key];
    else record[key] = stored[key];
  }
}

export function planEmployeeRow(state: PlanState, reader: RowReader, ctx: PlanContext, result: RowResult): void {
  const oib = reader.oib();
  const code = reader.text('code');
  const stored = oib ? state.findByOib(oib) : code ? state.findByCode(code) : undefined;
  const refuse = (message: string) => Object.assign(result, { outcome: 'refused' as const, message });

  if (stored) {
    const earlier = state.employeeRows.get(stored.id);
    if (earlier) {
      const named = oib ? `OIB ${oib}` : `Šifra ${code}`;
      return void refuse(`${named} već je ${rowReferenceText(earlier, result.sheet)}; uvozi se samo prvi redak.`);
    }
  }
  const values = valuesOf(reader, { company: state.document, stored, today: ctx.today, imported: true });
  if ('refused' in values) return void refuse(values.refused);
  const hint = oibHint(values.oib);
  if (hint) return void refuse(hint);
  const others = state.sharing(normaliseCode(values.code), normaliseOib(values.oib));
  const formContext: FormContext = { company: { ...state.document, employees: others }, stored, today: ctx.today, imported: true };
  const problem = validateEmployeeForm(values, formContext);
  if (problem) return void refuse(problem);

  const record = buildEmployee(values, formContext, stored ? ctx.now.getTime() : state.newEmployeeTime(ctx.now.getTime()));
  if (stored && isEmptyCell(reader.cell('workedForAnotherEmployer')) && isEmptyCell(reader.cell('sixMonthWaiting'))) keepHistoryAnswers(record, stored);
  state.employeeRows.set(record.id, { sheet: result.sheet, row: result.row, name: record.name });
  result.who = record.name;
  result.what = `Šifra ${record.code} · OIB ${record.oib}`;
  if (!stored) {
    state.put(record);
    result.outcome = 'new';
    return;
  }
  const words = changedWords(stored, record);
  if (words.length === 0) {
    result.outcome = 'same';
    return;
  }
  state.put(record);
  result.outcome = 'update';
  result.message = `Mijenja se: ${words.join(', ')}.`;
}
