// The company-data form's rules: the working copy, its normalisation and the first refusal.
import { companyDetailsOf, currentCompanies, isValidOib } from '../domain';
import type { AppState, CompanyData, CompanyDetails } from '../domain';

export type CompanyFormMode = 'edit' | 'new';

export const EMPTY_DETAILS: CompanyDetails = {
  shortName: '',
  legalName: '',
  oib: '',
  address: '',
  postalCode: '',
  city: '',
  email: '',
  phone: '',
  iban: '',
};

export const COMPANY_SAVED = 'Podaci firme su spremljeni i koristit će se na svim izvještajima.';
export const OIB_MISSING_NOTICE = 'Prije izrade službenih izvještaja upišite i spremite ispravan OIB te ostale obvezne podatke firme.';

/** The form's working copy of the active company's details. */
export function workingDetails(company: Pick<CompanyData, 'company' | 'companyDetails'>): CompanyDetails {
  return { ...EMPTY_DETAILS, ...companyDetailsOf(company) };
}

/** Only digits, at most eleven, as the OIB field keeps them while typing. */
export function typedOib(text: string): string {
  return text.replace(/\D/g, '').slice(0, 11);
}

const noSpace = (text: string) => text.replace(/\s/g, '');

export function normaliseDetails(details: CompanyDetails): CompanyDetails {
  return {
    shortName: details.shortName.trim(),
    legalName: details.legalName.trim(),
    oib: noSpace(details.oib),
    address: details.address.trim(),
    postalCode: details.postalCode.trim(),
    city: details.city.trim(),
    email: details.email.trim(),
    phone: details.phone.trim(),
    iban: noSpace(details.iban).toUpperCase(),
  };
}

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** The first refusal of a save, for normalised details, or nothing. */
export function companyFormProblem(details: CompanyDetails, mode: CompanyFormMode, document: AppState): string | undefined {
  const required = [details.shortName, details.legalName, details.address, details.postalCode, details.city, details.email];
  if (required.some((value) => value === '')) return 'Popunite sva obvezna polja podataka firme.';
  if (!isValidOib(details.oib)) return 'OIB firme nije ispravan. Upišite 11 znamenki s važećom kontrolnom znamenkom.';
  if (!EMAIL.test(details.email)) return 'E-mail adresa firme nije ispravna.';
  if (mode === 'new') {
    const taken = currentCompanies(document).some((entry) => noSpace(companyDetailsOf(entry.data).oib ?? '') === details.oib);
    if (taken) return 'Poduzeće s tim OIB-om već postoji.';
  }
  return undefined;
}

/** What a save of the active company's details writes. */
export function withDetails(company: CompanyData, details: CompanyDetails): CompanyData {
  return { ...company, companyDetails: { ...details }, company: details.shortName };
}
