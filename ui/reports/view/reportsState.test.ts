// The reports view's defaults and the resets that follow the selected employee and leave.
import { describe, expect, it } from 'vitest';
import { employee } from '../../domain/testing/fixtures';
import { ana, reportCompany, TODAY, zeljko } from '../testing/reportFixture';
import { employeeOptions, initialReportsState, unpaidLeaveOptions, withEmployee, withParameters, withSearch, withUnpaidLeave } from './reportsState';

const second = { ...ana, id: 'ana-2', code: 'A2', name: 'ANA ZORIĆ', approvedLeaves: [
  { id: 'u1', kind: 'unpaid' as const, start: '2025-02-03', end: '2025-02-03', reason: 'Put', note: 'Bilješka' },
  { id: 'u2', kind: 'unpaid' as const, start: '2025-02-10', end: '2025-02-10', reason: '', note: 'Samo bilješka' },
] };
const company = reportCompany([zeljko, ana, second]);

describe('the reports view state', () => {
  it('starts on the record card of the first employee by name, with the year and today', () => {
    const state = initialReportsState(company, TODAY);
    expect(state.report).toBe('employee');
    expect(state.parameters).toMatchObject({
      employeeId: 'ana',
      leaveId: 'l-march',
      unpaidLeaveId: 'a-unpaid',
      requestReason: '',
      requestDate: TODAY,
      month: '2025-06',
      from: '2025-01-01',
      to: '2025-12-31',
      employeeFilter: '',
      kindFilter: '',
    });
  });

  it('resets the leave, the unpaid leave and the reason with the employee, but not the month', () => {
    const state = withParameters(initialReportsState(company, TODAY), { month: '2025-02', requestReason: 'edited' });
    const next = withEmployee(state, company, 'ana-2');
    expect(next.parameters).toMatchObject({ employeeId: 'ana-2', leaveId: 'l-march', unpaidLeaveId: 'u1', requestReason: 'Put', month: '2025-02' });
    expect(withUnpaidLeave(next, company, 'u2').parameters.requestReason).toBe('Samo bilješka');
  });

  it('selects the first match of the search and keeps the selection when nothing matches', () => {
    const state = initialReportsState(company, TODAY);
    const found = withSearch(state, company, 'žel');
    expect(found.parameters.employeeId).toBe('zeljko');
    const none = withSearch(found, company, 'xyz');
    expect(none.parameters.employeeId).toBe('zeljko');
    expect(none.search).toBe('xyz');
    expect(employeeOptions(company, 'xyz')).toEqual([]);
    expect(employeeOptions(company, 'a')).toEqual([
      { value: 'ana', label: 'A1 · ANA HORVAT' },
      { value: 'ana-2', label: 'A2 · ANA ZORIĆ' },
    ]);
  });

  it('shows unpaid leaves with their reason or "Bez razloga"', () => {
    expect(unpaidLeaveOptions(company, 'ana-2', 'hr').map((o) => o.label)).toEqual(['03. 02. 2025. – 03. 02. 2025. · Put', '10. 02. 2025. – 10. 02. 2025. · Bez razloga']);
  });

  it('has nobody to select in an empty register', () => {
    const empty = initialReportsState(reportCompany([]), TODAY);
    expect(empty.parameters.employeeId).toBeNull();
    expect(withEmployee(empty, reportCompany([employee()]), 'missing')).toBe(empty);
  });
});
