// Deleting a wrongly entered employee: closed payroll months stop it, a backup comes first.
import { describe, expect, it } from 'vitest';
import { company, context, dataOf, documentOf, employee, entry, link } from '../testing/fixtures';
import { closedMonthsOfEmployee, deleteEmployee } from './removal';

const closed = (...months: string[]) => months.map((month) => ({ month, closedAt: '2025-05-02T08:00:00.000Z' }));

describe('closed months of an employee', () => {
  it.each([
    ['no closed month', {}, [], []],
    ['employment period touches a closed month', { employmentStart: '2025-03-10' }, ['2025-02', '2025-03'], ['2025-03']],
    ['period ended before the closed month', { employmentStart: '2024-01-01', employmentEnd: '2025-01-31' }, ['2025-02'], []],
    ['a record of an employee without a start date', { employmentStart: undefined, sickLeaves: [{ id: 's', start: '2025-01-30', end: '2025-02-02', note: '' }] }, ['2025-02'], ['2025-02']],
    ['a work-time day of an employee without a start date', { employmentStart: undefined, workTimeEntries: [entry('2025-04-03')] }, ['2025-04', '2025-05'], ['2025-04']],
  ])('%s', (_name, fields, months, expected) => {
    const person = employee(fields as never);
    expect(closedMonthsOfEmployee({ closedWorkTimeMonths: closed(...months) }, person)).toEqual(expected);
  });
});

describe('deleteEmployee', () => {
  const person = employee({ id: 'emp-9', name: 'IVO KRIVI', oib: '111', employmentStart: '2025-06-01' });

  it('refuses while the employee has data in a closed month', () => {
    const document = documentOf({ id: 'a', data: company({ employees: [person], closedWorkTimeMonths: closed('2025-06') }) });
    expect(deleteEmployee.check(document, { employeeId: 'emp-9' }, context)).toEqual({
      kind: 'refuse',
      message: 'Radnik IVO KRIVI ima podatke u zaključanim mjesecima 2025-06. Prvo ih ponovno otvorite u Evidencijama.',
    });
    expect(deleteEmployee.apply(document, { employeeId: 'emp-9' }, context)).toBe(document);
  });

  it('asks, wants a backup, and removes the employee from the active company only', () => {
    const partner = { ...person, id: 'emp-b' };
    const document = documentOf(
      { id: 'a', data: company({ employees: [person, employee({ id: 'emp-2' })], linkedCompanies: [link('b')] }) },
      { id: 'b', data: company({ company: 'Beta', employees: [partner] }) },
    );
    const check = deleteEmployee.check(document, { employeeId: 'emp-9' }, context);
    expect(check).toEqual({
      kind: 'proceed',
      confirmations: [{ message: 'Trajno izbrisati radnika IVO KRIVI? Ovo koristite samo za pogrešno unesenog radnika.' }],
      backup: { failureMessage: 'Radnik nije izbrisan jer sigurnosnu kopiju nije bilo moguće napraviti.' },
    });
    const next = deleteEmployee.apply(document, { employeeId: 'emp-9' }, context);
    expect(next.employees.map((e) => e.id)).toEqual(['emp-2']);
    expect(next.auditLog[0]).toMatchObject({ action: 'Izbrisan radnik', detail: 'IVO KRIVI', employeeId: 'emp-9' });
    expect(dataOf(next, 'b').employees.map((e) => e.id)).toEqual(['emp-b']);
    expect(dataOf(next, 'b').auditLog).toHaveLength(0);
  });
});
