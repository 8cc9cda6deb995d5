import { describe, expect, it } from 'vitest';
import { company, context, documentOf, employee, entry } from '../testing/fixtures';
import type { AppState, Employee, LeaveRecord } from '../types';
import { openNextYear, yearOpeningPreview } from './yearOpening';

// September 2025 starts on a Monday; the 1st to the 17th hold 13 working days, to the 18th 14, the whole month 22.
const leaveOf = (end: string): LeaveRecord => ({ id: `l-${end}`, start: '2025-09-01', end, note: '', status: 'planirano' });

const staff: Employee[] = [
  employee({ id: 'over', name: 'PREKO', leaves: [leaveOf('2025-09-30')] }), // balance −2
  employee({ id: 'six', name: 'ŠEST', leaves: [leaveOf('2025-09-18')], permanentAnnualBonus: 0 }), // 6
  employee({ id: 'expired', name: 'ISTEKLO', carryover: 3, leaves: [leaveOf('2025-09-17')] }), // 7, 3 carried days expired
  employee({ id: 'left', name: 'OTIŠAO', employmentEnd: '2025-06-30', offboardingCompletedAt: '2025-07-10T08:00:00.000Z' }),
  employee({ id: 'dec31', name: 'DO KRAJA', employmentEnd: '2025-12-31' }),
  // 21 days with the bonus plus 2 of adjustment; 2 of the 15 leave days use the carry-over: 10 remain.
  employee({
    id: 'exception',
    name: 'IZNIMKA',
    carryover: 2,
    carryoverException: true,
    carryoverExceptionBasis: 'drugo',
    carryoverExceptionReason: 'x',
    carryoverExceptionUntil: '2025-12-31',
    carryoverExceptionApprovedAt: '2025-07-01',
    annualAdjustment: 2,
    annualAdjustmentReason: 'odluka',
    permanentAnnualBonus: 1,
    permanentAnnualBonusReason: 'staž',
    permanentAnnualBonusFrom: '2020-01-01',
    leaves: [leaveOf('2025-09-19')],
  }),
];

function register(extra: Parameters<typeof company>[0] = {}): AppState {
  return documentOf({
    id: 'alfa',
    data: company({
      employees: staff,
      holidays: [
        { date: '2025-12-25', name: 'Božić' },
        { date: '2026-01-06', name: 'Dan firme' },
      ],
      yearArchives: [{ year: 2025, closedAt: 'old', locked: true, calculationDate: '2025-12-31', holidays: [], employeeStates: [] }],
      ...extra,
    }),
  });
}

const december = { ...context, today: '2025-12-01', now: new Date(Date.UTC(2025, 11, 1, 9)) };

describe('opening the next business year', () => {
  it('is available from 1 December', () => {
    expect(openNextYear.check(register(), {}, { ...context, today: '2025-11-30' })).toEqual({
      kind: 'refuse',
      message: 'Otvaranje 2026. godine dostupno je od 1. 12. 2025.',
    });
    expect(openNextYear.check(register(), {}, december)).toEqual({
      kind: 'proceed',
      confirmations: [
        { message: 'Zaključati 2025. godinu i prenijeti samo pozitivni neiskorišteni ostatak u 2026.? Prije promjene napravit će se sigurnosna kopija.' },
      ],
      backup: { failureMessage: 'Sigurnosnu kopiju prije otvaranja nove godine nije bilo moguće napraviti. Postupak je prekinut.' },
    });
  });

  it('stops while months with work-time entries are open, unless the timesheets are off', () => {
    const withEntries = staff.map((e, i) => (i === 0 ? { ...e, workTimeEntries: [entry('2025-03-03', { regularHours: 8 }), entry('2025-01-02', { regularHours: 8 }), entry('2025-02-03', { regularHours: 8 })] } : e));
    const doc = register({ employees: withEntries, closedWorkTimeMonths: [{ month: '2025-02', closedAt: 'x' }] });
    expect(openNextYear.check(doc, {}, december)).toEqual({
      kind: 'refuse',
      message: 'Prije otvaranja nove godine zaključajte obrađene mjesece Evidencije: 2025-01, 2025-03.',
    });
    const off = { ...doc, enabledModules: { leave: true, sick: true, timesheets: false } };
    expect(openNextYear.check(off, {}, december).kind).toBe('proceed');
  });

  it('passes over a damaged stored entry without a date', () => {
    const damaged = { ...entry('2025-03-03', { regularHours: 8 }), date: null } as unknown as ReturnType<typeof entry>;
    const withEntries = staff.map((e, i) => (i === 0 ? { ...e, workTimeEntries: [damaged, entry('2025-04-01', { regularHours: 8 })] } : e));
    expect(openNextYear.check(register({ employees: withEntries }), {}, december)).toEqual({
      kind: 'refuse',
      message: 'Prije otvaranja nove godine zaključajte obrađene mjesece Evidencije: 2025-04.',
    });
  });

  it('carries only the positive rest of the year and archives every employee', () => {
    const result = openNextYear.apply(register(), {}, december);
    expect(result.year).toBe(2026);
    expect(result.calculationDate).toBe('2026-01-01');
    const carried = Object.fromEntries(result.employees.map((e) => [e.id, e.carryover]));
    expect(carried).toEqual({ over: 0, six: 6, expired: 7, left: 0, dec31: 0, exception: 10 });

    const kept = result.employees.find((e) => e.id === 'exception')!;
    expect(kept).toMatchObject({ carryoverException: false, annualAdjustment: 0, permanentAnnualBonus: 1, permanentAnnualBonusReason: 'staž' });
    for (const key of ['carryoverExceptionBasis', 'carryoverExceptionReason', 'carryoverExceptionUntil', 'carryoverExceptionApprovedAt', 'annualAdjustmentReason']) {
      expect(kept).not.toHaveProperty(key);
    }
    expect(kept.leaves).toEqual(staff[5].leaves);

    expect(result.yearArchives).toHaveLength(1);
    const [archive] = result.yearArchives;
    expect(archive).toMatchObject({ year: 2025, closedAt: '2025-12-01T09:00:00.000Z', locked: true, calculationDate: '2025-12-31' });
    expect(archive.holidays).toEqual([{ date: '2025-12-25', name: 'Božić' }]);
    expect(archive.employeeStates.map((s) => [s.employeeId, s.balance])).toEqual([
      ['over', -2],
      ['six', 6],
      ['expired', 7],
      ['left', 10],
      ['dec31', 20],
      ['exception', 10],
    ]);
    expect(archive.employeeStates[2]).toMatchObject({ carryover: 0, used: 13, reserved: 0, entitlement: 20, sickLeaves: [] });
    expect(archive.employeeStates[0].leaves).not.toBe(staff[0].leaves);

    const holidays2026 = result.holidays.filter((h) => h.date.startsWith('2026'));
    expect(holidays2026).toHaveLength(14);
    expect(holidays2026.find((h) => h.date === '2026-01-06')).toEqual({ date: '2026-01-06', name: 'Dan firme' });
    expect(result.holidays[0]).toEqual({ date: '2025-12-25', name: 'Božić' });
    expect(result.auditLog[0]).toMatchObject({ action: 'Otvorena nova poslovna godina', detail: 'Zaključana 2025. i otvorena 2026. godina' });
    expect(result.companies[0].data.year).toBe(2026);
  });

  it('previews the carried employees and the days each will carry, by name', () => {
    const preview = yearOpeningPreview(register());
    expect(preview.carried).toBe(4);
    expect(preview.daysToCarry).toBe(6 + 7 + 10);
    expect(preview.amounts.map((b) => [b.employee.name, b.days])).toEqual([
      ['ISTEKLO', 7],
      ['IZNIMKA', 10],
      ['ŠEST', 6],
    ]);
  });

  it('lists the amount carried, not a balance that still holds usable carried-over days', () => {
    // 3 carried days usable to the end of the year by an exception: the balance is 23, the carry 20.
    const kept = employee({ id: 'kept', name: 'ZADRŽANO', carryover: 3, carryoverException: true, carryoverExceptionUntil: '2025-12-31', carryoverExceptionApprovedAt: '2025-07-01' });
    const preview = yearOpeningPreview(register({ employees: [kept] }));
    expect(preview.amounts.map((b) => b.days)).toEqual([20]);
    expect(openNextYear.apply(register({ employees: [kept] }), {}, december).employees[0].carryover).toBe(20);
  });

  it('stops while an employee who left this year waits for the payout of unused days', () => {
    const waiting = [
      employee({ id: 'w', name: 'ČEKA', employmentEnd: '2025-06-30' }),
      employee({ id: 'paid', name: 'ISPLAĆEN', employmentEnd: '2025-06-30', leavePayouts: [{ id: 'p', entitlementYear: 2025, days: 10, payoutDate: '2025-07-01', note: '', status: 'isplaceno' }] }),
      employee({ id: 'stays', name: 'OSTAJE', employmentEnd: '2026-03-31' }),
    ];
    expect(openNextYear.check(register({ employees: waiting }), {}, december)).toEqual({
      kind: 'refuse',
      message: 'Prije otvaranja nove godine evidentirajte isplatu neiskorištenog godišnjeg odmora radnicima koji su otišli 2025. godine: ČEKA (10 dana).',
    });
    expect(openNextYear.check(register({ employees: waiting.slice(1) }), {}, december).kind).toBe('proceed');
  });
});
