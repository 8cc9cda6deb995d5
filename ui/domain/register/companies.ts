// The list of companies of a register: the active one spread over the top level, the others kept as entries.
import { makeAuditEntry } from './audit';
import { newId, RECORD_ID_PREFIXES } from './ids';
import { normaliseCompanyData } from './normalise';
import { isObject, textOf, type Loose } from './values';
import { firstDayOfYear, isIsoDate } from '../calendar/dates';
import { withPublicHolidays } from '../calendar/holidays';
import type { AppState, CompanyData, CompanyDetails, CompanyEntry, Employee, IsoDate, LinkedCompany } from '../types';

export const INITIAL_COMPANY_ID = 'initial-company';
const WRAPPER_KEYS = ['multiCompanyVersion', 'activeCompanyId', 'companies'] as const;

/** The active company's id: the stored one, else the first entry's, else the initial company's. */
export function activeCompanyIdOf(document: AppState): string {
  return (typeof document.activeCompanyId === 'string' && document.activeCompanyId) || document.companies?.[0]?.id || INITIAL_COMPANY_ID;
}

/** The company fields of a document, without the three wrapper fields. */
export function stripWrapper(document: AppState | CompanyData): CompanyData {
  const data = { ...document } as Loose;
  for (const key of WRAPPER_KEYS) delete data[key];
  return data as unknown as CompanyData;
}

/** The company list with the active entry holding the given data; a missing active entry is appended. */
function listWithActive(document: AppState, data: CompanyData): CompanyEntry[] {
  const activeId = activeCompanyIdOf(document);
  const list: CompanyEntry[] = Array.isArray(document.companies) ? document.companies : [{ id: activeId, data: stripWrapper(document) }];
  const companies = list.map((entry) => (entry.id === activeId ? { ...entry, data } : entry));
  // An active id missing from the list would otherwise lose the change.
  if (!list.some((entry) => entry.id === activeId)) companies.push({ id: activeId, data });
  return companies;
}

/** Every company with its current data; the active one read from the top level. */
export function currentCompanies(document: AppState): CompanyEntry[] {
  return listWithActive(document, stripWrapper(document));
}

/** Writes the changed top level back into the company list. */
export function mergeActiveCompany(previous: AppState, changed: AppState | CompanyData): AppState {
  const companies = listWithActive(previous, stripWrapper(changed));
  return { ...(changed as CompanyData), multiCompanyVersion: 1, activeCompanyId: activeCompanyIdOf(previous), companies };
}

/** The register of the companies, the entry with the active id (or the first one) spread over the top level. */
function withCompanies(companies: CompanyEntry[], activeId: string): AppState {
  const active = companies.find((entry) => entry.id === activeId) ?? companies[0];
  return { ...active.data, multiCompanyVersion: 1, activeCompanyId: active.id, companies };
}

/** Writes changed companies back; the active one is also spread over the top level. */
export function commitCompanies(document: AppState, changed: ReadonlyMap<string, CompanyData>): AppState {
  if (changed.size === 0) return document;
  const companies = currentCompanies(document).map((entry) => {
    const data = changed.get(entry.id);
    return data ? { ...entry, data } : entry;
  });
  return withCompanies(companies, activeCompanyIdOf(document));
}

/** The daily reference used to normalise data already in memory, where no employee lacks its fields. */
function fallbackToday(data: CompanyData): IsoDate {
  const date = data?.calculationDate;
  if (isIsoDate(date)) return date;
  return Number.isInteger(data?.year) ? firstDayOfYear(data.year) : '2000-01-01';
}

/** The entry with the active id, or the first one, normalised and spread over the top level. */
export function wrapCompanies(companies: readonly CompanyEntry[], activeId: string | null | undefined, today?: IsoDate): AppState {
  if (companies.length === 0) throw new RangeError('Registar mora imati barem jedno poduzeće.');
  const picked = companies.find((entry) => entry.id === activeId) ?? companies[0];
  const data = normaliseCompanyData(picked.data, today ?? fallbackToday(picked.data));
  return { ...data, multiCompanyVersion: 1, activeCompanyId: picked.id, companies: [...companies] };
}

export function replaceEmployee(data: CompanyData, employee: Employee): CompanyData {
  return { ...data, employees: data.employees.map((e) => (e.id === employee.id ? employee : e)) };
}

// ---------------------------------------------------------------- placeholders

function blank(value: unknown): boolean {
  return typeof value !== 'string' || value.trim() === '';
}

const PLACEHOLDER_NAME = /^novo poduzeće(\s+\d+)?$/;
const PLACEHOLDER_DETAIL_KEYS = ['oib', 'address', 'postalCode', 'city', 'email', 'phone', 'iban'] as const;

/** An untouched company created with a new register: default name, no employees, no details. */
export function isPlaceholderCompany(entry: CompanyEntry): boolean {
  const data: Loose = isObject(entry?.data) ? (entry.data as unknown as Loose) : {};
  const details = isObject(data.companyDetails) ? data.companyDetails : undefined;
  const shortName = typeof details?.shortName === 'string' && details.shortName !== '' ? details.shortName : undefined;
  const name = (shortName ?? textOf(data.company)).trim();
  if (!PLACEHOLDER_NAME.test(name.toLocaleLowerCase('hr-HR'))) return false;
  if (Array.isArray(data.employees) && data.employees.length > 0) return false;
  if (!details) return true;
  const legal = typeof details.legalName === 'string' ? details.legalName.trim() : '';
  if (legal !== '' && legal !== name) return false;
  return PLACEHOLDER_DETAIL_KEYS.every((key) => blank(details[key]));
}

/** The list without placeholders, unless that would leave no company at all. */
export function dropPlaceholderCompanies(companies: readonly CompanyEntry[]): CompanyEntry[] {
  const kept = companies.filter((entry) => !isPlaceholderCompany(entry));
  return kept.length > 0 ? kept : [...companies];
}

// ---------------------------------------------------------------- operations on the list

/** Makes another company of the list active. */
export function switchCompany(document: AppState, companyId: string, today?: IsoDate): AppState {
  if (companyId === document.activeCompanyId) return document;
  const companies = currentCompanies(document);
  // An id that names no company leaves the register as it is.
  if (!companies.some((entry) => entry.id === companyId)) return document;
  return wrapCompanies(companies, companyId, today);
}

/**
 * Adds a company with the given details, carrying over the settings of the current one (not
 * its links), and makes it active. It starts with the public holidays of its business year, so that they
 * never count as working days there.
 */
export function addCompany(document: AppState, details: CompanyDetails, context: { now: Date; today: IsoDate }): AppState {
  const companies = dropPlaceholderCompanies(currentCompanies(document));
  const current = stripWrapper(document);
  const data = normaliseCompanyData(
    {
      ...current,
      company: details.shortName,
      companyDetails: { ...details },
      holidays: withPublicHolidays(current.holidays ?? [], current.year),
      yearArchives: [],
      closedWorkTimeMonths: [],
      employees: [],
      // The partners of the current company hold no link back to a new one; linking is chosen anew.
      linkedCompanies: [],
      auditLog: [makeAuditEntry('Dodano poduzeće', `${details.shortName} · OIB ${details.oib}`, undefined, context.now)],
    },
    context.today,
  );
  const entry: CompanyEntry = { id: newId(RECORD_ID_PREFIXES.company), data };
  return wrapCompanies([...companies, entry], entry.id, context.today);
}

function withLinks(data: CompanyData, links: LinkedCompany[]): CompanyData {
  return { ...data, linkedCompanies: links };
}

function linksOf(data: CompanyData): LinkedCompany[] {
  return Array.isArray(data.linkedCompanies) ? data.linkedCompanies : [];
}

/** Stores a link of the active company to another one and its mirror there; nothing removes all links of the active company. */
export function saveLinkSettings(document: AppState, link: LinkedCompany | null | undefined): AppState {
  const companies = currentCompanies(document);
  const activeId = document.activeCompanyId;
  let next: CompanyEntry[];
  if (link) {
    const other = link.companyId;
    // A link must name another company of this register.
    if (other === activeId || !companies.some((entry) => entry.id === other)) return document;
    const mirror: LinkedCompany = { ...link, companyId: activeId, role: link.role === 'maticni' ? 'dodatni' : 'maticni' };
    next = companies.map((entry) => {
      if (entry.id === activeId) {
        return { ...entry, data: withLinks(entry.data, [link, ...linksOf(entry.data).filter((l) => l.companyId !== other)]) };
      }
      if (entry.id === other) {
        return { ...entry, data: withLinks(entry.data, [mirror, ...linksOf(entry.data).filter((l) => l.companyId !== activeId)]) };
      }
      return entry;
    });
  } else {
    next = companies.map((entry) =>
      entry.id === activeId
        ? { ...entry, data: withLinks(entry.data, []) }
        : linksOf(entry.data).some((l) => l.companyId === activeId)
          ? { ...entry, data: withLinks(entry.data, linksOf(entry.data).filter((l) => l.companyId !== activeId)) }
          : entry,
    );
  }
  return withCompanies(next, activeId);
}
