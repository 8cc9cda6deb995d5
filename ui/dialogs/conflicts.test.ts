// The presence rule over a period as the dialogs ask it, against the rule itself.
import { describe, expect, it } from 'vitest';
import type { Employee } from '../domain';
import { presenceViolations } from '../domain';
import { company, employee } from '../domain/testing/fixtures';
import { periodPresenceViolations } from './conflicts';

// Five employees with absences of every kind around March; one leaves on 10 March.
const staff: Employee[] = [
  employee({ id: 'e1', name: 'A', leaves: [{ id: 'l1', start: '2026-03-02', end: '2026-03-06', status: 'planirano', note: '' }, { id: 'l2', start: '2026-03-09', end: '2026-03-09', status: 'otkazano', note: '' }] }),
  employee({ id: 'e2', name: 'B', sickLeaves: [{ id: 's1', start: '2026-02-20', end: '2026-03-04', note: '' }] }),
  employee({ id: 'e3', name: 'C', unexcusedAbsences: [{ id: 'u1', start: '2026-03-05', end: '2026-03-05', status: 'naknadno-opravdano', note: 'x' }], specialAbsences: [{ id: 'x1', start: '2026-03-06', end: '2026-03-12', kind: 'strike', documentNumber: '', note: '' }] }),
  employee({ id: 'e4', name: 'D', employmentEnd: '2026-03-10', familyLeaves: [{ id: 'f1', start: '2026-01-01', end: '2026-12-31', type: 'rodiljni', note: '' }] }),
  employee({ id: 'e5', name: 'E', approvedLeaves: [{ id: 'a1', start: '2026-03-11', end: '2026-03-13', kind: 'paid', reason: 'x', note: '' }] }),
];

describe('presence rule over the period', () => {
  it.each([
    ['at most one absent', { maxAbsentEmployees: 1, minimumPresentPercent: 0 }],
    ['at least 75 % present', { maxAbsentEmployees: 0, minimumPresentPercent: 75 }],
    ['at least 50 % present, sick category off', { maxAbsentEmployees: 0, minimumPresentPercent: 50, enabledModules: { leave: true, sick: false, timesheets: true } }],
  ])('agrees with the rule itself: %s', (_case, settings) => {
    const data = company({ employees: staff, ...settings });
    for (const [first, last] of [['2026-03-01', '2026-03-15'], ['2026-03-09', '2026-03-09'], ['2026-02-25', '2026-03-03']]) {
      const expected = presenceViolations(data, first, last, { employeeId: 'e5', start: first, end: last });
      expect(periodPresenceViolations(data, 'e5', { start: first, end: last })).toEqual(expected);
    }
  });

  it('finds nothing when the company sets no limit', () => {
    expect(periodPresenceViolations(company({ employees: staff, maxAbsentEmployees: 0, minimumPresentPercent: 0 }), 'e5', { start: '2026-03-01', end: '2026-03-15' })).toEqual([]);
  });
});
