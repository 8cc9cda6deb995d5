// The payroll export of a month: hours of every kind summed per employee, in coloured column groups.
import { daysOfMonth, dayTotal, effectiveDay, fieldHours, firstDayOfMonth, isEmployedOn, isIsoMonth, lastDayOfMonth } from '../../domain';
import type { Employee, FamilyLeaveType, IsoDate, WorkTimeFieldKey } from '../../domain';
import type { ReportInputs } from '../inputs';
import type { SourceHeaderGroup, SourceSheet } from '../reportSheet';
import { companyLinesText, employeesInOrder, listOf, showMonth, textOf } from '../shared';
import { data } from '../text';

type HourColumn = { heading: string; field: WorkTimeFieldKey } | { heading: string; family: FamilyLeaveType };

const HOUR_COLUMNS: readonly HourColumn[] = [
  { heading: 'Redovni rad', field: 'regularHours' },
  { heading: 'Prekovremeni', field: 'overtimeHours' },
  { heading: 'Noćni rad', field: 'nightHours' },
  { heading: 'Rad nedjeljom', field: 'sundayHours' },
  { heading: 'Rad blagdanom', field: 'holidayWorkHours' },
  { heading: 'Terenski rad', field: 'fieldHours' },
  { heading: 'Pripravnost', field: 'standbyHours' },
  { heading: 'Zastoj / prekid', field: 'stoppageHours' },
  { heading: 'Blagdan / neradni dan', field: 'holidayNonWorkHours' },
  { heading: 'Godišnji odmor', field: 'annualLeaveHours' },
  { heading: 'Bolovanje', field: 'sickHours' },
  { heading: 'Plaćeni dopust', field: 'paidLeaveHours' },
  { heading: 'Neplaćeni dopust', field: 'unpaidLeaveHours' },
  { heading: 'Rodiljni dopust', family: 'rodiljni' },
  { heading: 'Roditeljski dopust', family: 'roditeljski' },
  { heading: 'Očinski dopust', family: 'ocinski' },
  { heading: 'Posvojiteljski dopust', family: 'posvojiteljski' },
  { heading: 'Dopust za osobnu skrb', field: 'personalCareHours' },
  { heading: 'Dopust kandidata', field: 'candidateHours' },
  { heading: 'Izostanak na zahtjev radnika', field: 'requestedAbsenceHours' },
  { heading: 'Neopravdani izostanak', field: 'unexcusedHours' },
  { heading: 'Vojna obveza', field: 'militaryHours' },
  { heading: 'Štrajk', field: 'strikeHours' },
  { heading: 'Isključenje s rada', field: 'lockoutHours' },
];

export const PAYROLL_HEADERS: readonly string[] = ['Radnik', 'OIB / identifikator', ...HOUR_COLUMNS.map((c) => c.heading), 'Ukupno sati'];

export const PAYROLL_GROUPS: readonly SourceHeaderGroup[] = [
  { label: 'Radnik', start: 0, end: 1, kind: 'identity' },
  { label: 'Evidencija sati', start: 2, end: 9, kind: 'work' },
  { label: 'Izostanci', start: 10, end: PAYROLL_HEADERS.length - 2, kind: 'absence' },
  { label: 'Ukupno', start: PAYROLL_HEADERS.length - 1, end: PAYROLL_HEADERS.length - 1, kind: 'total' },
];

/** How many hour columns the export holds: every heading but the name and the OIB. */
export const PAYROLL_ITEM_COUNT = PAYROLL_HEADERS.length - 2;

/** The employees employed on at least one day of the month, in employee order. */
export function payrollEmployees(inputs: ReportInputs): Employee[] {
  const month = inputs.parameters.month;
  if (!isIsoMonth(month)) return [];
  const first = firstDayOfMonth(month);
  const last = lastDayOfMonth(month);
  return employeesInOrder(inputs.company).filter(
    (e) => (!e.employmentStart || e.employmentStart <= last) && (!e.employmentEnd || e.employmentEnd >= first),
  );
}

function familyTypeOn(employee: Employee, date: IsoDate): FamilyLeaveType | undefined {
  for (const leave of listOf(employee.familyLeaves)) {
    if (leave && leave.start <= date && date <= leave.end) return leave.type;
  }
  return undefined;
}

function hoursOfMonth(employee: Employee, days: readonly IsoDate[], inputs: ReportInputs): number[] {
  const sums = new Array<number>(HOUR_COLUMNS.length + 1).fill(0);
  for (const date of days) {
    if (!isEmployedOn(employee, date)) continue;
    const entry = effectiveDay(employee, date, inputs.company);
    const family = familyTypeOn(employee, date);
    HOUR_COLUMNS.forEach((column, index) => {
      if ('field' in column) sums[index] += fieldHours(entry, column.field);
      else if (column.family === family) sums[index] += fieldHours(entry, 'parentalHours');
    });
    sums[HOUR_COLUMNS.length] += dayTotal(entry);
  }
  // Sums of decimal hours are kept to the hundredth, so that 0.1 + 0.2 shows as 0.3.
  return sums.map((sum) => Math.round(sum * 100) / 100);
}

export function payrollSheets(inputs: ReportInputs): SourceSheet[] {
  const month = inputs.parameters.month;
  const days = isIsoMonth(month) ? daysOfMonth(month) : [];
  return [
    {
      name: 'Obračun plaće',
      title: ['Izvoz za obračun plaće — ', showMonth(month, inputs)],
      subtitle: data(companyLinesText(inputs.company)),
      headers: PAYROLL_HEADERS,
      headerGroups: PAYROLL_GROUPS,
      rows: payrollEmployees(inputs).map((employee) => [
        data(employee.name),
        textOf(employee.oib).trim() ? data(employee.oib) : '—',
        ...hoursOfMonth(employee, days, inputs),
      ]),
    },
  ];
}
