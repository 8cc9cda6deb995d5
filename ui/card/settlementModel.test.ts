// The final-settlement panel: when a payout may be marked, its history and the archive step.
import { describe, expect, it } from 'vitest';
import { company, employee } from '../domain/testing/fixtures';
import { computeEntitlement, type Employee, type LeavePayout } from '../domain';
import { settlementView } from './settlementModel';

const alfa = company();
const today = '2025-05-10';
const shown = (fields: Partial<Employee>) => {
  const person = employee(fields);
  return settlementView(person, computeEntitlement(person, alfa, today), today, 2025, 'hr');
};
const payout = (overrides: Partial<LeavePayout>): LeavePayout => ({
  id: 'p', entitlementYear: 2025, days: 2, payoutDate: '2025-04-30', note: 'Naknada za neiskorišteni godišnji odmor', status: 'isplaceno', ...overrides,
});

describe('settlement panel', () => {
  it.each([
    ['still employed', {}, { kind: 'warning', text: 'Isplata umjesto korištenja godišnjeg odmora nije dopuštena dok traje radni odnos. Najprije mora biti evidentiran datum odjave.' }, false],
    ['leaving tomorrow', { employmentEnd: '2025-05-11' }, { kind: 'warning', text: 'Završno razmjerno pravo već je izračunato prema odjavi 11. 05. 2025. Isplatu možete označiti nakon što datum odjave nastupi.' }, false],
    ['departed with days left', { employmentEnd: '2025-03-31' }, { kind: 'payable', before: 'Nakon završnog obračuna ostaje ', days: '5 dana', after: ' za isplatu.' }, true],
    ['departed with nothing left', { employmentEnd: '2025-03-31', leaves: [{ id: 'l', start: '2025-03-03', end: '2025-03-07', note: '', status: 'planirano' as const }] }, { kind: 'info', text: 'Nema preostalih dana godišnjeg odmora za isplatu.' }, false],
  ])('an employee %s', (_case, fields, line, allowed) => {
    const view = shown(fields as Partial<Employee>);
    expect(view.line).toEqual(line);
    expect(view.payoutAllowed).toBe(allowed);
  });

  it('offers the whole days of a balance of 3.5', () => {
    const view = shown({ employmentEnd: '2025-03-31', annualAdjustment: -1.5 });
    expect(view.daysLeft).toBe(3);
    expect(view.buttonLabel).toBe('Označi 3 preostalih dana kao isplaćene');
  });

  it('lists the payouts newest first, cancelled ones marked', () => {
    const view = shown({
      employmentEnd: '2025-03-31',
      leavePayouts: [
        payout({ id: 'old', payoutDate: '2025-04-02', days: 1, status: 'ponisteno', note: 'greška' }),
        payout({ id: 'new', payoutDate: '2025-04-30', grossAmount: 245, documentNumber: 'OB-7' }),
      ],
    });
    expect(view.history).toEqual([
      { id: 'new', main: '2 dana · 30. 04. 2025. · 245,00 € · OB-7', status: 'Isplaćeno', note: 'Naknada za neiskorišteni godišnji odmor', cancelled: false },
      { id: 'old', main: '1 dana · 02. 04. 2025.', status: 'Poništeno', note: 'greška', cancelled: true },
    ]);
    expect(view.paidOut).toBe('2 isplaćenih dana');
  });

  it.each([
    ['employed', {}, null],
    ['departed with days left', { employmentEnd: '2025-03-31' }, { ready: false, status: 'Treba raspisati GO' }],
    ['departed and settled', { employmentEnd: '2025-03-31', leavePayouts: [payout({ days: 5 })] }, { ready: true, status: null }],
    ['archived', { employmentEnd: '2025-03-31', offboardingCompletedAt: '2025-04-03T08:00:00.000Z' }, null],
  ])('offers the archive to an employee %s', (_case, fields, archive) => {
    expect(shown(fields as Partial<Employee>).archive).toEqual(archive);
  });
});
