import { describe, expect, it } from 'vitest';
import { company, documentOf } from '../domain/testing/fixtures';
import { companyFormProblem, normaliseDetails, typedOib } from './companyForm';

const good = {
  shortName: ' Beta ',
  legalName: 'Beta d.o.o.',
  oib: '694 3515 1530',
  address: 'Ilica 1',
  postalCode: '10000',
  city: 'Zagreb',
  email: 'ured@beta.hr',
  phone: '',
  iban: 'hr12 1001 0051 8630 0016 0',
};
const register = documentOf(
  { id: 'alfa', data: company({ companyDetails: { ...good, shortName: 'Alfa', oib: '69435151530' } }) },
  { id: 'gama', data: company({ company: 'Gama' }) },
);

describe('the company-data form', () => {
  it('normalises the names, the OIB and the IBAN', () => {
    expect(normaliseDetails(good)).toMatchObject({ shortName: 'Beta', oib: '69435151530', iban: 'HR1210010051863000160' });
    expect(typedOib('69 435a151530999')).toBe('69435151530');
  });

  it.each([
    [{ city: ' ' }, 'edit', 'Popunite sva obvezna polja podataka firme.'],
    [{ oib: '69435151531' }, 'edit', 'OIB firme nije ispravan. Upišite 11 znamenki s važećom kontrolnom znamenkom.'],
    [{ email: 'ured@beta' }, 'edit', 'E-mail adresa firme nije ispravna.'],
    [{ email: 'ur ed@beta.hr' }, 'edit', 'E-mail adresa firme nije ispravna.'],
    [{}, 'new', 'Poduzeće s tim OIB-om već postoji.'],
    [{}, 'edit', undefined],
  ] as const)('refuses %o in %s mode with its message', (change, mode, message) => {
    expect(companyFormProblem(normaliseDetails({ ...good, ...change }), mode, register)).toBe(message);
  });
});
