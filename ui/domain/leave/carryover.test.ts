import { describe, expect, it } from 'vitest';
import { approveCarryoverException, correctCarryover, deletionWordMatches, removeCarryoverException } from './carryover';
import { computeEntitlement } from './entitlement';
import { company, context, dataOf, documentOf, employee, link, personOf } from '../testing/fixtures';
import type { AppState, Employee } from '../types';

const exception: Partial<Employee> = {
  carryoverException: true,
  carryoverExceptionBasis: 'roditeljski',
  carryoverExceptionReason: 'rodiljni dopust',
  carryoverExceptionUntil: '2025-10-31',
  carryoverExceptionApprovedAt: '2025-06-01',
};

function register(fields: Partial<Employee> = {}): AppState {
  return documentOf(
    { id: 'alfa', data: company({ company: 'Alfa', employees: [employee({ id: 'a-ana', carryover: 2, ...fields })], linkedCompanies: [link('beta')] }) },
    { id: 'beta', data: company({ company: 'Beta', employees: [employee({ id: 'b-ana', carryover: 2, ...fields })] }) },
  );
}

describe('correcting the carried-over days', () => {
  it('asks, needs a backup, rounds the days and reaches the linked person', () => {
    const doc = register();
    const input = { employeeId: 'a-ana', days: 4.6, reason: 'greška u unosu', delete: false };
    expect(correctCarryover.check(doc, input, context)).toEqual({
      kind: 'proceed',
      confirmations: [{ message: 'ANA HORVAT: promijeniti preneseni GO s 2 na 4.6 dana?' }],
      backup: { failureMessage: 'Promjena nije spremljena jer sigurnosnu kopiju nije bilo moguće napraviti.' },
    });
    const result = correctCarryover.apply(doc, input, context);
    expect(personOf(result, 'alfa', 'a-ana').carryover).toBe(5);
    expect(personOf(result, 'beta', 'b-ana').carryover).toBe(5);
    expect(result.auditLog[0]).toMatchObject({
      action: 'Ispravljen podatak prenesenog GO-a',
      detail: 'ANA HORVAT: 2 → 5 dana · razlog: greška u unosu',
      employeeId: 'a-ana',
    });
    expect(dataOf(result, 'beta').auditLog[0].action).toBe('Ispravljen podatak prenesenog GO-a · sinkronizirano');
  });

  it('deletes the days together with an approved exception', () => {
    const doc = register(exception);
    const input = { employeeId: 'a-ana', days: 0, reason: 'pogrešan prijenos', delete: true };
    const check = correctCarryover.check(doc, input, context);
    expect(check).toMatchObject({
      confirmations: [{ message: 'ANA HORVAT: ukloniti 2 prenesenih dana? Ukupno raspoloživo stanje odmah će se smanjiti.' }],
    });
    const result = correctCarryover.apply(doc, input, context);
    const ana = personOf(result, 'alfa', 'a-ana');
    expect(ana).toMatchObject({ carryover: 0, carryoverException: false });
    for (const key of ['carryoverExceptionBasis', 'carryoverExceptionReason', 'carryoverExceptionUntil', 'carryoverExceptionApprovedAt']) {
      expect(ana).not.toHaveProperty(key);
    }
    expect(result.auditLog[0]).toMatchObject({ action: 'Obrisan prijenos GO-a', detail: 'ANA HORVAT: 2 → 0 dana · razlog: pogrešan prijenos' });
  });

  it.each([
    ['a reason that is too short', { reason: 'ab' }],
    ['a negative number of days', { days: -1 }],
    ['an unknown employee', { employeeId: 'nobody' }],
  ])('does nothing for %s', (_name, change) => {
    const input = { employeeId: 'a-ana', days: 3, reason: 'razlog', delete: false, ...change };
    expect(correctCarryover.check(register(), input, context)).toEqual({ kind: 'noop' });
  });

  it.each<[string, string, boolean]>([
    ['ANA HORVAT', 'horvat', true],
    ['ANA HORVAT', ' ana ', true],
    ['ŽELJKA ČOVIĆ', 'čović', true],
    ['ANA HORVAT', 'hor', false],
    ['ANA HORVAT', 'ana horvat', false],
    ['A B', 'a', false],
    ['ANA\u00a0 HORVAT', 'horvat', true],
    ['ANA\tMARIJA  HORVAT', 'marija', true],
  ])('the confirmation word for %s typed as "%s" matches: %s', (name, typed, result) => {
    expect(deletionWordMatches(name, typed)).toBe(result);
  });
});

describe('the statutory exception', () => {
  it('is approved until the given day from today on, and then counts in the balance', () => {
    const doc = register({
      carryover: 5,
      leaves: [{ id: 'l', start: '2025-09-01', end: '2025-09-02', note: '', status: 'planirano' }],
    });
    const input = { employeeId: 'a-ana', basis: 'inozemstvo' as const, reason: 'rad u inozemstvu', until: '2025-10-31' };
    const today = { ...context, today: '2025-08-15' };
    expect(approveCarryoverException.check(doc, input, today)).toMatchObject({
      confirmations: [{ message: 'ANA HORVAT: odobriti korištenje prijenosa do 31. 10. 2025.?' }],
      backup: { failureMessage: 'Iznimka nije spremljena jer sigurnosnu kopiju nije bilo moguće napraviti.' },
    });
    const result = approveCarryoverException.apply(doc, input, today);
    const ana = personOf(result, 'alfa', 'a-ana');
    expect(ana).toMatchObject({
      carryover: 5,
      carryoverException: true,
      carryoverExceptionBasis: 'inozemstvo',
      carryoverExceptionReason: 'rad u inozemstvu',
      carryoverExceptionUntil: '2025-10-31',
      carryoverExceptionApprovedAt: '2025-08-15',
    });
    expect(personOf(result, 'beta', 'b-ana').carryoverExceptionApprovedAt).toBe('2025-08-15');
    expect(result.auditLog[0]).toMatchObject({
      action: 'Odobrena zakonska iznimka prijenosa GO-a',
      detail: 'ANA HORVAT: vrijedi do 31. 10. 2025. · rad u inozemstvu',
    });
    expect(computeEntitlement(ana, result, '2025-09-15')).toMatchObject({ carryoverExceptionActive: true, consumedCarryover: 2, availableCarryover: 3 });
    expect(computeEntitlement(ana, result, '2025-11-01')).toMatchObject({ carryoverExceptionActive: false, expiredCarryover: 3 });
  });

  it('is not offered without carried-over days', () => {
    const input = { employeeId: 'a-ana', basis: 'drugo' as const, reason: 'razlog', until: '2025-10-31' };
    expect(approveCarryoverException.check(register({ carryover: 0 }), input, context)).toEqual({ kind: 'noop' });
  });

  it('is removed in both companies', () => {
    const doc = register(exception);
    expect(removeCarryoverException.check(doc, { employeeId: 'a-ana' }, context)).toEqual({
      kind: 'proceed',
      confirmations: [{ message: 'ANA HORVAT: ukloniti zakonsku iznimku za preneseni GO?' }],
      backup: { failureMessage: 'Iznimka nije uklonjena jer sigurnosnu kopiju nije bilo moguće napraviti.' },
    });
    const result = removeCarryoverException.apply(doc, { employeeId: 'a-ana' }, context);
    for (const [id, person] of [['alfa', 'a-ana'], ['beta', 'b-ana']]) {
      const p = personOf(result, id, person);
      expect(p.carryoverException).toBe(false);
      expect(p).not.toHaveProperty('carryoverExceptionUntil');
    }
    expect(result.auditLog[0]).toMatchObject({ action: 'Uklonjena zakonska iznimka prijenosa GO-a', detail: 'ANA HORVAT' });
  });
});
