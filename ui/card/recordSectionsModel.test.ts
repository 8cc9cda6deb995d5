// The six record sections of the card: headings, row texts, faded and archived states.
import { describe, expect, it } from 'vitest';
import { company, employee } from '../domain/testing/fixtures';
import type { Employee } from '../domain';
import { detailText, recordSections } from './recordSectionsModel';

const today = '2025-05-10';
const full: Employee = employee({
  leaves: [
    { id: 'l1', start: '2025-04-28', end: '2025-05-02', note: 'Proljeće', status: 'planirano' },
    { id: 'l2', start: '2025-05-08', end: '2025-05-12', note: 'Godišnji odmor', status: 'planirano' },
    { id: 'l3', start: '2025-08-04', end: '2025-08-08', note: 'Ljeto', status: 'otkazano' },
  ],
  sickLeaves: [{ id: 's1', start: '2025-02-10', end: '2025-02-14', note: 'Gripa' }],
  familyLeaves: [
    { id: 'f1', start: '2025-06-01', end: '2025-06-10', type: 'ocinski', note: '' },
    { id: 'f2', start: '2025-07-01', end: '2025-07-10', type: 'roditeljski', note: 'drugi dio' },
  ],
  approvedLeaves: [
    { id: 'a1', start: '2025-03-03', end: '2025-03-03', kind: 'paid', reason: 'selidba', documentNumber: '12/25', note: 'hitno' },
    { id: 'a2', start: '2025-03-10', end: '2025-03-11', kind: 'unpaid', reason: 'osobni razlozi', note: '' },
  ],
  specialAbsences: [{ id: 'x1', start: '2025-01-20', end: '2025-01-20', kind: 'military', documentNumber: 'VO-3', note: '' }],
  unexcusedAbsences: [
    { id: 'u1', start: '2025-01-13', end: '2025-01-13', hours: 3, status: 'zakljuceno', note: 'kasnio' },
    { id: 'u2', start: '2025-01-14', end: '2025-01-14', status: 'evidentirano', note: 'nije došao' },
  ],
});
// 1 May is a public holiday: the first leave has four working days.
const alfa = company({ holidays: [{ date: '2025-05-01', name: 'Praznik rada' }] });

describe('record sections', () => {
  const sections = recordSections(full, alfa, today, 'hr');

  it('lists the six kinds in order with kicker and counted heading', () => {
    expect(sections.map((s) => [s.kicker, s.heading])).toEqual([
      ['Razdoblja', 'Godišnji odmori (3)'],
      ['Zasebna evidencija', 'Bolovanja (1)'],
      ['Samostalna odsutnost', 'Rodiljni i obiteljski dopusti (2)'],
      ['Odobrene odsutnosti', 'Plaćeni i neplaćeni dopusti (2)'],
      ['Posebne odsutnosti', 'Ostali izostanci (1)'],
      ['Zasebna evidencija', 'Neopravdani izostanci (2)'],
    ]);
  });

  it.each([
    ['leave', 0, '28. 04. 2025. – 02. 05. 2025.', '4 radnih dana · Proljeće', 'Obriši razdoblje'],
    ['sick', 0, '10. 02. 2025. – 14. 02. 2025.', 'Bolovanje · Gripa', 'Obriši bolovanje'],
    ['family', 0, '01. 06. 2025. – 10. 06. 2025.', 'Očinski dopust', 'Obriši rodiljni ili obiteljski dopust'],
    ['family', 1, '01. 07. 2025. – 10. 07. 2025.', 'Roditeljski dopust · drugi dio', 'Obriši rodiljni ili obiteljski dopust'],
    ['approved', 0, '03. 03. 2025. – 03. 03. 2025.', 'Plaćeni dopust · selidba · odluka 12/25 · hitno', 'Obriši plaćeni dopust'],
    ['approved', 1, '10. 03. 2025. – 11. 03. 2025.', 'Neplaćeni dopust · osobni razlozi', 'Obriši neplaćeni dopust'],
    ['special', 0, '20. 01. 2025. – 20. 01. 2025.', 'Vojna obveza · dokument VO-3', 'Obriši posebni izostanak'],
    ['unexcused', 0, '13. 01. 2025. – 13. 01. 2025.', '3 sati · Zaključeno · kasnio', 'Obriši neopravdani izostanak'],
    ['unexcused', 1, '14. 01. 2025. – 14. 01. 2025.', 'Evidentirano · nije došao', 'Obriši neopravdani izostanak'],
  ])('a %s row (%i) reads %s / %s', (kind, index, period, detail, deleteTitle) => {
    const row = sections.find((s) => s.kind === kind)!.rows[index];
    expect([row.period, detailText(row.detail), row.deleteTitle]).toEqual([period, detail, deleteTitle]);
  });

  it('keeps the office’s own words apart from the labels', () => {
    expect(sections[3].rows[0].detail).toEqual([
      { text: 'Plaćeni dopust · ' },
      { text: 'selidba', data: true },
      { text: ' · odluka ' },
      { text: '12/25', data: true },
      { text: ' · ' },
      { text: 'hitno', data: true },
    ]);
  });

  it('badges each annual leave with its state at today', () => {
    expect(sections[0].rows.map((r) => r.badge?.text)).toEqual(['Iskorišteno', 'Trenutačno na godišnjem', 'Otkazano']);
  });

  it('offers the add buttons of each kind, the approved leave with its two kinds', () => {
    expect(sections.map((s) => s.adds.map((a) => a.label))).toEqual([
      ['+ Dodaj'], ['+ Dodaj'], ['+ Dodaj'], ['+ Plaćeni', '+ Neplaćeni'], ['+ Dodaj'], ['+ Dodaj'],
    ]);
    expect(sections[3].adds.map((a) => a.request)).toEqual([
      { kind: 'approved', employeeId: 'emp-1', approvedKind: 'paid' },
      { kind: 'approved', employeeId: 'emp-1', approvedKind: 'unpaid' },
    ]);
    expect(sections[1].rows[0].edit).toEqual({ kind: 'sick', employeeId: 'emp-1', recordId: 's1' });
  });

  it.each([
    ['leave off', { leave: false, sick: true, timesheets: true }, [true, false, false, false, false, false]],
    ['sick off', { leave: true, sick: false, timesheets: true }, [false, true, false, false, false, false]],
    ['all on', { leave: true, sick: true, timesheets: true }, [false, false, false, false, false, false]],
  ])('fades the sections of a module switched off: %s', (_case, enabledModules, faded) => {
    expect(recordSections(full, { ...alfa, enabledModules }, today, 'hr').map((s) => s.faded)).toEqual(faded);
  });

  it('hides the add buttons of an archived employee but keeps the rows', () => {
    const archived = recordSections({ ...full, offboardingCompletedAt: '2025-04-01T08:00:00.000Z' }, alfa, today, 'hr');
    expect(archived.every((s) => s.adds.length === 0)).toBe(true);
    expect(archived[0].rows).toHaveLength(3);
  });

  it('shows empty texts, and survives damaged lists', () => {
    const broken = { ...employee(), leaves: undefined, sickLeaves: 'x', familyLeaves: [null, { id: 'f', type: 'rodiljni' }] } as unknown as Employee;
    const shown = recordSections(broken, alfa, today, 'hr');
    expect(shown.map((s) => s.rows.length)).toEqual([0, 0, 1, 0, 0, 0]);
    expect(shown[0].emptyText).toBe('Radnik nema evidentiranih razdoblja.');
    expect(shown[2].rows[0].period).toBe('— – —');
    expect(detailText(shown[2].rows[0].detail)).toBe('Rodiljni dopust');
  });
});
