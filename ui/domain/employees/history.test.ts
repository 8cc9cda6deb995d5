import { describe, expect, it } from 'vitest';
import { readStoredDocument } from '../register/document';
import { confirmEmploymentHistory, EMPLOYMENT_HISTORY_LOCKED } from './history';

const context = { today: '2025-05-10', now: new Date('2025-05-10T09:00:00.000Z') };

function register(employee: Record<string, unknown>) {
  return readStoredDocument(
    { company: 'Alfa', year: 2025, holidays: [], employees: [{ id: 'emp-1', code: 'A', name: 'ANA HORVAT', leaves: [], ...employee }] },
    context.today,
  );
}

describe('confirmEmploymentHistory', () => {
  it('records the answer with its audit entry and confirms once both answers agree', () => {
    const doc = register({ employmentStart: '2025-03-01' });
    const input = { employeeId: 'emp-1', field: 'workedForAnotherEmployerInStartYear' as const, value: true };
    expect(confirmEmploymentHistory.check(doc, input, context)).toEqual({ kind: 'proceed', confirmations: [] });
    const once = confirmEmploymentHistory.apply(doc, input, context);
    expect(once.employees[0]).toMatchObject({ workedForAnotherEmployerInStartYear: true, employmentHistoryConfirmed: false });
    expect(once.auditLog[0]).toMatchObject({
      action: 'Potvrđen podatak prethodnog zaposlenja',
      detail: 'ANA HORVAT: drugi poslodavac u godini zaposlenja — Da',
      employeeId: 'emp-1',
    });
    const twice = confirmEmploymentHistory.apply(once, { employeeId: 'emp-1', field: 'sixMonthWaitingApplies', value: false }, context);
    expect(twice.employees[0]).toMatchObject({ sixMonthWaitingApplies: false, employmentHistoryConfirmed: true });
    expect(twice.auditLog[0].detail).toBe('ANA HORVAT: prvo zaposlenje ili prekid dulji od 8 dana — Ne');
    expect(twice.companies[0].data.employees[0].employmentHistoryConfirmed).toBe(true);
  });

  it('does not confirm answers that contradict a start after 9 January', () => {
    let doc = register({ employmentStart: '2025-01-20' });
    doc = confirmEmploymentHistory.apply(doc, { employeeId: 'emp-1', field: 'workedForAnotherEmployerInStartYear', value: false }, context);
    doc = confirmEmploymentHistory.apply(doc, { employeeId: 'emp-1', field: 'sixMonthWaitingApplies', value: false }, context);
    expect(doc.employees[0].employmentHistoryConfirmed).toBe(false);
  });

  it('refuses for a departed employee and changes nothing', () => {
    const doc = register({ employmentStart: '2020-01-01', employmentEnd: '2025-04-30' });
    const input = { employeeId: 'emp-1', field: 'sixMonthWaitingApplies' as const, value: true };
    expect(confirmEmploymentHistory.check(doc, input, context)).toEqual({ kind: 'refuse', message: EMPLOYMENT_HISTORY_LOCKED });
    expect(confirmEmploymentHistory.apply(doc, input, context)).toBe(doc);
    expect(confirmEmploymentHistory.check(doc, { ...input, employeeId: 'nobody' }, context)).toEqual({ kind: 'noop' });
  });
});
