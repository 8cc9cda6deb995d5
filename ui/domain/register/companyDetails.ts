// A company's identification as reports and the company switcher show it.
import { isValidOib } from './oib';
import { isObject, textOf } from './values';
import type { CompanyData, CompanyDetails } from '../types';

function blank(value: unknown): boolean {
  return typeof value !== 'string' || value.trim() === '';
}

/** The company's details; older data without them reads its name as both names. */
export function companyDetailsOf(data: Pick<CompanyData, 'company' | 'companyDetails'>): CompanyDetails {
  const stored = isObject(data.companyDetails) ? data.companyDetails : undefined;
  const name = textOf(data.company);
  if (!stored) return { shortName: name, legalName: name, oib: '', address: '', postalCode: '', city: '', email: '', phone: '', iban: '' };
  return {
    shortName: textOf(stored.shortName),
    legalName: textOf(stored.legalName),
    oib: textOf(stored.oib),
    address: textOf(stored.address),
    postalCode: textOf(stored.postalCode),
    city: textOf(stored.city),
    email: textOf(stored.email),
    phone: textOf(stored.phone),
    iban: textOf(stored.iban),
  };
}

/** The trimmed short name, or the stored name when that is empty. */
export function companyDisplayName(data: Pick<CompanyData, 'company' | 'companyDetails'>): string {
  const short = companyDetailsOf(data).shortName.trim();
  return short !== '' ? short : textOf(data.company);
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
