// The defaulting and migration rule applied to every company on every load.
import { companyDisplayName } from './companyDetails';
import { isEmploymentType } from '../employees/employment';
import { isHistoryRequired } from '../leave/entitlement';
import type { CompanyData, CompanyDetails, Employee, EnabledModules, Holiday, IsoDate, WorkTimeFieldKey } from '../types';
import { DEFAULT_VISIBLE_WORK_TIME_FIELDS, WORK_TIME_FIELD_KEYS } from '../worktime/fields';
import { isMissing, isObject, listOf, numberOf, recordsOf, textOf, type Loose } from './values';

// Normalisation keeps every field it does not know and never drops a record of the office:
// wrong types get the defaults of the document, missing lists become empty lists.

function clamp(x: number, low: number, high: number): number {
  return Math.min(high, Math.max(low, x));
}

const DETAIL_KEYS = ['oib', 'address', 'postalCode', 'city', 'email', 'phone', 'iban'] as const;

function normaliseDetails(stored: unknown, company: string): CompanyDetails {
  const details = isObject(stored) ? stored : {};
  const named = (value: unknown) => {
    const text = textOf(value);
    return text !== '' ? text : company;
  };
  const result: Loose = { ...details, shortName: named(details.shortName), legalName: named(details.legalName) };
  for (const key of DETAIL_KEYS) result[key] = textOf(details[key]);
  return result as unknown as CompanyDetails;
}

function normaliseModules(stored: unknown): EnabledModules {
  const modules = isObject(stored) ? stored : {};
  const result: Loose = { ...modules };
  for (const key of ['leave', 'sick', 'timesheets'] as const) {
    result[key] = isMissing(modules[key]) ? true : Boolean(modules[key]);
  }
  return result as unknown as EnabledModules;
}

const FIELD_KEYS = new Set<string>(WORK_TIME_FIELD_KEYS);

function normaliseVisibleFields(stored: unknown, version: unknown): WorkTimeFieldKey[] {
  const source: unknown[] = Array.isArray(stored) ? stored : [...DEFAULT_VISIBLE_WORK_TIME_FIELDS];
  const keys: WorkTimeFieldKey[] = [];
  for (const key of source) {
    if (typeof key === 'string' && FIELD_KEYS.has(key) && !keys.includes(key as WorkTimeFieldKey)) keys.push(key as WorkTimeFieldKey);
  }
  const v = numberOf(version);
  if (v === undefined || v < 3) {
    for (const key of ['nightHours', 'standbyHours'] as const) if (!keys.includes(key)) keys.push(key);
  }
  return keys;
}

function normaliseHolidays(stored: unknown): Holiday[] {
  const seen = new Set<string>();
  const result: Holiday[] = [];
  const sorted = recordsOf<Holiday>(stored)
    .map((h, i) => ({ h, i, date: textOf(h.date) }))
    .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : a.i - b.i));
  for (const { h, date } of sorted) {
    // One entry per date; the first one stored wins.
    if (seen.has(date)) continue;
    seen.add(date);
    result.push(h.date === date && typeof h.name === 'string' ? h : { ...h, date, name: textOf(h.name) });
  }
  return result;
}

const RECORD_LISTS = [
  'sickLeaves',
  'familyLeaves',
  'approvedLeaves',
  'specialAbsences',
  'unexcusedAbsences',
  'leavePayouts',
  'workTimeEntries',
] as const;

/** One employee: all fields kept, the defaults of the document filled in. */
function normaliseEmployee(
  stored: unknown,
  index: number,
  company: { standardDailyHours: unknown; year: number },
  today: IsoDate,
  takenIds: Set<string> = new Set(),
  duplicateId = false,
): Employee {
  const e: Loose = isObject(stored) ? stored : {};
  const patch: Loose = {};
  const set = (key: string, value: unknown) => {
    if (e[key] !== value) patch[key] = value;
  };
  // An employee without an identifier could never be selected or changed again; one sharing
  // the identifier of an earlier employee would be overwritten by the next change of that one.
  if (typeof e.id !== 'string' || e.id === '' || duplicateId) {
    let id = typeof e.id === 'number' ? String(e.id) : typeof e.id === 'string' && e.id !== '' ? `${e.id}-1` : `emp-${index + 1}`;
    while (takenIds.has(id)) id += '-1';
    takenIds.add(id);
    set('id', id);
  }
  for (const key of ['code', 'name', 'oib'] as const) if (typeof e[key] !== 'string') set(key, textOf(e[key]));
  const workweek = numberOf(e.workweekDays) === 6 ? 6 : 5;
  set('workweekDays', workweek);
  if (!isEmploymentType(e.employmentType)) set('employmentType', 'puno');
  const weekly = numberOf(e.weeklyHours);
  if (isMissing(e.weeklyHours) || weekly === undefined) {
    const day = numberOf(company.standardDailyHours);
    set('weeklyHours', workweek * (day === undefined || day === 0 ? 8 : day));
  } else set('weeklyHours', weekly);
  if (isMissing(e.carryoverException)) set('carryoverException', false);
  else if (typeof e.carryoverException !== 'boolean') set('carryoverException', Boolean(e.carryoverException));
  if (!isMissing(e.carryover) && typeof e.carryover !== 'number') set('carryover', numberOf(e.carryover) ?? 0);
  if (e.employmentEnd !== undefined && e.employmentEnd !== null && typeof e.employmentEnd !== 'string') set('employmentEnd', null);
  if (!isMissing(e.employmentStart) && typeof e.employmentStart !== 'string') set('employmentStart', undefined);
  if (!Array.isArray(e.leaves) || !e.leaves.every(isObject)) set('leaves', recordsOf(e.leaves));
  for (const key of RECORD_LISTS) {
    if (!Array.isArray(e[key]) || !(e[key] as unknown[]).every(isObject)) set(key, recordsOf(e[key]));
  }
  for (const key of ['annualAdjustment', 'permanentAnnualBonus'] as const) {
    if (typeof e[key] !== 'number' || !Number.isFinite(e[key])) set(key, numberOf(e[key]) ?? 0);
  }
  if (isMissing(e.employmentHistoryRequired)) {
    const merged = { ...e, ...patch } as unknown as Employee;
    set('employmentHistoryRequired', isHistoryRequired({ ...merged, employmentHistoryRequired: false }, company, today));
  }
  if (Object.keys(patch).length === 0) return e as unknown as Employee;
  const result = { ...e, ...patch };
  if (result.employmentStart === undefined) delete result.employmentStart;
  return result as unknown as Employee;
}

/**
 * The defaulting and migration rule applied to every company on every load.
 * `today` decides the employment-history requirement of employees stored without one.
 */
export function normaliseCompanyData(stored: unknown, today: IsoDate): CompanyData {
  const d: Loose = isObject(stored) ? stored : {};
  const storedCompany = textOf(d.company);
  const companyDetails = normaliseDetails(d.companyDetails, storedCompany);
  const todayYear = Number(today.slice(0, 4));
  const yearValue = numberOf(d.year);
  // Dates of the business year are written with four digits, so only such years can be one.
  const year = yearValue !== undefined && Number.isInteger(yearValue) && yearValue >= 1000 && yearValue <= 9999 ? yearValue : todayYear;

  const rate = numberOf(d.monthlyRate);
  let defaultAnnualDays = numberOf(d.defaultAnnualDays);
  if (isMissing(d.defaultAnnualDays) || defaultAnnualDays === undefined) {
    defaultAnnualDays = Math.max(20, Math.round((rate === undefined || rate === 0 ? 1.67 : rate) * 12));
  }
  const maxAbsent = numberOf(d.maxAbsentEmployees);
  const minPresent = numberOf(d.minimumPresentPercent);
  const storedDay = numberOf(d.standardDailyHours);
  const standardDailyHours = clamp(storedDay === undefined || storedDay === 0 ? 8 : storedDay, 1, 24);

  const result: Loose = {
    ...d,
    company: companyDisplayName({ company: storedCompany, companyDetails }),
    companyDetails,
    year,
    calculationDate: typeof d.calculationDate === 'string' ? d.calculationDate : '',
    monthlyRate: rate ?? defaultAnnualDays / 12,
    defaultAnnualDays,
    maxAbsentEmployees: Math.max(0, maxAbsent ?? 0),
    minimumPresentPercent: clamp(minPresent ?? 0, 0, 100),
    standardDailyHours,
    trackWorkStartEnd: Boolean(d.trackWorkStartEnd),
    enabledModules: normaliseModules(d.enabledModules),
    holidays: normaliseHolidays(d.holidays),
    yearArchives: recordsOf(d.yearArchives),
    auditLog: recordsOf(d.auditLog),
    visibleWorkTimeFields: normaliseVisibleFields(d.visibleWorkTimeFields, d.workTimeFieldSelectionVersion),
    workTimeFieldSelectionVersion: 3,
    closedWorkTimeMonths: recordsOf(d.closedWorkTimeMonths),
    workTimeResetVersion: 1,
    linkedCompanies: recordsOf(d.linkedCompanies),
  };
  // The planned day of an employee without weekly hours is the company's stored day, before clamping.
  const employeeCompany = { standardDailyHours: d.standardDailyHours, year };
  const employees = listOf<unknown>(d.employees).filter(isObject);
  const takenIds = new Set(employees.map((e) => e.id).filter((id): id is string => typeof id === 'string'));
  const seenIds = new Set<string>();
  result.employees = employees.map((employee, i) => {
    const id = employee.id;
    const duplicate = typeof id === 'string' && id !== '' && seenIds.has(id);
    if (typeof id === 'string') seenIds.add(id);
    return normaliseEmployee(employee, i, employeeCompany, today, takenIds, duplicate);
  });
  return result as unknown as CompanyData;
}
