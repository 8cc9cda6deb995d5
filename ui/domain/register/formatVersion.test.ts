import { describe, expect, it } from 'vitest';
import { company } from '../testing/fixtures';
import { readStoredDocument } from './document';
import { NEWER_FORMAT_MESSAGE, NewerFormatError, isNewerFormat } from './formatVersion';

const TODAY = '2025-12-01';
const twoCompanies = (version: unknown) => ({
  ...company({ company: 'Alfa' }),
  multiCompanyVersion: version,
  activeCompanyId: 'alfa',
  companies: [
    { id: 'alfa', data: company({ company: 'Alfa' }) },
    { id: 'beta', data: company({ company: 'Beta' }) },
  ],
});

describe('the register format version', () => {
  it.each<[string, unknown, boolean]>([
    ['version 1', twoCompanies(1), false],
    ['no version (an old single-company register)', company({ company: 'Alfa' }), false],
    ['version 2', twoCompanies(2), true],
    ['version 1.5', twoCompanies(1.5), true],
    ['version 99', twoCompanies(99), true],
    ['a version written as text', twoCompanies('2'), false],
    ['not an object', 42, false],
  ])('%s is newer: %s', (_case, document, newer) => {
    expect(isNewerFormat(document)).toBe(newer);
  });

  it('refuses to read a newer program document instead of keeping only its top-level company', () => {
    expect(() => readStoredDocument(twoCompanies(2), TODAY)).toThrow(NewerFormatError);
    expect(() => readStoredDocument(JSON.stringify(twoCompanies(2)), TODAY)).toThrow(NEWER_FORMAT_MESSAGE);
  });

  it('reads both companies of a document of the known version', () => {
    expect(readStoredDocument(twoCompanies(1), TODAY).companies.map((c) => c.id)).toEqual(['alfa', 'beta']);
  });
});
