// The register document: a new register, reading a stored one, and the change of the active company.
import { makeAuditEntry, withAudit } from './audit';
import { INITIAL_COMPANY_ID, dropPlaceholderCompanies, mergeActiveCompany, stripWrapper, wrapCompanies } from './companies';
import { NewerFormatError, isNewerFormat } from './formatVersion';
import { normaliseCompanyData } from './normalise';
import { isObject } from './values';
import { withPublicHolidays } from '../calendar/holidays';
import type { AppState, AuditNote, CompanyData, CompanyEntry, IsoDate } from '../types';

export const NEW_COMPANY_NAME = 'Novo poduzeće 1';

/**
 * The data of a newly created company. It starts with the public holidays of its year: without
 * them they would count as working days until the first year opening.
 */
export function newCompanyData(today: IsoDate): CompanyData {
  const year = Number(today.slice(0, 4));
  return normaliseCompanyData(
    {
      company: NEW_COMPANY_NAME,
      companyDetails: { shortName: NEW_COMPANY_NAME, legalName: '', oib: '', address: '', postalCode: '', city: '', email: '', phone: '', iban: '' },
      year,
      calculationDate: today,
      monthlyRate: 20 / 12,
      workdaysPerMonth: 20,
      respectTermination: true,
      defaultAnnualDays: 20,
      maxAbsentEmployees: 0,
      minimumPresentPercent: 0,
      standardDailyHours: 8,
      trackWorkStartEnd: false,
      enabledModules: { leave: true, sick: true, timesheets: true },
      holidays: withPublicHolidays([], year),
      employees: [],
      yearArchives: [],
      auditLog: [],
      workTimeFieldSelectionVersion: 3,
      closedWorkTimeMonths: [],
      workTimeResetVersion: 1,
      linkedCompanies: [],
    },
    today,
  );
}

/** A register with one new company, active. */
export function newRegister(today: IsoDate): AppState {
  return wrapCompanies([{ id: INITIAL_COMPANY_ID, data: newCompanyData(today) }], INITIAL_COMPANY_ID, today);
}

function parseIfText(stored: unknown): unknown {
  if (typeof stored !== 'string') return stored;
  try {
    return JSON.parse(stored);
  } catch {
    return undefined;
  }
}

/**
 * Any stored or imported document as a normalised multi-company register: what cannot be read
 * at all becomes a new register. Throws `NewerFormatError` for a newer program's document.
 */
export function readStoredDocument(stored: unknown, today: IsoDate): AppState {
  const document = parseIfText(stored);
  if (!isObject(document)) return newRegister(today);
  if (isNewerFormat(document)) throw new NewerFormatError();
  if (document.multiCompanyVersion === 1 && Array.isArray(document.companies) && document.companies.length > 0) {
    const entries: CompanyEntry[] = [];
    const taken = new Set(document.companies.map((entry: unknown) => (isObject(entry) ? entry.id : undefined)));
    const seen = new Set<string>();
    document.companies.forEach((entry: unknown, i: number) => {
      if (!isObject(entry) || !isObject(entry.data)) return;
      const stored = typeof entry.id === 'string' && entry.id !== '';
      let id = stored ? (entry.id as string) : i === 0 ? INITIAL_COMPANY_ID : `company-${i + 1}`;
      // A second entry under the same id would be overwritten by every change of the first one.
      if (seen.has(id) || (!stored && taken.has(id))) {
        let n = 2;
        while (taken.has(`${id}-${n}`) || seen.has(`${id}-${n}`)) n += 1;
        id = `${id}-${n}`;
      }
      seen.add(id);
      entries.push({ ...entry, id, data: normaliseCompanyData(entry.data, today) });
    });
    if (entries.length > 0) {
      const remaining = dropPlaceholderCompanies(entries);
      const activeId = typeof document.activeCompanyId === 'string' ? document.activeCompanyId : remaining[0].id;
      return wrapCompanies(remaining, activeId, today);
    }
  }
  const data = normaliseCompanyData(stripWrapper(document as unknown as AppState), today);
  return wrapCompanies([{ id: INITIAL_COMPANY_ID, data }], INITIAL_COMPANY_ID, today);
}

/**
 * The single way the active company changes: the change maps the document to new company
 * data; an audit note puts one entry at the front of its log, made at `now`. The caller
 * owns the clock: the domain never reads it.
 */
export function updateDocument(
  document: AppState,
  change: (document: AppState) => AppState | CompanyData,
  audit: AuditNote | null | undefined,
  now: Date,
): AppState;
export function updateDocument(
  document: AppState | null | undefined,
  change: (document: AppState) => AppState | CompanyData,
  audit: AuditNote | null | undefined,
  now: Date,
): AppState | null | undefined;
export function updateDocument(
  document: AppState | null | undefined,
  change: (document: AppState) => AppState | CompanyData,
  audit: AuditNote | null | undefined,
  now: Date,
): AppState | null | undefined {
  if (!document) return document;
  let next = change(document);
  if (next === document && !audit) return document;
  if (audit) next = withAudit(next, makeAuditEntry(audit.action, audit.detail ?? '', audit.employeeId, now));
  return mergeActiveCompany(document, next);
}

/** A file offered for import must look like a register before it is read. */
export function isImportableDocument(value: unknown): boolean {
  if (!isObject(value)) return false;
  if (!Array.isArray(value.employees) || !Array.isArray(value.holidays)) return false;
  if (typeof value.year !== 'number' || !Number.isInteger(value.year) || typeof value.company !== 'string') return false;
  return value.employees.every(
    (e: unknown) => isObject(e) && typeof e.id === 'string' && typeof e.name === 'string' && Array.isArray(e.leaves),
  );
}
