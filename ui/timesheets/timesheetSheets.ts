// The month's sheet for Excel and print: the overview, one employee's days, or payroll for all.
import {
  companyHeadingLines,
  dayTotal,
  daysOfMonth,
  effectiveDay,
  formatDate,
  isEmployedOn,
  absenceHours,
  monthTotals,
} from '../domain';
import type { AppState, Employee, IsoMonth, MonthTotals, WorkTimeEntry } from '../domain';
import { formatMonth } from '../i18n';
import type { ReportSheet } from '../reports';
import { round2, type OverviewRow } from './monthRows';

export type ExportScope = 'employee' | 'all';

const OVERVIEW_HEADERS = [
  'Radnik', 'Šifra', 'Obrada dana', 'Redovni', 'Prekovremeni', 'Noćni', 'Nedjelja', 'Blagdan', 'GO', 'Bolovanje',
  'Ostale odsutnosti', 'Ukupno rad', 'Ukupno sati', 'Status',
];
const EMPLOYEE_HEADERS = [
  'Datum', 'Početak', 'Završetak', 'Redovni', 'Prekovremeni', 'Noćni', 'Nedjelja', 'Rad blagdanom', 'Teren',
  'Pripravnost', 'Zastoj / prekid', 'Godišnji', 'Blagdan neradni', 'Bolovanje', 'Plaćeni dopust', 'Neplaćeni dopust',
  'Rodiljni / obiteljski dopust', 'Ostale odsutnosti', 'Ukupno sati', 'Napomena',
];
const PAYROLL_HEADERS = [
  'Šifra', 'Radnik', 'Redovni', 'Prekovremeni', 'Noćni', 'Nedjelja', 'Blagdan rad', 'Teren', 'Pripravnost', 'Zastoj',
  'Godišnji', 'Blagdan neradni', 'Bolovanje', 'Plaćeni dopust', 'Neplaćeni dopust', 'Rodiljni / obiteljski dopust',
  'Ostale odsutnosti', 'Neopravdano', 'Ukupno rad', 'Ukupno nenazočnost', 'Ukupno sati',
];

function headingText(company: AppState): string {
  return companyHeadingLines(company).join(' · ');
}

function allHours(t: MonthTotals): number {
  return round2(
    t.regular + t.overtime + t.standby + t.stoppage + t.annual + t.holiday + t.sick + t.paid + t.unpaid + t.family + t.other + t.unexcused,
  );
}

export function overviewSheet(company: AppState, month: IsoMonth, rows: readonly OverviewRow[]): ReportSheet {
  return {
    name: 'Pregled radnika',
    title: `Mjesečni pregled evidencija · ${formatMonth(month, 'hr')}`,
    subtitle: `${headingText(company)} · prikazano ${rows.length} radnika`,
    headers: OVERVIEW_HEADERS,
    rows: rows.map((r) => [
      r.employee.name,
      r.employee.code ?? '',
      `${r.processed}/${r.expected}`,
      r.totals.regular,
      r.totals.overtime,
      r.totals.night,
      r.totals.sunday,
      r.totals.holidayWork,
      r.totals.annual,
      r.totals.sick,
      r.other,
      r.worked,
      allHours(r.totals),
      r.status.text,
    ]),
  };
}

const SIX_KINDS = ['annualLeaveHours', 'holidayNonWorkHours', 'sickHours', 'paidLeaveHours', 'unpaidLeaveHours', 'parentalHours'] as const;

function employeeDayRow(e: WorkTimeEntry) {
  const six = SIX_KINDS.reduce((sum, key) => sum + (e[key] || 0), 0);
  return [
    formatDate(e.date),
    e.startTime || '',
    e.endTime || '',
    e.regularHours, e.overtimeHours, e.nightHours, e.sundayHours, e.holidayWorkHours, e.fieldHours, e.standbyHours, e.stoppageHours,
    ...SIX_KINDS.map((key) => e[key]),
    round2(Math.max(0, absenceHours(e) - six)),
    round2(dayTotal(e)),
    e.note ?? '',
  ];
}

export function employeeSheet(company: AppState, month: IsoMonth, employee: Employee): ReportSheet {
  return {
    name: employee.name,
    title: `Evidencija radnog vremena · ${employee.name}`,
    subtitle: `Šifra ${employee.code ?? ''} · ${formatMonth(month, 'hr')} · ${headingText(company)}`,
    headers: EMPLOYEE_HEADERS,
    rows: daysOfMonth(month)
      .filter((date) => isEmployedOn(employee, date))
      .map((date) => employeeDayRow(effectiveDay(employee, date, company))),
  };
}

export function payrollSheet(company: AppState, month: IsoMonth, employees: readonly Employee[]): ReportSheet {
  return {
    name: 'Obračun plaće',
    title: `Podaci za obračun plaće · ${formatMonth(month, 'hr')}`,
    subtitle: headingText(company),
    headers: PAYROLL_HEADERS,
    rows: employees.map((employee) => {
      const t = monthTotals(employee, month, company);
      const absent = round2(t.annual + t.holiday + t.sick + t.paid + t.unpaid + t.family + t.other + t.unexcused);
      return [
        employee.code ?? '', employee.name,
        t.regular, t.overtime, t.night, t.sunday, t.holidayWork, t.field, t.standby, t.stoppage,
        t.annual, t.holiday, t.sick, t.paid, t.unpaid, t.family, t.other, t.unexcused,
        round2(t.regular + t.overtime), absent, round2(t.regular + t.overtime + t.standby + t.stoppage + absent),
      ];
    }),
  };
}

/** "ORVENTA_Dovrika_obracun_place_{scope}_{month}.xlsx" */
export function timesheetFileName(scope: 'overview' | ExportScope, month: IsoMonth, employee?: Employee): string {
  const part =
    scope === 'overview' ? 'pregled_radnika' : scope === 'all' ? 'svi_radnici' : (employee?.name ?? '').replace(/[^\p{L}\p{Nd}]+/gu, '_');
  return `ORVENTA_Dovrika_obracun_place_${part}_${month}.xlsx`;
}
