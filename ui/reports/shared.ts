// Values every report shares: employee order, company lines, subtitle, dates, day counts, frame.
import {
  calendarDays,
  companyHeadingLines,
  formatDate,
  isIsoMonth,
  nextWorkingDay,
  sortEmployees,
  workWeekOf,
  workingDays,
} from '../domain';
import type { CompanyData, Employee, IsoDate, IsoMonth } from '../domain';
import { formatMonth } from '../i18n';
import { reportDefinition, type ReportId } from './catalogue';
import type { ReportInputs } from './inputs';
import type { DocumentHeader } from './printedDocument';
import { data, type ReportText } from './text';

const fullCollator = new Intl.Collator('hr', { sensitivity: 'variant' });

/** Croatian alphabetical order: letters first, case and accents only break ties. */
export function compareCroatian(a: string, b: string): number {
  return fullCollator.compare(a ?? '', b ?? '');
}

/** All employees of the company, those who left included, by name. */
export function employeesInOrder(company: CompanyData): Employee[] {
  return sortEmployees(Array.isArray(company.employees) ? company.employees : []);
}

export function findEmployee(company: CompanyData, id: string | null): Employee | undefined {
  if (!id || !Array.isArray(company.employees)) return undefined;
  return company.employees.find((employee) => employee.id === id);
}

export function listOf<T>(value: T[] | undefined): T[] {
  return Array.isArray(value) ? value : [];
}

export function companyLinesText(company: CompanyData): string {
  return companyHeadingLines(company).join(' · ');
}

/** The company's legal name, or its short name when there is none. */
export function employerName(company: CompanyData): string {
  const details = company.companyDetails;
  const legal = details?.legalName?.trim() ?? '';
  if (legal) return legal;
  const short = details?.shortName?.trim() ?? '';
  return short || (typeof company.company === 'string' ? company.company : '');
}

export function showDate(date: IsoDate | null | undefined, inputs: Pick<ReportInputs, 'dateLanguage'>): ReportText {
  return data(formatDate(date || null, inputs.dateLanguage));
}

export function showMonth(month: IsoMonth, inputs: Pick<ReportInputs, 'dateLanguage'>): ReportText {
  return data(isIsoMonth(month) ? formatMonth(month, inputs.dateLanguage) : '—');
}

/** Company lines, business year and today: the subtitle of most sheets. */
export function standardSubtitle(inputs: ReportInputs): ReportText {
  return [data(companyLinesText(inputs.company)), ' · godina ', data(inputs.company.year), ' · stanje ', showDate(inputs.today, inputs)];
}

export function recordWorkingDays(employee: Employee, period: { start: IsoDate; end: IsoDate }, company: CompanyData): number {
  return workingDays(period.start, period.end, company.holidays, workWeekOf(employee.workweekDays));
}

export function recordCalendarDays(period: { start: IsoDate; end: IsoDate }): number {
  return period.start && period.end && period.start <= period.end ? calendarDays(period.start, period.end) : 0;
}

export function returnToWorkDay(employee: Employee, lastDay: IsoDate, company: CompanyData): IsoDate {
  return nextWorkingDay(lastDay, company.holidays, workWeekOf(employee.workweekDays));
}

/** The head of every printed document: the company on the left, the report and today on the right. */
export function documentHeader(id: ReportId, inputs: ReportInputs): DocumentHeader {
  const [first = '', ...rest] = companyHeadingLines(inputs.company);
  return {
    companyName: first,
    otherCompanyLines: rest,
    title: reportDefinition(id).title,
    createdOn: formatDate(inputs.today, inputs.dateLanguage),
  };
}

/** The full stop after a date, left out where the Croatian date form already ends with one. */
export function stopAfter(dateText: string, rest = ''): string {
  return dateText.endsWith('.') ? (rest === '' ? '' : ` ${rest}`) : `.${rest === '' ? '' : ` ${rest}`}`;
}

export function textOf(value: unknown): string {
  return typeof value === 'string' ? value : value === undefined || value === null ? '' : String(value);
}
