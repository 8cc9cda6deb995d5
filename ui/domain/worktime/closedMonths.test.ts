import { describe, expect, it } from 'vitest';
import { company, context, dataOf, documentOf, employee, entry } from '../testing/fixtures';
import {
  closeMonth,
  closedMonthMessage,
  closedMonthsOfPeriod,
  closedMonthsOfPeriods,
  monthsOfPeriod,
  reopenMonth,
} from './closedMonths';

describe('months of a period', () => {
  it.each<[string, string, string[]]>([
    ['2025-01-15', '2025-01-20', ['2025-01']],
    ['2024-11-30', '2025-02-01', ['2024-11', '2024-12', '2025-01', '2025-02']],
    ['2025-03-01', '2025-02-28', []],
    ['2025-3-1', '2025-04-01', []],
  ])('%s to %s', (start, end, months) => {
    expect(monthsOfPeriod(start, end)).toEqual(months);
  });

  it('keeps the closed ones in calendar order and names them in the message', () => {
    const closed = company({
      closedWorkTimeMonths: [
        { month: '2025-03', closedAt: 'x' },
        { month: '2025-01', closedAt: 'x' },
      ],
    });
    const months = closedMonthsOfPeriod(closed, '2025-01-20', '2025-03-02');
    expect(months).toEqual(['2025-01', '2025-03']);
    expect(closedMonthMessage(months)).toBe(
      'Razdoblje zahvaća zaključanu evidenciju za 2025-01, 2025-03. Prvo ponovno otvorite taj mjesec u Evidencijama.',
    );
  });

  it('merges the closed months of several periods once each, in calendar order', () => {
    const closed = company({
      closedWorkTimeMonths: [
        { month: '2025-03', closedAt: 'x' },
        { month: '2025-01', closedAt: 'x' },
        { month: '2025-05', closedAt: 'x' },
      ],
    });
    const periods = [
      { start: '2025-03-10', end: '2025-03-12' },
      undefined,
      { start: '2025-01-30', end: '2025-03-01' },
      { start: '2025-06-01', end: '2025-06-30' },
    ];
    expect(closedMonthsOfPeriods(closed, periods)).toEqual(['2025-01', '2025-03']);
    expect(closedMonthsOfPeriods(closed, [])).toEqual([]);
  });
});

describe('closing and reopening a month', () => {
  // June 2025 has 21 working days; the 10th is a Tuesday, 7 working days up to it.
  const staff = [
    employee({ id: 'e1', workTimeEntries: [entry('2025-06-02', { regularHours: 8 })] }),
    employee({ id: 'e2', leaves: [{ id: 'l', start: '2025-06-03', end: '2025-06-04', note: '', status: 'planirano' }] }),
    employee({ id: 'e3', employmentEnd: '2025-05-31' }),
  ];
  const doc = documentOf({ id: 'a', data: company({ employees: staff }) });

  it.each<[string, string, string | null]>([
    ['on the 10th counts the unprocessed working days up to the 10th', '2025-06-10', '11 radnih dana još koristi automatski prijedlog. Zaključiti razdoblje za obračun plaće?'],
    ['a past month counts all its unprocessed working days', '2025-08-01', '39 radnih dana još koristi automatski prijedlog. Zaključiti razdoblje za obračun plaće?'],
  ])('%s', (_name, today, question) => {
    const check = closeMonth.check(doc, { month: '2025-06' }, { ...context, today });
    expect(check).toEqual({ kind: 'proceed', confirmations: question ? [{ message: question }] : [] });
  });

  it('asks nothing when every working day is processed', () => {
    const done = documentOf({ id: 'a', data: company({ employees: [employee({ employmentStart: '2025-07-01' })] }) });
    expect(closeMonth.check(done, { month: '2025-06' }, context)).toEqual({ kind: 'proceed', confirmations: [] });
  });

  it('records the closing once per month and the reopening, with audit entries', () => {
    const closed = closeMonth.apply(closeMonth.apply(doc, { month: '2025-06' }, context), { month: '2025-06' }, context);
    expect(closed.closedWorkTimeMonths).toEqual([{ month: '2025-06', closedAt: '2025-06-15T10:00:00.000Z' }]);
    expect(dataOf(closed, 'a').closedWorkTimeMonths).toEqual(closed.closedWorkTimeMonths);
    expect(closed.auditLog[0]).toMatchObject({ action: 'Zaključena evidencija za plaću', detail: '2025-06', actor: 'Ured' });

    expect(reopenMonth.check(closed, { month: '2025-06' }, context)).toEqual({
      kind: 'proceed',
      confirmations: [{ message: 'Ponovno otvoriti obračunsko razdoblje za izmjene?' }],
    });
    const reopened = reopenMonth.apply(closed, { month: '2025-06' }, context);
    expect(reopened.closedWorkTimeMonths).toEqual([]);
    expect(reopened.auditLog[0]).toMatchObject({ action: 'Otvorena evidencija radnog vremena', detail: '2025-06' });
    expect(reopenMonth.check(reopened, { month: '2025-06' }, context)).toEqual({ kind: 'noop' });
  });
});
