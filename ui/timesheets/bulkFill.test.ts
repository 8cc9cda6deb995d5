// Which days a bulk fill writes: only free days, never over absences, entered days or outside the employment.
import { describe, expect, it } from 'vitest';
import { company, documentOf, employee, entry } from '../domain/testing/fixtures';
import { emptyWorkTimeEntry } from '../domain';
import { applyBulkFill, bulkDays, bulkDoneMessage, bulkProblem, departuresInRange, planBulkFill, type BulkInput } from './bulkFill';

const NOW = new Date(Date.UTC(2025, 5, 16, 8, 0, 0));
const leave = (start: string, end: string) => ({ id: `leave-${start}`, start, end, days: 1, status: 'odobreno', createdAt: '' });
const eight = { ...emptyWorkTimeEntry('', ''), regularHours: 8 };

function input(overrides: Partial<BulkInput> = {}): BulkInput {
  return { employeeIds: ['emp-1'], from: '2025-06-09', to: '2025-06-13', includeRestDays: false, entry: eight, ...overrides };
}

const withLeaveAndEntry = employee({ leaves: [leave('2025-06-11', '2025-06-11')] as never, workTimeEntries: [entry('2025-06-12', { regularHours: 4 })] });
const doc = (...people: ReturnType<typeof employee>[]) =>
  documentOf({ id: 'c1', data: company({ employees: people, holidays: [{ date: '2025-06-25', name: 'Dan državnosti' }] }) });

describe('candidate and free days', () => {
  it.each([
    ['a plain working week', employee(), input(), ['09', '10', '11', '12', '13'], 0, 0, 0],
    ['a week with one leave day and one entered day', withLeaveAndEntry, input(), ['09', '10', '13'], 1, 1, 0],
    ['weekends included', employee(), input({ to: '2025-06-15', includeRestDays: true }), ['09', '10', '11', '12', '13', '14', '15'], 0, 0, 0],
    ['weekends left out', employee(), input({ to: '2025-06-15' }), ['09', '10', '11', '12', '13'], 0, 0, 0],
    ['a holiday left out', employee(), input({ from: '2025-06-23', to: '2025-06-27' }), ['23', '24', '26', '27'], 0, 0, 0],
    ['a holiday included, as an absence day', employee(), input({ from: '2025-06-23', to: '2025-06-27', includeRestDays: true }), ['23', '24', '26', '27'], 1, 0, 0],
    ['a departure on the 11th', employee({ employmentEnd: '2025-06-11' }), input(), ['09', '10', '11'], 0, 0, 2],
    ['a start on the 12th', employee({ employmentStart: '2025-06-12' }), input(), ['12', '13'], 0, 0, 3],
  ])('%s', (_case, person, given, free, absence, entered, outside) => {
    const days = bulkDays(doc(person), given);
    expect(days.free.map((d) => d.date.slice(8))).toEqual(free);
    expect([days.absenceDays, days.enteredDays, days.outsideEmployment]).toEqual([absence, entered, outside]);
  });
});

describe('the dialog checks', () => {
  it.each([
    [input({ employeeIds: [] }), 'Odaberite najmanje jednog radnika.'],
    [input({ from: '' }), 'Odaberite ispravan raspon unutar prikazanog mjeseca.'],
    [input({ from: '2025-06-14', to: '2025-06-13' }), 'Odaberite ispravan raspon unutar prikazanog mjeseca.'],
    [input({ to: '2025-07-01' }), 'Odaberite ispravan raspon unutar prikazanog mjeseca.'],
    [input({ entry: { ...eight, regularHours: 25 } }), 'Svaka kategorija sati mora biti između 0 i 24.'],
    [input({ entry: { ...eight, regularHours: 0 } }), 'Prazan dnevni unos nije moguće spremiti. Upišite sate ili evidentirajte odsutnost.'],
    [input(), null],
  ])('refuses %# with its text', (given, message) => {
    expect(bulkProblem(given, '2025-06')).toBe(message);
  });

  it('counts the selected employees who leave before the range ends', () => {
    const d = doc(employee({ id: 'a', employmentEnd: '2025-06-10' }), employee({ id: 'b' }), employee({ id: 'c', employmentEnd: '2025-06-13' }));
    expect(departuresInRange(d, ['a', 'b', 'c'], '2025-06-13')).toBe(1);
  });
});

describe('planning and applying', () => {
  it('asks first when absence or entered days are skipped, and reports them after', () => {
    const d = doc(withLeaveAndEntry);
    const plan = planBulkFill(d, input(), '2025-06');
    expect(plan.kind).toBe('fill');
    if (plan.kind !== 'fill') return;
    expect(plan.confirmations).toEqual([
      {
        message:
          '1 odabranih dana ima evidentiranu odsutnost, a 1 dana već ima unesene sate. Postojeći podatci neće se mijenjati.\n\nPopuniti zadane sate samo na 3 slobodnih radnih dana?',
        okLabel: 'Popuni slobodne dane',
        cancelLabel: 'Odustani',
      },
    ]);
    const { document: next, days } = applyBulkFill(d, input(), '2025-06', NOW);
    const stored = next.employees[0].workTimeEntries;
    expect(stored.map((e) => [e.date, e.regularHours])).toEqual([
      ['2025-06-09', 8],
      ['2025-06-10', 8],
      ['2025-06-12', 4],
      ['2025-06-13', 8],
    ]);
    expect(stored[0].id).toBe(`work-emp-1-2025-06-09-${NOW.getTime()}`);
    expect(next.auditLog[0]).toMatchObject({ action: 'Grupno unesena evidencija radnog vremena', detail: '1 radnika · 09. 06. 2025. – 13. 06. 2025.' });
    expect(bulkDoneMessage(days)).toBe('Grupni unos je završen. Upisano je 3 zapisa. Preskočeno: 1 zbog odsutnosti, 1 zbog postojećih sati.');
  });

  it('names the days outside the employment in the report', () => {
    const days = bulkDays(doc(employee({ employmentEnd: '2025-06-11' })), input());
    expect(bulkDoneMessage(days)).toBe('Grupni unos je završen. Upisano je 3 zapisa. Preskočeno: 0 zbog odsutnosti, 0 zbog postojećih sati i 2 izvan trajanja zaposlenja.');
  });

  it('stops with its text when no day is free, and does nothing in a closed month', () => {
    const full = employee({ leaves: [leave('2025-06-09', '2025-06-13')] as never });
    expect(planBulkFill(doc(full), input(), '2025-06')).toMatchObject({ kind: 'nothing', message: 'Nema slobodnih radnih dana za grupni unos. Postojeći sati i odsutnosti nisu promijenjeni.' });
    const closed = { ...doc(employee()), closedWorkTimeMonths: [{ month: '2025-06', closedAt: '' }] };
    expect(planBulkFill(closed, input(), '2025-06')).toEqual({ kind: 'closed' });
    expect(applyBulkFill(closed, input(), '2025-06', NOW).document).toBe(closed);
  });

  it('fills a month for 500 employees with mixed absences and entries on exactly the free days', () => {
    const people = Array.from({ length: 500 }, (_, i) =>
      employee({
        id: `e${i}`,
        name: `RADNIK ${String(i).padStart(3, '0')}`,
        leaves: i % 3 === 0 ? ([leave('2025-06-10', '2025-06-11')] as never) : [],
        workTimeEntries: i % 5 === 0 ? [entry('2025-06-02', { regularHours: 6 })] : [],
      }),
    );
    const d = doc(...people);
    const all = input({ employeeIds: people.map((p) => p.id), from: '2025-06-01', to: '2025-06-30' });
    const { document: next, days } = applyBulkFill(d, all, '2025-06', NOW);
    // 20 working days in June 2025 besides the holiday on the 25th.
    const leaveDays = 167 * 2;
    expect(days.absenceDays).toBe(leaveDays);
    expect(days.enteredDays).toBe(100);
    expect(days.free.length).toBe(500 * 20 - leaveDays - 100);
    const added = next.employees.reduce((n, e) => n + e.workTimeEntries.filter((w) => w.regularHours === 8).length, 0);
    expect(added).toBe(days.free.length);
    for (const e of next.employees) {
      for (const w of e.workTimeEntries) expect(e.leaves.some((l) => l.start <= w.date && w.date <= l.end)).toBe(false);
    }
  });
});
