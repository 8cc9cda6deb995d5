import { describe, expect, it } from 'vitest';
import { company, employee, entry } from '../domain/testing/fixtures';
import { addDayProblem, addedAudit, removeDayProblem, withDayAdded, withDayRemoved } from './nonWorkingDaysModel';

const closedMessage = 'Razdoblje zahvaća zaključanu evidenciju za 2025-03. Prvo ponovno otvorite taj mjesec u Evidencijama.';

describe('non-working days', () => {
  const base = company({
    holidays: [{ date: '2025-05-01', name: 'Praznik rada' }],
    closedWorkTimeMonths: [{ month: '2025-03', closedAt: '2025-04-02T08:00:00.000Z' }],
    employees: [employee({ workTimeEntries: [entry('2025-06-02', { regularHours: 8 }), entry('2025-06-03', { annualLeaveHours: 0 })] })],
  });

  it.each([
    ['', 'Dan firme', 'Upišite datum i naziv neradnog dana.'],
    ['2025-06-02', '  ', 'Upišite datum i naziv neradnog dana.'],
    ['2025-05-01', 'Drugi naziv', 'Za taj datum već postoji neradni dan.'],
    ['2025-03-10', 'Dan firme', closedMessage],
    ['2025-06-03', 'Dan firme', undefined],
  ])('adding %s "%s" gives %s', (date, name, problem) => {
    expect(addDayProblem(base, date, name)).toBe(problem);
  });

  it('adds the day in date order, refreshes stored entries and removes it again', () => {
    const added = withDayAdded(base, '2025-06-03', ' Dan firme ');
    expect(added.holidays.map((h) => h.date)).toEqual(['2025-05-01', '2025-06-03']);
    expect(added.holidays[1].name).toBe('Dan firme');
    const entries = added.employees[0].workTimeEntries;
    expect(entries.find((e) => e.date === '2025-06-03')?.holidayNonWorkHours).toBe(8);
    expect(entries.find((e) => e.date === '2025-06-02')?.regularHours).toBe(8);
    const removed = withDayRemoved(added, '2025-06-03');
    expect(removed.holidays.map((h) => h.date)).toEqual(['2025-05-01']);
    expect(removed.employees[0].workTimeEntries.find((e) => e.date === '2025-06-03')?.holidayNonWorkHours ?? 0).toBe(0);
    expect(addedAudit('2025-06-03', ' Dan firme ')).toEqual({ action: 'Dodan neradni dan', detail: '03. 06. 2025. · Dan firme' });
    expect(removeDayProblem(base, '2025-03-19')).toBe(closedMessage);
  });
});
