import { describe, expect, it } from 'vitest';
import {
  balanceStatus,
  computeEntitlement,
  isHistoryInvalid,
  payableDays,
  roundHalfUp,
  statutoryBase,
  statutoryMonths,
} from './entitlement';
import { publicHolidays } from '../calendar/holidays';
import { employee as baseEmployee } from '../testing/fixtures';
import type { CompanyData, Employee, LeavePayout, LeaveRecord } from '../types';

const company: Pick<CompanyData, 'year' | 'defaultAnnualDays' | 'holidays'> = { year: 2025, defaultAnnualDays: 20, holidays: [] };

// Earlier employment not yet confirmed, as in a record whose questions were never answered.
function employee(fields: Partial<Employee> = {}): Employee {
  return baseEmployee({ oib: '', employmentStart: '2020-03-01', employmentHistoryConfirmed: undefined, ...fields });
}

function leave(start: string, end: string, status: LeaveRecord['status'] = 'planirano'): LeaveRecord {
  return { id: `leave-${start}`, start, end, note: 'Godišnji odmor', status };
}

function payout(days: number, status: LeavePayout['status'] = 'isplaceno', entitlementYear = 2025): LeavePayout {
  return { id: `leave-payout-${days}`, entitlementYear, days, payoutDate: '2025-07-10', note: '', status };
}

describe('roundHalfUp and statutory months', () => {
  it.each([
    [3.33, 3],
    [16.67, 17],
    [2.5, 3],
    [2.4999, 2],
    [(10 * 20) / 12, 17],
    [(6 * 20) / 12, 10],
    [(3 * 22) / 12, 6],
    [0, 0],
  ])('roundHalfUp(%f) is %i', (x, expected) => {
    expect(roundHalfUp(x)).toBe(expected);
  });

  it.each([
    ['2025-01-01', '2025-06-15', 6],
    ['2025-01-01', '2025-06-14', 5],
    ['2025-01-01', '2025-12-31', 12],
    ['2025-03-01', '2025-05-10', 2],
    ['2025-03-01', '2025-12-31', 10],
    ['2025-01-31', '2025-02-15', 1],
    ['2025-01-31', '2025-02-14', 0],
    ['2024-01-01', '2025-12-31', 12],
    ['2025-05-10', '2025-05-01', 0],
  ])('statutoryMonths(%s, %s) is %i', (from, to, expected) => {
    expect(statutoryMonths(from, to)).toBe(expected);
  });
});

describe('statutory entitlement', () => {
  it.each([
    // label, employee fields, reference date, expected figures
    ['employed for years', {}, '2025-05-10', { full: true, baseEntitlement: 20, months: 4 }],
    ['no start date at all', { employmentStart: undefined }, '2025-05-10', { full: true, baseEntitlement: 20 }],
    ['start after the reference date', { employmentStart: '2025-06-01' }, '2025-05-10', { full: false, baseEntitlement: 0 }],
    ['waiting: the day before six months', { employmentStart: '2025-03-01' }, '2025-08-31', { full: false, baseEntitlement: 10, months: 6 }],
    ['waiting: on the six-month day', { employmentStart: '2025-03-01' }, '2025-09-01', { full: true, baseEntitlement: 20 }],
    ['waiting: after six months', { employmentStart: '2025-03-01' }, '2025-09-02', { full: true, baseEntitlement: 20 }],
    ['waiting: two months in', { employmentStart: '2025-03-01' }, '2025-05-10', { full: false, baseEntitlement: 3, months: 2, officeDecision: true, sixMonthDate: '2025-09-01' }],
    ['no waiting after a short break', { employmentStart: '2025-03-01', sixMonthWaitingApplies: false }, '2025-05-10', { full: true, baseEntitlement: 20, officeDecision: false }],
    ['another employer in the start year', { employmentStart: '2025-03-01', workedForAnotherEmployerInStartYear: true }, '2025-12-31', { full: false, months: 10, baseEntitlement: 17 }],
    ['another employer in an earlier year', { employmentStart: '2024-03-01', workedForAnotherEmployerInStartYear: true }, '2025-05-10', { full: true, baseEntitlement: 20 }],
    ['ending 15 June', { employmentStart: '2018-02-01', employmentEnd: '2025-06-15' }, '2025-05-10', { terminated: true, months: 6, baseEntitlement: 10 }],
    ['ending 14 June', { employmentStart: '2018-02-01', employmentEnd: '2025-06-14' }, '2025-05-10', { terminated: true, months: 5, baseEntitlement: 8 }],
    ['ending 15 June, six-day week', { employmentStart: '2018-02-01', employmentEnd: '2025-06-15', workweekDays: 6 as const }, '2025-05-10', { annualDays: 24, baseEntitlement: 12 }],
    ['ending 14 June, six-day week', { employmentStart: '2018-02-01', employmentEnd: '2025-06-14', workweekDays: 6 as const }, '2025-05-10', { annualDays: 24, baseEntitlement: 10 }],
    ['ended last year', { employmentStart: '2018-02-01', employmentEnd: '2024-12-31' }, '2025-05-10', { terminated: false, full: false, baseEntitlement: 0 }],
    ['ends next year', { employmentStart: '2018-02-01', employmentEnd: '2026-03-31' }, '2025-05-10', { terminated: false, full: true, baseEntitlement: 20 }],
    ['starting and ending mid-year', { employmentStart: '2025-02-01', employmentEnd: '2025-09-30' }, '2025-12-31', { terminated: true, months: 8, baseEntitlement: 13 }],
    ['end before start', { employmentStart: '2025-06-01', employmentEnd: '2025-03-31' }, '2025-12-31', { baseEntitlement: 0, months: 0, full: false }],
    ['impossible start date counts as none', { employmentStart: '2025-02-30' }, '2025-05-10', { full: true, baseEntitlement: 20, sixMonthDate: null }],
    ['part-time week earns full days', { employmentType: 'nepuno' as const, weeklyHours: 20 }, '2025-05-10', { annualDays: 20, baseEntitlement: 20 }],
  ])('%s', (_label, fields, reference, expected) => {
    expect(computeEntitlement(employee(fields), company, reference)).toMatchObject(expected);
  });

  it('gives the statutory reason for each case', () => {
    expect(computeEntitlement(employee(), company, '2025-05-10').reason).toBe(
      'Puno godišnje pravo nakon ispunjenog uvjeta šest mjeseci neprekidnog rada: 20 dana.',
    );
    expect(computeEntitlement(employee({ employmentStart: '2018-01-01', employmentEnd: '2025-06-15' }), company, '2025-05-10').reason).toBe(
      'Zakonski razmjerni dio zbog prestanka radnog odnosa: 6/12 od 20 dana.',
    );
    expect(
      computeEntitlement(employee({ employmentStart: '2025-03-01', workedForAnotherEmployerInStartYear: true }), company, '2025-12-31').reason,
    ).toBe('Zakonski razmjerni dio kod promjene poslodavca u istoj kalendarskoj godini: 10/12 od 20 dana.');
    expect(computeEntitlement(employee({ employmentStart: '2025-03-01' }), company, '2025-05-10').reason).toBe(
      'Zakonski razmjerni dio ostvaren do današnjeg dana: 2/12 od 20 dana.',
    );
  });

  it('counts the permanent bonus only from its first day', () => {
    const e = employee({ permanentAnnualBonus: 2, permanentAnnualBonusFrom: '2025-04-01' });
    expect(computeEntitlement(e, company, '2025-05-01')).toMatchObject({ annualDays: 22, permanentBonus: 2, entitlement: 22 });
    expect(computeEntitlement(e, company, '2025-03-01')).toMatchObject({ annualDays: 20, permanentBonus: 0, entitlement: 20 });
    // After departure the end date, not the reference date, decides.
    const gone = employee({ ...e, employmentEnd: '2025-03-15' });
    expect(computeEntitlement(gone, company, '2025-05-01').permanentBonus).toBe(0);
  });

  it('adds the annual adjustment to the entitlement', () => {
    const calc = computeEntitlement(employee({ annualAdjustment: 3 }), company, '2025-05-01');
    expect(calc).toMatchObject({ baseEntitlement: 20, adjustment: 3, entitlement: 23, balance: 23 });
  });

  it('uses a company entitlement above 20 and the six-day minimum of 24', () => {
    expect(computeEntitlement(employee(), { ...company, defaultAnnualDays: 25 }, '2025-05-01').annualDays).toBe(25);
    expect(computeEntitlement(employee({ workweekDays: 6 }), { ...company, defaultAnnualDays: 0 }, '2025-05-01').annualDays).toBe(24);
  });
});

describe('employment history', () => {
  it.each([
    ['2025-01-20', false, false, true],
    ['2025-01-05', false, false, false],
    ['2025-01-09', false, false, false],
    ['2025-01-20', undefined, false, false],
    ['2025-01-20', false, undefined, false],
    ['2025-01-20', true, false, false],
  ])('start %s, answers %s/%s: invalid %s', (start, worked, waiting, expected) => {
    expect(isHistoryInvalid(start, worked, waiting)).toBe(expected);
  });

  it('makes the waiting count and asks for confirmation when the answers contradict the start', () => {
    const e = employee({
      employmentStart: '2025-01-20',
      workedForAnotherEmployerInStartYear: false,
      sixMonthWaitingApplies: false,
      employmentHistoryConfirmed: true,
    });
    const calc = computeEntitlement(e, company, '2025-05-10');
    expect(calc).toMatchObject({ invalidEmploymentHistory: true, full: false, employmentHistoryNeedsConfirmation: true });
    const valid = computeEntitlement({ ...e, employmentStart: '2025-01-05' }, company, '2025-05-10');
    expect(valid).toMatchObject({ invalidEmploymentHistory: false, full: true, employmentHistoryNeedsConfirmation: false });
  });

  it('an absent answer is never read as an explicit no', () => {
    const base = statutoryBase(2025, '2025-01-20', null, '2025-05-10', 20, undefined, false);
    expect(base.invalidHistory).toBe(false);
  });
});

describe('used, reserved, carry-over and payouts', () => {
  const holidays2025 = { ...company, holidays: publicHolidays(2025) };

  it.each([
    // the May leave runs from Monday 5 to Friday 9 May
    ['in progress is reserved whole', '2025-05-07', { used: 5, reserved: 9, balance: 6 }],
    ['ending on the reference day is still reserved', '2025-05-09', { used: 5, reserved: 9, balance: 6 }],
    ['that ended the day before is used', '2025-05-10', { used: 10, reserved: 4 }],
  ])('splits leave into used and reserved at the reference date: a leave %s', (_label, reference, expected) => {
    const e = employee({ leaves: [leave('2025-02-03', '2025-02-07'), leave('2025-05-05', '2025-05-09'), leave('2025-08-04', '2025-08-08')] });
    // 5 August is a holiday, so the August leave has 4 working days.
    expect(computeEntitlement(e, holidays2025, reference)).toMatchObject(expected);
  });

  it('counts only the days of a leave inside the business year', () => {
    const e = employee({ leaves: [leave('2024-12-30', '2025-01-03')] });
    expect(computeEntitlement(e, holidays2025, '2025-05-01')).toMatchObject({ used: 2, reserved: 0 });
  });

  it('ignores a cancelled leave', () => {
    const e = employee({ carryover: 5, leaves: [leave('2025-02-03', '2025-02-07', 'otkazano')] });
    const plain = employee({ carryover: 5 });
    expect(computeEntitlement(e, company, '2025-05-01')).toEqual(computeEntitlement(plain, company, '2025-05-01'));
  });

  it.each([
    // carry-over 5, a 3-day leave in February
    ['1 May', '2025-05-01', { consumedCarryover: 3, availableCarryover: 2, remainingCarryover: 2, balance: 22, expiredCarryover: 0, carryoverDeadlinePassed: false }],
    ['30 June', '2025-06-30', { consumedCarryover: 3, availableCarryover: 2, balance: 22, carryoverDeadlinePassed: false }],
    ['1 July', '2025-07-01', { usableCarryover: 3, expiredCarryover: 2, availableCarryover: 0, remainingCarryover: 0, balance: 20, carryoverDeadlinePassed: true }],
  ])('carry-over on %s', (_label, reference, expected) => {
    const e = employee({ carryover: 5, leaves: [leave('2025-02-04', '2025-02-06')] });
    expect(computeEntitlement(e, company, reference)).toMatchObject({ recordedCarryover: 5, currentYearBalance: 20, ...expected });
  });

  it('a planned June leave consumes the carry-over already', () => {
    const e = employee({ carryover: 5, leaves: [leave('2025-06-02', '2025-06-06')] });
    expect(computeEntitlement(e, company, '2025-05-01')).toMatchObject({ consumedCarryover: 5, availableCarryover: 0, balance: 20 });
  });

  it('an approved exception keeps the carry-over usable in its window, then lets it expire', () => {
    const e = employee({
      carryover: 5,
      carryoverException: true,
      carryoverExceptionApprovedAt: '2025-08-15',
      carryoverExceptionUntil: '2025-10-31',
      leaves: [leave('2025-09-01', '2025-09-02')],
    });
    expect(computeEntitlement(e, company, '2025-09-15')).toMatchObject({
      carryoverExceptionActive: true,
      consumedCarryover: 2,
      availableCarryover: 3,
      balance: 23,
      carryoverExceptionUntil: '2025-10-31',
    });
    expect(computeEntitlement(e, company, '2025-11-01')).toMatchObject({
      carryoverExceptionActive: false,
      expiredCarryover: 3,
      availableCarryover: 0,
      balance: 20,
    });
  });

  it('leave before the approval day is not charged to the exception', () => {
    const e = employee({
      carryover: 5,
      carryoverException: true,
      carryoverExceptionApprovedAt: '2025-08-15T10:00:00.000Z',
      leaves: [leave('2025-08-04', '2025-08-06')],
    });
    expect(computeEntitlement(e, company, '2025-09-01')).toMatchObject({
      consumedCarryover: 0,
      availableCarryover: 5,
      carryoverExceptionUntil: '2025-12-31',
      currentYearBalance: 17,
    });
  });

  it.each([
    // An exception running into the next year: leave there is that year's, not charged here.
    ['a leave in January of the next year', [leave('2026-01-12', '2026-01-14')], { consumedCarryover: 0, availableCarryover: 5, reserved: 0, balance: 25 }],
    // 29–31 December are this year's three days; 2 January is the next year's.
    ['a leave across the turn of the year', [leave('2025-12-29', '2026-01-02')], { consumedCarryover: 3, availableCarryover: 2, reserved: 3, balance: 22 }],
    ['a leave in the window this year', [leave('2025-09-01', '2025-09-03')], { consumedCarryover: 3, availableCarryover: 2, reserved: 3, balance: 22 }],
  ])('an exception until the next year: %s', (_label, leaves, expected) => {
    const e = employee({ carryover: 5, carryoverException: true, carryoverExceptionUntil: '2026-03-31', leaves });
    expect(computeEntitlement(e, company, '2025-08-01')).toMatchObject({ carryoverExceptionActive: true, carryoverExceptionUntil: '2026-03-31', ...expected });
  });

  it('charges a payout to the available carry-over first', () => {
    const e = employee({ carryover: 2, leavePayouts: [payout(4)] });
    expect(computeEntitlement(e, company, '2025-05-01')).toMatchObject({ paidOut: 4, availableCarryover: 0, currentYearBalance: 18, balance: 18 });
    const cancelled = employee({ carryover: 2, leavePayouts: [payout(4, 'ponisteno'), payout(3, 'isplaceno', 2024)] });
    expect(computeEntitlement(cancelled, company, '2025-05-01')).toMatchObject({ paidOut: 0, availableCarryover: 2, balance: 22 });
  });

  it('counts leave by the employee work week', () => {
    const e = employee({ workweekDays: 6, leaves: [leave('2025-12-24', '2025-12-27')] });
    expect(computeEntitlement(e, holidays2025, '2025-12-01').reserved).toBe(2);
    expect(computeEntitlement({ ...e, workweekDays: 5 }, holidays2025, '2025-12-01').reserved).toBe(1);
  });

  it('an overspent year gives a negative balance', () => {
    const e = employee({ leaves: [leave('2025-03-03', '2025-04-04')] });
    expect(computeEntitlement(e, company, '2025-05-01')).toMatchObject({ used: 25, balance: -5 });
  });

  it('survives damaged records', () => {
    const e = employee({
      leaves: [null as unknown as LeaveRecord, { id: 'x' } as LeaveRecord, leave('2025-02-30', '2025-03-02'), leave('2025-03-10', '2025-03-11')],
      leavePayouts: 'none' as unknown as LeavePayout[],
      carryover: -4,
    });
    expect(computeEntitlement(e, company, '2025-05-01')).toMatchObject({ used: 2, recordedCarryover: 0, balance: 18 });
  });
});

describe('balance status', () => {
  it.each([
    [-1, 'Prekoračenje', 'danger'],
    [0, 'Nisko stanje', 'warning'],
    [3, 'Nisko stanje', 'warning'],
    [3.5, 'U redu', 'success'],
  ])('%f is %s', (balance, label, tone) => {
    expect(balanceStatus(balance)).toEqual({ label, tone });
  });

  it.each([
    [4.9, 4],
    [-2, 0],
    [0.4, 0],
    // sums of fractional days carry binary noise: 0.7 + 0.1 + 0.2 is 0.9999999999999999
    [0.7 + 0.1 + 0.2, 1],
    [2 + 0.7 + 0.1 + 0.2, 3],
  ])('payable days of %f are %i', (balance, expected) => {
    expect(payableDays(balance)).toBe(expected);
  });
});

describe('after the next year is opened in December', () => {
  const opened = { ...company, year: 2026 };

  it('computes the open year at its first day while today still lies before it', () => {
    const staff = employee({ leaves: [leave('2026-02-02', '2026-02-06')] });
    const december = computeEntitlement(staff, opened, '2025-12-15');
    expect(december).toEqual(computeEntitlement(staff, opened, '2026-01-01'));
    expect(december.entitlement).toBe(20);
    expect(december.reserved).toBe(5);
    expect(december.balance).toBe(15);
  });

  it('gives a new employee starting in January no waiting-period figures of a year not begun', () => {
    const starting = employee({ employmentStart: '2026-01-12', employmentHistoryConfirmed: true });
    expect(computeEntitlement(starting, opened, '2025-12-20').entitlement).toBe(computeEntitlement(starting, opened, '2026-01-01').entitlement);
  });
});

