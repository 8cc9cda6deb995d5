import { describe, expect, it } from 'vitest';
import { saveAbsence } from '../absences/save';
import { confirmDelete, replaceAbsenceWithWork } from '../absences/delete';
import { publicHolidays } from '../calendar/holidays';
import { company, documentOf, employee, entry, link } from '../testing/fixtures';
import type { AppState, LeaveRecord } from '../types';
import { closedYearMessage, closedYearOfLeaves } from './closedYear';
import { openNextYear } from './yearOpening';

const leave = (id: string, start: string, end: string, status: LeaveRecord['status'] = 'planirano'): LeaveRecord => ({
  id,
  start,
  end,
  note: 'Godišnji odmor',
  status,
});

describe('the closed year a leave touches', () => {
  it.each<[string, Array<LeaveRecord | undefined>, number | null]>([
    ['a leave in the open year', [leave('a', '2026-01-02', '2026-01-05')], null],
    ['a leave before the open year', [leave('a', '2025-12-20', '2025-12-23')], 2025],
    ['a leave across the new year', [leave('a', '2025-12-29', '2026-01-05')], 2025],
    ['a cancelled leave before the open year', [leave('a', '2025-12-20', '2025-12-23', 'otkazano')], null],
    ['an edit that moves a leave out of the closed year', [leave('a', '2026-02-02', '2026-02-03'), leave('a', '2025-12-22', '2025-12-22')], 2025],
    ['leaves of two closed years', [leave('a', '2025-12-22', '2025-12-22'), leave('b', '2024-07-01', '2024-07-01')], 2024],
    ['no leave at all', [undefined], null],
  ])('%s', (_name, leaves, year) => {
    expect(closedYearOfLeaves({ year: 2026 }, leaves)).toBe(year);
  });
});

// The office opened 2026 on 2 December 2025, with a leave of 15–17 December already entered.
function opened(): AppState {
  const alfa = company({
    year: 2025,
    holidays: publicHolidays(2025),
    enabledModules: { leave: true, sick: true, timesheets: false },
    employees: [employee({ id: 'ana', leaves: [leave('dec', '2025-12-15', '2025-12-17')] })],
  });
  const before = documentOf({ id: 'alfa', data: alfa });
  const context = { today: '2025-12-02', now: new Date('2025-12-02T09:00:00.000Z') };
  expect(openNextYear.check(before, {}, context).kind).toBe('proceed');
  return openNextYear.apply(before, {}, context);
}

const context = { today: '2025-12-02', now: new Date('2025-12-02T10:00:00.000Z') };
const refused = {
  kind: 'refuse',
  message:
    'Razdoblje zahvaća zaključanu poslovnu godinu 2025. Godišnji odmor te godine više se ne uračunava ni u pravo ni u prijenos. Ništa nije spremljeno. ' +
    'Zaključana godina ponovno se otvara samo vraćanjem sigurnosne kopije napravljene prije otvaranja nove godine (Postavke → Sigurno spremanje podataka).',
};

describe('annual leave of a year closed by the year opening', () => {
  it('refuses a new leave dated before the open year, and says the year is closed and how to reopen it', () => {
    const input = { kind: 'leave' as const, employeeId: 'ana', record: leave('new', '2025-12-20', '2025-12-23'), editing: false };
    expect(saveAbsence.check(opened(), input, context)).toEqual(refused);
    expect(closedYearMessage(2025)).toBe(refused.message);
  });

  it('still takes a leave of the open year and sick leave of the closed one', () => {
    const document = opened();
    expect(saveAbsence.check(document, { kind: 'leave', employeeId: 'ana', record: leave('new', '2026-01-07', '2026-01-09'), editing: false }, context).kind).toBe('proceed');
    const sick = { id: 'sick', start: '2025-12-20', end: '2025-12-23', note: '' };
    expect(saveAbsence.check(document, { kind: 'sick', employeeId: 'ana', record: sick, editing: false }, context).kind).toBe('proceed');
  });

  it('refuses to cancel, move or delete a leave the closed year counted', () => {
    const document = opened();
    const edit = (record: LeaveRecord) => saveAbsence.check(document, { kind: 'leave', employeeId: 'ana', record, editing: true }, context);
    expect(edit(leave('dec', '2025-12-15', '2025-12-17', 'otkazano'))).toEqual(refused);
    expect(edit(leave('dec', '2026-01-12', '2026-01-14'))).toEqual(refused);
    expect(confirmDelete.check(document, { kind: 'leave', employeeId: 'ana', recordId: 'dec' }, context)).toEqual(refused);
    const work = entry('2025-12-16', { regularHours: 8 });
    const absence = { kind: 'leave' as const, record: leave('dec', '2025-12-15', '2025-12-17') };
    expect(replaceAbsenceWithWork.check(document, { employeeId: 'ana', absence, entry: work }, context)).toEqual(refused);
  });

  it('stops a leave that would reach a linked company whose year is already closed', () => {
    const alfa = company({ company: 'Alfa', year: 2025, employees: [employee({ id: 'a-ana' })], linkedCompanies: [link('beta')] });
    const beta = company({ company: 'Beta', year: 2026, employees: [employee({ id: 'b-ana' })] });
    const document = documentOf({ id: 'alfa', data: alfa }, { id: 'beta', data: beta });
    const input = { kind: 'leave' as const, employeeId: 'a-ana', record: leave('new', '2025-12-22', '2025-12-23'), editing: false };
    expect(saveAbsence.check(document, input, context)).toEqual({ kind: 'refuse', message: `Beta: ${refused.message} Sinkronizacija je zaustavljena.` });
  });
});
