// Reading what the storage loaded at start.
import { describe, expect, it } from 'vitest';
import { newRegister } from '../../domain';
import { readLoaded } from './startRegister';

const day = '2025-01-15';

describe('the stored register at start', () => {
  it('is read when the storage has one, also as JSON text', () => {
    // One company's data, as an older single-company register stores it.
    const { multiCompanyVersion: _v, activeCompanyId: _a, companies: _c, ...company } = newRegister(day);
    const name = 'Lumeta d.o.o.';
    const stored = { ...company, company: name, companyDetails: { ...company.companyDetails, shortName: name, legalName: name } };
    expect(readLoaded({ kind: 'document', document: stored }, day).register?.company).toBe('Lumeta d.o.o.');
    expect(readLoaded({ kind: 'document', document: JSON.stringify(stored) }, day)).toMatchObject({ register: { company: 'Lumeta d.o.o.' } });
  });

  it('is neither read nor failed when nothing is stored', () => {
    expect(readLoaded({ kind: 'nothing' }, day)).toEqual({});
  });

  it("keeps the storage's failure text", () => {
    expect(readLoaded({ kind: 'failed', failure: 'database disk image is malformed' }, day)).toEqual({ failure: 'database disk image is malformed' });
  });

  it.each([
    ['a list', [1, 2]],
    ['a number', 7],
    ['JSON text of a list', '[1, 2]'],
    ['text that is not JSON', '{"company": "Lum'],
  ])('is refused, not replaced by an empty one, when the stored value is %s', (_case, document) => {
    expect(readLoaded({ kind: 'document', document }, day)).toEqual({ failure: 'spremljeni zapis nije registar.' });
  });
});
