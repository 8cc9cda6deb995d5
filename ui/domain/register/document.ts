import { isIsoDate } from '../calendar/dates';
import { normaliseCompanyData } from './normalise';
import { isValidOib } from './oib';
import type { AppState, AuditEntry, AuditNote, CompanyData, CompanyDetails, CompanyEntry, IsoDate, LinkedCompany } from '../types';

export const INITIAL_COMPANY_ID = 'initial-company';
export const NEW_COMPANY_NAME = 'Novo poduzeće 1';
export const AUDIT_LOG_LIMIT = 1000;
const WRAPPER_KEYS = ['multiCompanyVersion', 'activeCompanyId', 'companies'] as const;

type Loose = Record<string, unknown>;

function isObject(value: unknown): value is Loose {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function randomUuid(): string {
  const c = globalThis.crypto;
  if (c && typeof c.randomUUID === 'function') return c.randomUUID();
  // randomUUID exists only in secure contexts; build the same version-4 form from random bytes.
  const bytes = new Uint8Array(16);
  if (c && typeof c.getRandomValues === 'function') c.getRandomValues(bytes);
  else for (let i = 0; i < 16; i += 1) bytes[i] = Math.floor(Math.random() * 256);
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  const hex = Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

/** Identifier of a new record: the prefix, a hyphen and a random UUID. */
export function newId(prefix: string): string {
  return `${prefix}-${randomUuid()}`;
}

/** One line of the audit log, made at the given moment. */
export function makeAuditEntry(action: string, detail: string, employeeId: string | undefined, now: Date): AuditEntry {
  let suffix = '';
  while (suffix.length < 5) suffix += Math.floor(Math.random() * 36).toString(36);
  const entry: AuditEntry = { id: `audit-${now.getTime()}-${suffix}`, createdAt: now.toISOString(), actor: 'Ured', action, detail };
  if (employeeId) entry.employeeId = employeeId;
  return entry;
}

/** The newest entry first, the log cut to its newest entries. */
export function withAudit<T extends CompanyData>(data: T, entry: AuditEntry): T {
  const log = Array.isArray(data.auditLog) ? data.auditLog : [];
  return { ...data, auditLog: [entry, ...log].slice(0, AUDIT_LOG_LIMIT) };
}

/** The company fields of a document, without the three wrapper fields. */
export function stripWrapper(document: AppState | CompanyData): CompanyData {
  const data = { ...document } as Loose;
  for (const key of WRAPPER_KEYS) delete data[key];
  return data as unknown as CompanyData;
}

/** The daily reference used to normalise data already in memory, where no employee lacks its fields. */
function fallbackToday(data: CompanyData): IsoDate {
  const date = data?.calculationDate;
  if (isIsoDate(date)) return date;
  return Number.isInteger(data?.year) ? `${String(data.year).padStart(4, '0')}-01-01` : '2000-01-01';
}

/** The register of the companies, the entry with the active id (or the first one) spread over the top level. */
export function withCompanies(companies: CompanyEntry[], activeId: string): AppState {
  const active = companies.find((entry) => entry.id === activeId) ?? companies[0];
  return { ...active.data, multiCompanyVersion: 1, activeCompanyId: active.id, companies };
}

/** The entry with the active id, or the first one, normalised and spread over the top level. */
export function wrapCompanies(companies: readonly CompanyEntry[], activeId: string | null | undefined, today?: IsoDate): AppState {
  if (companies.length === 0) throw new RangeError('Registar mora imati barem jedno poduzeće.');
  const picked = companies.find((entry) => entry.id === activeId) ?? companies[0];
  const data = normaliseCompanyData(picked.data, today ?? fallbackToday(picked.data));
  return { ...data, multiCompanyVersion: 1, activeCompanyId: picked.id, companies: [...companies] };
}

function detailsOf(data: Loose): Loose | undefined {
  return isObject(data.companyDetails) ? data.companyDetails : undefined;
}

function blank(value: unknown): boolean {
  return typeof value !== 'string' || value.trim() === '';
}

const PLACEHOLDER_NAME = /^novo poduzeće(\s+\d+)?$/;
const PLACEHOLDER_DETAIL_KEYS = ['oib', 'address', 'postalCode', 'city', 'email', 'phone', 'iban'] as const;

/** An untouched company created with a new register: default name, no employees, no details. */
export function isPlaceholderCompany(entry: CompanyEntry): boolean {
  const data: Loose = isObject(entry?.data) ? (entry.data as unknown as Loose) : {};
  const details = detailsOf(data);
  const shortName = typeof details?.shortName === 'string' && details.shortName !== '' ? details.shortName : undefined;
  const name = (shortName ?? (typeof data.company === 'string' ? data.company : '')).trim();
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

/** The data of a newly created company. */
export function newCompanyData(today: IsoDate): CompanyData {
  return normaliseCompanyData(
    {
      company: NEW_COMPANY_NAME,
      companyDetails: { shortName: NEW_COMPANY_NAME, legalName: '', oib: '', address: '', postalCode: '', city: '', email: '', phone: '', iban: '' },
      year: Number(today.slice(0, 4)),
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
      holidays: [],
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
 * Any stored or imported document as a normalised multi-company register. Never throws:
 * what cannot be read at all becomes a new register.
 */
export function readStoredDocument(stored: unknown, today: IsoDate): AppState {
  const document = parseIfText(stored);
  if (!isObject(document)) return newRegister(today);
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

/** Writes the changed top level back into the company list. */
export function mergeActiveCompany(previous: AppState, changed: AppState | CompanyData): AppState {
  const activeId =
    (typeof previous.activeCompanyId === 'string' && previous.activeCompanyId) || previous.companies?.[0]?.id || INITIAL_COMPANY_ID;
  const list: CompanyEntry[] = Array.isArray(previous.companies) ? previous.companies : [{ id: activeId, data: stripWrapper(previous) }];
  const data = stripWrapper(changed);
  const companies = list.map((entry) => (entry.id === activeId ? { ...entry, data } : entry));
  // An active id missing from the list would otherwise lose the change.
  if (!list.some((entry) => entry.id === activeId)) companies.push({ id: activeId, data });
  return { ...(changed as CompanyData), multiCompanyVersion: 1, activeCompanyId: activeId, companies };
}

/**
 * The single way the active company changes: the change maps the document to new company
 * data; an audit note puts one entry at the front of its log.
 */
export function updateDocument(
  document: AppState,
  change: (document: AppState) => AppState | CompanyData,
  audit?: AuditNote | null,
  now?: Date,
): AppState;
export function updateDocument(
  document: AppState | null | undefined,
  change: (document: AppState) => AppState | CompanyData,
  audit?: AuditNote | null,
  now?: Date,
): AppState | null | undefined;
export function updateDocument(
  document: AppState | null | undefined,
  change: (document: AppState) => AppState | CompanyData,
  audit?: AuditNote | null,
  // The moment of the audit entry; a moment, not a reference date.
  now: Date = new Date(),
): AppState | null | undefined {
  if (!document) return document;
  let next = change(document);
  if (next === document && !audit) return document;
  if (audit) next = withAudit(next, makeAuditEntry(audit.action, audit.detail ?? '', audit.employeeId, now));
  return mergeActiveCompany(document, next);
}

/** The company list with the active entry refreshed from the top level. */
function refreshedCompanies(document: AppState): CompanyEntry[] {
  return mergeActiveCompany(document, document).companies;
}

/** Makes another company of the list active. */
export function switchCompany(document: AppState, companyId: string, today?: IsoDate): AppState {
  if (companyId === document.activeCompanyId) return document;
  const companies = refreshedCompanies(document);
  // An id that names no company leaves the register as it is.
  if (!companies.some((entry) => entry.id === companyId)) return document;
  return wrapCompanies(companies, companyId, today);
}

/** Adds a company with the given details, carrying over the settings of the current one, and makes it active. */
export function addCompany(document: AppState, details: CompanyDetails, context: { now: Date; today: IsoDate }): AppState {
  const companies = dropPlaceholderCompanies(refreshedCompanies(document));
  const current = stripWrapper(document);
  const data = normaliseCompanyData(
    {
      ...current,
      company: details.shortName,
      companyDetails: { ...details },
      yearArchives: [],
      closedWorkTimeMonths: [],
      employees: [],
      auditLog: [makeAuditEntry('Dodano poduzeće', `${details.shortName} · OIB ${details.oib}`, undefined, context.now)],
    },
    context.today,
  );
  const entry: CompanyEntry = { id: newId('company'), data };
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
  const companies = refreshedCompanies(document);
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

/** The company's details; older data without them reads its name as both names. */
export function companyDetailsOf(data: CompanyData): CompanyDetails {
  const stored = detailsOf(data as unknown as Loose);
  const name = typeof data.company === 'string' ? data.company : '';
  const text = (value: unknown) => (typeof value === 'string' ? value : '');
  if (!stored) return { shortName: name, legalName: name, oib: '', address: '', postalCode: '', city: '', email: '', phone: '', iban: '' };
  return {
    shortName: text(stored.shortName),
    legalName: text(stored.legalName),
    oib: text(stored.oib),
    address: text(stored.address),
    postalCode: text(stored.postalCode),
    city: text(stored.city),
    email: text(stored.email),
    phone: text(stored.phone),
    iban: text(stored.iban),
  };
}

export function companyDisplayName(data: CompanyData): string {
  const short = companyDetailsOf(data).shortName.trim();
  return short !== '' ? short : typeof data.company === 'string' ? data.company : '';
}

/** The lines of a report head: names, address, OIB, e-mail, phone, IBAN, empty items left out. */
export function companyHeadingLines(data: CompanyData): string[] {
  const d = companyDetailsOf(data);
  const t = (s: string) => s.trim();
  const place = [t(d.postalCode), t(d.city)].filter(Boolean).join(' ');
  const address = [t(d.address), place].filter(Boolean).join(', ');
  return [
    t(d.legalName) || t(d.shortName),
    address,
    t(d.oib) ? `OIB: ${t(d.oib)}` : '',
    t(d.email),
    t(d.phone),
    t(d.iban) ? `IBAN: ${t(d.iban)}` : '',
  ].filter((line) => line !== '');
}

/** Why reports and exports cannot be made yet, or nothing. */
export function companyDataProblem(data: CompanyData): string | undefined {
  const d = companyDetailsOf(data);
  if (blank(d.shortName) || blank(d.legalName)) return 'U Postavkama upišite kratki i puni naziv firme prije izrade izvještaja.';
  if (!isValidOib(d.oib)) return 'U Postavkama upišite ispravan OIB firme prije izrade izvještaja.';
  if (blank(d.address) || blank(d.postalCode) || blank(d.city)) {
    return 'U Postavkama upišite adresu, poštanski broj i sjedište firme prije izrade izvještaja.';
  }
  if (!/^\S+@\S+\.\S+$/.test(d.email.trim())) return 'U Postavkama upišite ispravnu e-mail adresu firme prije izrade izvještaja.';
  return undefined;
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
