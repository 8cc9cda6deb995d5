import { describe, expect, it } from 'vitest';
import { computeEntitlement } from './entitlement';
import {
  archiveDepartedEmployee,
  cancelLeavePayout,
  isReadyForArchive,
  isWaitingForSettlement,
  parseGrossAmount,
  recordLeavePayout,
  settlementStatusText,
} from './settlement';
import { company, context, documentOf, employee, link } from '../testing/fixtures';
import type { AppState, Employee } from '../types';

// Left on 31 March 2025: 3 of 12 months give 5 days; with half a day of adjustment and
// 2 days of leave in February the balance is 3.5.
const departed = employee({
  employmentStart: '2018-01-01',
  employmentEnd: '2025-03-31',
  annualAdjustment: 0.5,
  leaves: [{ id: 'l', start: '2025-02-03', end: '2025-02-04', note: '', status: 'planirano' }],
});

function register(fields: Partial<Employee> = {}): AppState {
  return documentOf(
    { id: 'alfa', data: company({ employees: [{ ...departed, ...fields }], linkedCompanies: [link('beta')] }) },
    { id: 'beta', data: company({ company: 'Beta', employees: [{ ...departed, id: 'b' }] }) },
  );
}

const dayAfter = { ...context, today: '2025-04-01' };
const balanceOf = (doc: AppState, today = '2025-04-01') => computeEntitlement(doc.employees[0], doc, today).balance;

describe('recording a payout', () => {
  it.each<[string, Partial<Employee>, string, string]>([
    ['still employed', { employmentEnd: null }, '2025-04-01', 'Naknada za neiskorišteni godišnji odmor može se evidentirati tek nakon prestanka radnog odnosa.'],
    ['leaving tomorrow', {}, '2025-03-30', 'Naknada za neiskorišteni godišnji odmor može se evidentirati tek nakon prestanka radnog odnosa.'],
    ['without days left', { annualAdjustment: 0, leaves: [{ id: 'l', start: '2025-02-03', end: '2025-02-07', note: '', status: 'planirano' }] }, '2025-04-01', 'Radnik nema preostalih dana godišnjeg za isplatu.'],
  ])('is refused when %s', (_name, fields, today, message) => {
    expect(recordLeavePayout.check(register(fields), { employeeId: 'emp-1' }, { ...context, today })).toEqual({ kind: 'refuse', message });
  });

  it('refuses an invalid gross amount', () => {
    expect(recordLeavePayout.check(register(), { employeeId: 'emp-1', grossAmount: Number.NaN }, dayAfter)).toEqual({
      kind: 'refuse',
      message: 'Upišite ispravan bruto iznos ili ostavite polje prazno.',
    });
  });

  it('pays the whole days of the balance in the active company only, and a cancellation restores them', () => {
    const doc = register();
    expect(balanceOf(doc)).toBe(3.5);
    expect(recordLeavePayout.check(doc, { employeeId: 'emp-1' }, dayAfter)).toEqual({
      kind: 'proceed',
      confirmations: [{ message: 'ANA HORVAT: označiti 3 preostalih dana godišnjeg odmora kao isplaćene?' }],
    });
    const paid = recordLeavePayout.apply(doc, { employeeId: 'emp-1', grossAmount: 250.5, documentNumber: ' R-1 ' }, dayAfter);
    const [payout] = paid.employees[0].leavePayouts;
    expect(payout).toEqual({
      id: expect.stringMatching(/^leave-payout-[0-9a-f-]{36}$/),
      entitlementYear: 2025,
      days: 3,
      payoutDate: '2025-04-01',
      grossAmount: 250.5,
      documentNumber: 'R-1',
      note: 'Naknada za neiskorišteni godišnji odmor',
      status: 'isplaceno',
    });
    expect(balanceOf(paid)).toBe(0.5);
    expect(paid.companies[1]).toBe(doc.companies[1]);
    expect(paid.companies[0].data.employees[0].leavePayouts).toHaveLength(1);
    expect(paid.auditLog[0]).toMatchObject({
      action: 'Evidentirana naknada za neiskorišteni GO',
      detail: 'ANA HORVAT: 3 dana · 01. 04. 2025.',
      employeeId: 'emp-1',
    });

    const input = { employeeId: 'emp-1', payoutId: payout.id };
    expect(cancelLeavePayout.check(paid, input, dayAfter)).toEqual({
      kind: 'proceed',
      confirmations: [{ message: 'ANA HORVAT: poništiti evidenciju isplate 3 dana godišnjeg odmora?' }],
    });
    const cancelled = cancelLeavePayout.apply(paid, input, dayAfter);
    expect(cancelled.employees[0].leavePayouts).toEqual([{ ...payout, status: 'ponisteno' }]);
    expect(balanceOf(cancelled)).toBe(3.5);
    expect(cancelled.auditLog[0]).toMatchObject({ action: 'Poništena naknada za neiskorišteni GO', detail: 'ANA HORVAT: 3 dana' });
    expect(cancelLeavePayout.check(cancelled, input, dayAfter)).toEqual({ kind: 'noop' });
    expect(cancelLeavePayout.apply(cancelled, input, dayAfter)).toBe(cancelled);
    expect(cancelLeavePayout.check(cancelled, { employeeId: 'emp-1', payoutId: 'never' }, dayAfter)).toEqual({ kind: 'noop' });
  });

  it.each<[string, number | undefined]>([
    ['', undefined],
    ['1250,50', 1250.5],
    ['99.9', 99.9],
    ['0', 0],
    ['-3', Number.NaN],
    ['12a', Number.NaN],
    ['245,00', 245],
    ['1.234,50', 1234.5],
    ['245,', 245],
    [',5', 0.5],
    ['1e3', Number.NaN],
    ['1.500', 1500],
    ['1.500,50', 1500.5],
    ['1500,5', 1500.5],
    ['1,5', 1.5],
    ['12.345.678,9', 12345678.9],
    ['0.500', 0.5],
    ['1.50', 1.5],
    ['1,500.50', Number.NaN],
    ['1.500.5', Number.NaN],
    ['1,500,000', Number.NaN],
    ['1 500', Number.NaN],
  ])('reads the gross amount "%s"', (text, value) => {
    expect(parseGrossAmount(text)).toBe(value);
  });
});

describe('final settlement and the archive', () => {
  // Left in March with 2 days left (5 days, 3 of them used in February).
  const march = employee({
    employmentEnd: '2025-03-20',
    leaves: [{ id: 'l', start: '2025-02-03', end: '2025-02-05', note: '', status: 'planirano' }],
  });
  const today = '2025-04-10';

  it('waits with days to schedule, and is ready after their payout', () => {
    const doc = documentOf({ id: 'a', data: company({ employees: [march] }) });
    const calc = computeEntitlement(march, doc, today);
    expect(calc.balance).toBe(2);
    expect(isWaitingForSettlement(march, calc, today, 2025)).toBe(true);
    expect(isReadyForArchive(march, calc, today)).toBe(false);
    expect(settlementStatusText(march, calc, today)).toBe('Treba raspisati GO');

    const paid = recordLeavePayout.apply(doc, { employeeId: 'emp-1' }, { ...context, today });
    const after = paid.employees[0];
    const calcAfter = computeEntitlement(after, paid, today);
    expect(isReadyForArchive(after, calcAfter, today)).toBe(true);
    expect(settlementStatusText(after, calcAfter, today)).toBeNull();
  });

  it.each<[string, Partial<Employee>, string, boolean]>([
    ['an end last year', { employmentEnd: '2024-12-31' }, today, false],
    ['an end after today', { employmentEnd: '2025-04-11' }, today, false],
    ['an archived employee', { offboardingCompletedAt: '2025-04-01T10:00:00.000Z' }, today, false],
    ['no end', { employmentEnd: null }, today, false],
    ['an end today', { employmentEnd: today }, today, true],
  ])('tells whether %s waits for the settlement', (_name, fields, day, waiting) => {
    const who = { ...march, ...fields };
    const doc = documentOf({ id: 'a', data: company({ employees: [who] }) });
    expect(isWaitingForSettlement(who, computeEntitlement(who, doc, day), day, 2025)).toBe(waiting);
  });

  it('is ready with part of a day left once the whole days are paid out', () => {
    const doc = register();
    const before = computeEntitlement(doc.employees[0], doc, '2025-04-01');
    expect(isReadyForArchive(doc.employees[0], before, '2025-04-01')).toBe(false);
    const paid = recordLeavePayout.apply(doc, { employeeId: 'emp-1' }, dayAfter);
    const after = computeEntitlement(paid.employees[0], paid, '2025-04-01');
    expect(after.balance).toBe(0.5);
    expect(isReadyForArchive(paid.employees[0], after, '2025-04-01')).toBe(true);
    expect(settlementStatusText(paid.employees[0], after, '2025-04-01')).toBeNull();
    expect(recordLeavePayout.check(paid, { employeeId: 'emp-1' }, dayAfter)).toEqual({ kind: 'refuse', message: 'Radnik nema preostalih dana godišnjeg za isplatu.' });
  });

  it('waits for an open leave to end', () => {
    const who = { ...march, leaves: [...march.leaves, { id: 'x', start: '2025-04-10', end: '2025-04-11', note: '', status: 'planirano' as const }] };
    const calc = { ...computeEntitlement(who, company(), today), balance: 0 };
    expect(isReadyForArchive(who, calc, today)).toBe(false);
    expect(settlementStatusText(who, calc, today)).toBe('Čeka završetak GO-a');
  });

  it('archives after the confirmation, keeping every record', () => {
    const doc = documentOf({ id: 'a', data: company({ employees: [march] }) });
    expect(archiveDepartedEmployee.check(doc, { employeeId: 'emp-1' }, context)).toEqual({
      kind: 'proceed',
      confirmations: [{ message: 'Premjestiti radnika ANA HORVAT u završenu arhivu? Karton i sva razdoblja ostat će sačuvani.' }],
    });
    const result = archiveDepartedEmployee.apply(doc, { employeeId: 'emp-1' }, context);
    expect(result.employees[0]).toEqual({ ...march, offboardingCompletedAt: '2025-06-15T10:00:00.000Z' });
    expect(result.auditLog[0]).toMatchObject({ action: 'Završena obrada odjavljenog radnika', detail: 'ANA HORVAT' });
    expect(archiveDepartedEmployee.check(result, { employeeId: 'emp-1' }, context)).toEqual({ kind: 'noop' });
  });
});
