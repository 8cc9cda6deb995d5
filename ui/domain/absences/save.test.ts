import { describe, expect, it } from 'vitest';
import { saveAbsence, saveApprovedLeave, saveFamilyLeave, saveSpecialAbsence } from './save';
import { confirmDelete, replaceAbsenceWithWork } from './delete';
import type { DomainOperation } from '../operations';
import { company, context, dataOf, documentOf, employee, entry, link, personOf } from '../testing/fixtures';
import type { AbsenceRecordBase, AppState, CompanyData, Employee, LeaveRecord, LinkedCompany } from '../types';

// Alfa (active) and Beta hold the same person, ANA HORVAT, under one OIB.
// Alfa links to Beta with leave sync on and sick sync off.
function register(
  options: { alfa?: Partial<Employee>; beta?: Partial<Employee>; betaData?: Partial<CompanyData>; link?: Partial<LinkedCompany> } = {},
): AppState {
  const alfa = company({
    company: 'Alfa',
    employees: [employee({ id: 'a-ana', ...options.alfa }), employee({ id: 'a-ivo', name: 'IVO KOS', oib: '' })],
    linkedCompanies: [link('beta', { syncSick: false, ...options.link })],
  });
  const beta = company({
    company: 'Beta',
    employees: [employee({ id: 'b-ana', weeklyHours: 20, ...options.beta })],
    ...options.betaData,
  });
  return documentOf({ id: 'alfa', data: alfa }, { id: 'beta', data: beta });
}

const leave = (start: string, end: string, extra: Partial<LeaveRecord> = {}): LeaveRecord => ({
  id: 'leave-new',
  start,
  end,
  note: 'Godišnji odmor',
  status: 'planirano',
  ...extra,
});

/** Runs an operation the way the shell does, answering every question with yes. */
function run<I>(operation: DomainOperation<I>, document: AppState, input: I): AppState {
  const check = operation.check(document, input, context);
  if (check.kind !== 'proceed') throw new Error(`not applied: ${JSON.stringify(check)}`);
  return operation.apply(document, input, context);
}

describe('saving annual leave, sick leave and unexcused absences', () => {
  it('writes a leave into both companies with one shared id and a sick leave only into the active one', () => {
    const doc = register();
    const withLeave = run(saveAbsence, doc, { kind: 'leave', employeeId: 'a-ana', record: leave('2025-03-03', '2025-03-05'), editing: false });
    const inAlfa = personOf(withLeave, 'alfa', 'a-ana').leaves;
    const inBeta = personOf(withLeave, 'beta', 'b-ana').leaves;
    expect(inAlfa).toEqual([leave('2025-03-03', '2025-03-05', { sharedId: 'leave-new' })]);
    expect(inBeta).toEqual([leave('2025-03-03', '2025-03-05', { sharedId: 'leave-new' })]);
    expect((withLeave as unknown as Record<string, unknown>).leaves).toBeUndefined();
    expect(withLeave.employees).toEqual(dataOf(withLeave, 'alfa').employees);
    expect(withLeave.auditLog[0]).toMatchObject({
      action: 'Dodan godišnji odmor',
      detail: 'ANA HORVAT: 03. 03. 2025. – 05. 03. 2025.',
      employeeId: 'a-ana',
    });
    expect(dataOf(withLeave, 'beta').auditLog[0]).toMatchObject({
      action: 'Dodan godišnji odmor · sinkronizirano',
      employeeId: 'b-ana',
    });

    const sick = { id: 'sick-1', start: '2025-04-01', end: '2025-04-02', note: 'Bolovanje' };
    const withSick = run(saveAbsence, withLeave, { kind: 'sick', employeeId: 'a-ana', record: sick, editing: false });
    expect(personOf(withSick, 'alfa', 'a-ana').sickLeaves).toEqual([{ ...sick, sharedId: 'sick-1' }]);
    expect(personOf(withSick, 'beta', 'b-ana').sickLeaves).toEqual([]);
    expect(dataOf(withSick, 'beta')).toBe(dataOf(withLeave, 'beta'));
  });

  it.each<[string, Parameters<typeof register>[0]]>([
    ['an employee without OIB', { alfa: { oib: '' } }],
    ['a link switched off', { link: { enabled: false } }],
    ['leave sync missing', { link: { syncLeave: undefined } }],
    ['a partner who left before the period', { beta: { employmentEnd: '2025-02-28' } }],
    ['a partner who starts after the period', { beta: { employmentStart: '2025-04-01' } }],
  ])('keeps the leave in the active company for %s', (_name, options) => {
    const doc = register(options);
    const result = run(saveAbsence, doc, { kind: 'leave', employeeId: 'a-ana', record: leave('2025-03-03', '2025-03-05'), editing: false });
    expect(personOf(result, 'alfa', 'a-ana').leaves).toHaveLength(1);
    expect(personOf(result, 'beta', 'b-ana').leaves).toEqual([]);
    expect(dataOf(result, 'beta').auditLog).toEqual([]);
  });

  it.each<[string, 'sick' | 'unexcused', Partial<LinkedCompany>, boolean]>([
    ['sick leave with sick sync on', 'sick', { syncSick: true }, true],
    ['an unexcused absence with its switch missing', 'unexcused', { syncUnexcused: undefined }, true],
    ['an unexcused absence with its switch off', 'unexcused', { syncUnexcused: false }, false],
  ])('synchronises %s: %s', (_name, kind, linkFields, synced) => {
    const record =
      kind === 'sick'
        ? { id: 'r', start: '2025-03-03', end: '2025-03-04', note: 'Bolovanje' }
        : { id: 'r', start: '2025-03-03', end: '2025-03-03', hours: 2, status: 'evidentirano' as const, note: 'kasni' };
    const result = run(saveAbsence, register({ link: linkFields }), { kind, employeeId: 'a-ana', record, editing: false });
    const list = kind === 'sick' ? personOf(result, 'beta', 'b-ana').sickLeaves : personOf(result, 'beta', 'b-ana').unexcusedAbsences;
    expect(list).toEqual(synced ? [{ ...record, sharedId: 'r' }] : []);
    if (synced) {
      const action = kind === 'sick' ? 'Dodano bolovanje · sinkronizirano' : 'Dodan neopravdani izostanak · sinkronizirano';
      expect(dataOf(result, 'beta').auditLog[0].action).toBe(action);
    }
  });

  it('finds a copy entered by hand through the old period when editing', () => {
    const saved = leave('2025-03-03', '2025-03-05', { id: 'l-a', sharedId: 'l-a' });
    const doc = register({ alfa: { leaves: [saved] }, beta: { leaves: [leave('2025-03-03', '2025-03-05', { id: 'hand', note: 'ručno' })] } });
    const moved = { ...saved, start: '2025-03-10', end: '2025-03-11' };
    const result = run(saveAbsence, doc, { kind: 'leave', employeeId: 'a-ana', record: moved, editing: true });
    expect(personOf(result, 'beta', 'b-ana').leaves).toEqual([{ ...moved, id: 'hand' }]);
  });

  it('ignores a link stored only in the partner company', () => {
    const doc = register({ link: { companyId: 'gama' } });
    const beta = dataOf(doc, 'beta');
    const mirrored = { ...doc, companies: [doc.companies[0], { id: 'beta', data: { ...beta, linkedCompanies: [link('alfa')] } }] };
    const result = run(saveAbsence, mirrored, { kind: 'leave', employeeId: 'a-ana', record: leave('2025-03-03', '2025-03-05'), editing: false });
    expect(personOf(result, 'beta', 'b-ana').leaves).toEqual([]);
  });

  it.each<[string, Parameters<typeof register>[0], string]>([
    [
      'a family leave in the partner company',
      { beta: { familyLeaves: [{ id: 'f', start: '2025-03-05', end: '2025-06-01', type: 'rodiljni', note: '' }] } },
      'Beta: ANA HORVAT već ima drugi dopust u odabranom razdoblju. Ništa nije spremljeno.',
    ],
    [
      'an approved leave in the active company',
      { alfa: { approvedLeaves: [{ id: 'a', start: '2025-03-01', end: '2025-03-03', kind: 'unpaid', reason: 'x', note: '' }] } },
      'Alfa: ANA HORVAT već ima drugi dopust u odabranom razdoblju. Ništa nije spremljeno.',
    ],
    [
      'a closed month of the partner company',
      { betaData: { closedWorkTimeMonths: [{ month: '2025-03', closedAt: 'x' }] } },
      'Beta: Razdoblje zahvaća zaključanu evidenciju za 2025-03. Prvo ponovno otvorite taj mjesec u Evidencijama. Sinkronizacija je zaustavljena.',
    ],
    [
      'a sick leave of the partner',
      { beta: { sickLeaves: [{ id: 's', start: '2025-03-04', end: '2025-03-04', note: '' }] } },
      'Beta: ANA HORVAT već ima drugu odsutnost u odabranom razdoblju. Ništa nije spremljeno; prvo riješite preklapanje u toj firmi.',
    ],
    [
      'another leave of the partner',
      { beta: { leaves: [leave('2025-03-05', '2025-03-07', { id: 'other', sharedId: 'other' })] } },
      'Beta: ANA HORVAT već ima drugu odsutnost u odabranom razdoblju. Ništa nije spremljeno; prvo riješite preklapanje u toj firmi.',
    ],
  ])('refuses because of %s', (_name, options, message) => {
    const doc = register(options);
    const input = { kind: 'leave' as const, employeeId: 'a-ana', record: leave('2025-03-03', '2025-03-05'), editing: false };
    expect(saveAbsence.check(doc, input, context)).toEqual({ kind: 'refuse', message });
  });

  it('refuses a change in a closed month of the active company', () => {
    const doc = register();
    const closed = { ...doc, closedWorkTimeMonths: [{ month: '2025-03', closedAt: 'x' }] };
    const input = { kind: 'unexcused' as const, employeeId: 'a-ana', record: { id: 'u', start: '2025-03-03', end: '2025-03-03', status: 'evidentirano' as const, note: 'x' }, editing: false };
    expect(saveAbsence.check(closed, input, context)).toEqual({
      kind: 'refuse',
      message: 'Razdoblje zahvaća zaključanu evidenciju za 2025-03. Prvo ponovno otvorite taj mjesec u Evidencijama.',
    });
  });

  it.each<[string, { alfa?: boolean; beta?: boolean }, string | null]>([
    [
      'moved out of a month closed in the active company',
      { alfa: true },
      'Razdoblje zahvaća zaključanu evidenciju za 2025-03. Prvo ponovno otvorite taj mjesec u Evidencijama.',
    ],
    [
      'whose copy is moved out of a month closed in the partner company',
      { beta: true },
      'Beta: Razdoblje zahvaća zaključanu evidenciju za 2025-03. Prvo ponovno otvorite taj mjesec u Evidencijama. Sinkronizacija je zaustavljena.',
    ],
    ['moved between open months', {}, null],
  ])('an edited leave %s', (_name, closedIn, message) => {
    const march = [{ month: '2025-03', closedAt: 'x' }];
    const saved = leave('2025-03-03', '2025-03-05', { id: 'l-a', sharedId: 'l-a' });
    const base = register({
      alfa: { leaves: [saved] },
      beta: { leaves: [{ ...saved, id: 'l-b' }] },
      betaData: closedIn.beta ? { closedWorkTimeMonths: march } : {},
    });
    const doc = closedIn.alfa ? { ...base, closedWorkTimeMonths: march } : base;
    const input = { kind: 'leave' as const, employeeId: 'a-ana', record: { ...saved, start: '2025-04-07', end: '2025-04-08' }, editing: true };
    if (message) expect(saveAbsence.check(doc, input, context)).toEqual({ kind: 'refuse', message });
    else expect(personOf(run(saveAbsence, doc, input), 'beta', 'b-ana').leaves).toEqual([{ ...input.record, id: 'l-b' }]);
  });

  it('does nothing for an employee who is not there', () => {
    const doc = register();
    const input = { kind: 'leave' as const, employeeId: 'nobody', record: leave('2025-03-03', '2025-03-05'), editing: false };
    expect(saveAbsence.check(doc, input, context)).toEqual({ kind: 'noop' });
    expect(saveAbsence.apply(doc, input, context)).toBe(doc);
  });

  it('cancels the partner copy even when the partner has a sick leave in the period', () => {
    const saved = leave('2025-03-03', '2025-03-05', { id: 'l-a', sharedId: 'l-a' });
    const doc = register({
      alfa: { leaves: [saved] },
      beta: { leaves: [{ ...saved, id: 'l-b' }], sickLeaves: [{ id: 's', start: '2025-03-04', end: '2025-03-04', note: '' }] },
    });
    const cancelled = { ...saved, status: 'otkazano' as const };
    const result = run(saveAbsence, doc, { kind: 'leave', employeeId: 'a-ana', record: cancelled, editing: true });
    expect(personOf(result, 'alfa', 'a-ana').leaves).toEqual([cancelled]);
    expect(personOf(result, 'beta', 'b-ana').leaves).toEqual([{ ...cancelled, id: 'l-b' }]);
    expect(result.auditLog[0].action).toBe('Promijenjen godišnji odmor');
  });

  it('moves an edited leave in both companies, finding the copy by its shared id', () => {
    const saved = leave('2025-03-03', '2025-03-05', { id: 'l-a', sharedId: 'l-a' });
    const doc = register({ alfa: { leaves: [saved] }, beta: { leaves: [{ ...saved, id: 'l-b' }] } });
    const moved = { ...saved, start: '2025-03-10', end: '2025-03-12' };
    const result = run(saveAbsence, doc, { kind: 'leave', employeeId: 'a-ana', record: moved, editing: true });
    expect(personOf(result, 'beta', 'b-ana').leaves).toEqual([{ ...moved, id: 'l-b' }]);
  });

  it('replaces a cancelled leave with exactly the same dates, keeping its id', () => {
    const old = leave('2025-03-03', '2025-03-05', { id: 'l-old', status: 'otkazano' });
    const doc = register({ alfa: { leaves: [old, leave('2025-01-10', '2025-01-10', { id: 'l-jan' })] } });
    const result = run(saveAbsence, doc, { kind: 'leave', employeeId: 'a-ana', record: leave('2025-03-03', '2025-03-05'), editing: false });
    expect(personOf(result, 'alfa', 'a-ana').leaves.map((l) => [l.id, l.status])).toEqual([
      ['l-jan', 'planirano'],
      ['l-old', 'planirano'],
    ]);
  });

  it('edits the leave itself when it moves onto the dates of a cancelled leave listed before it', () => {
    const cancelled = leave('2025-08-01', '2025-08-05', { id: 'l-y', sharedId: 'l-y', status: 'otkazano' });
    const active = leave('2025-08-11', '2025-08-14', { id: 'l-x', sharedId: 'l-x' });
    const doc = register({
      alfa: { leaves: [cancelled, active] },
      beta: { leaves: [{ ...cancelled, id: 'b-y' }, { ...active, id: 'b-x' }] },
    });
    const moved = { ...active, start: '2025-08-01', end: '2025-08-05' };
    const result = run(saveAbsence, doc, { kind: 'leave', employeeId: 'a-ana', record: moved, editing: true });
    expect(personOf(result, 'alfa', 'a-ana').leaves).toEqual([cancelled, moved]);
    expect(personOf(result, 'beta', 'b-ana').leaves).toEqual([{ ...cancelled, id: 'b-y' }, { ...moved, id: 'b-x' }]);
  });

  it('asks before replacing work hours and then keeps only the absence hours', () => {
    const doc = register({
      alfa: { workTimeEntries: [entry('2025-03-03', { regularHours: 8, startTime: '08:00', endTime: '16:00' }), entry('2025-03-04', { regularHours: 8 })] },
      beta: { workTimeEntries: [entry('2025-03-05', { regularHours: 4, note: 'teren' })] },
    });
    const input = { kind: 'leave' as const, employeeId: 'a-ana', record: leave('2025-03-03', '2025-03-05'), editing: false };
    expect(saveAbsence.check(doc, input, context)).toEqual({
      kind: 'proceed',
      confirmations: [
        {
          message:
            'U odabranom razdoblju već postoje radni sati:\n\n• Alfa: ANA HORVAT — 2 dana\n• Beta: ANA HORVAT — 1 dan\n\n' +
            'Spremanjem odsutnosti radni sati uklonit će se samo za navedene dane i zamijeniti odsutnošću. Ostali dani neće se mijenjati.',
          okLabel: 'Zamijeni sate odsutnošću',
          cancelLabel: 'Odustani',
        },
      ],
    });
    const result = saveAbsence.apply(doc, input, context);
    expect(personOf(result, 'alfa', 'a-ana').workTimeEntries).toEqual([
      expect.objectContaining({ date: '2025-03-03', regularHours: 0, annualLeaveHours: 8, startTime: '', endTime: '' }),
      expect.objectContaining({ date: '2025-03-04', regularHours: 0, annualLeaveHours: 8 }),
    ]);
    expect(personOf(result, 'beta', 'b-ana').workTimeEntries).toEqual([
      expect.objectContaining({ date: '2025-03-05', regularHours: 0, annualLeaveHours: 4, note: 'Godišnji odmor' }),
    ]);
    expect(result.auditLog[0].detail).toBe('ANA HORVAT: 03. 03. 2025. – 05. 03. 2025. · zamijenjeni radni sati: 2 dana');
    expect(dataOf(result, 'beta').auditLog[0].detail).toBe('ANA HORVAT: 03. 03. 2025. – 05. 03. 2025. · zamijenjeni radni sati: 1 dana');
  });

  it('does not ask about work hours for a cancelled leave', () => {
    const doc = register({ alfa: { workTimeEntries: [entry('2025-03-03', { regularHours: 8 })] } });
    const input = { kind: 'leave' as const, employeeId: 'a-ana', record: leave('2025-03-03', '2025-03-05', { status: 'otkazano' }), editing: false };
    expect(saveAbsence.check(doc, input, context)).toEqual({ kind: 'proceed', confirmations: [] });
    expect(personOf(saveAbsence.apply(doc, input, context), 'alfa', 'a-ana').workTimeEntries[0].regularHours).toBe(8);
  });
});

describe('saving family, approved and special absences', () => {
  it.each([
    [
      'a family leave',
      saveFamilyLeave as DomainOperation<{ employeeId: string; record: never; editing: boolean }>,
      { id: 'fam', start: '2025-05-05', end: '2025-05-09', type: 'ocinski', note: '' },
      ['Dodan rodiljni ili obiteljski dopust', 'Rodiljni ili obiteljski dopust · sinkronizirano'],
      'ANA HORVAT: Očinski dopust · 05. 05. 2025. – 09. 05. 2025.',
      'familyLeaves',
    ],
    [
      'a paid leave',
      saveApprovedLeave,
      { id: 'ap', start: '2025-05-05', end: '2025-05-06', kind: 'paid', reason: 'selidba', note: '' },
      ['Dodan plaćeni dopust', 'Plaćeni dopust · sinkronizirano'],
      'ANA HORVAT: 05. 05. 2025. – 06. 05. 2025. · selidba',
      'approvedLeaves',
    ],
    [
      'a special absence',
      saveSpecialAbsence,
      { id: 'sp', start: '2025-05-05', end: '2025-05-05', kind: 'strike', documentNumber: '', note: '' },
      ['Dodan posebni izostanak', 'Posebni izostanak · sinkronizirano'],
      'ANA HORVAT: Štrajk · 05. 05. 2025. – 05. 05. 2025.',
      'specialAbsences',
    ],
  ] as const)('writes %s into every enabled link, whatever the sync switches', (_name, operation, record, actions, detail, list) => {
    const doc = register({ link: { syncLeave: false, syncSick: false, syncUnexcused: false } });
    const op = operation as unknown as DomainOperation<{ employeeId: string; record: typeof record; editing: boolean }>;
    const result = run(op, doc, { employeeId: 'a-ana', record, editing: false });
    expect((personOf(result, 'alfa', 'a-ana') as unknown as Record<string, unknown>)[list]).toEqual([{ ...record, sharedId: record.id }]);
    expect((personOf(result, 'beta', 'b-ana') as unknown as Record<string, unknown>)[list]).toEqual([{ ...record, sharedId: record.id }]);
    expect(result.auditLog[0]).toMatchObject({ action: actions[0], detail });
    expect(dataOf(result, 'beta').auditLog[0]).toMatchObject({ action: actions[1], detail });
    const days = personOf(result, 'beta', 'b-ana').workTimeEntries;
    expect(days).toEqual([]);
  });

  const standalone = [
    ['a family leave', saveFamilyLeave, { id: 'fam', sharedId: 'fam', start: '2025-05-05', end: '2025-05-09', type: 'ocinski', note: '' }, 'familyLeaves'],
    ['an approved leave', saveApprovedLeave, { id: 'ap', sharedId: 'ap', start: '2025-05-05', end: '2025-05-06', kind: 'unpaid', reason: 'selidba', note: '' }, 'approvedLeaves'],
    ['a special absence', saveSpecialAbsence, { id: 'sp', sharedId: 'sp', start: '2025-05-05', end: '2025-05-05', kind: 'candidate', documentNumber: '', note: '' }, 'specialAbsences'],
  ] as const;
  const closedMay = { closedWorkTimeMonths: [{ month: '2025-05', closedAt: '2025-06-01T08:00:00.000Z' }] };
  const mayMessage = 'Razdoblje zahvaća zaključanu evidenciju za 2025-05. Prvo ponovno otvorite taj mjesec u Evidencijama.';

  it.each(standalone)('refuses %s that touches a month closed for payroll, here or in the partner company', (_name, operation, given, list) => {
    const op = operation as unknown as DomainOperation<{ employeeId: string; record: AbsenceRecordBase; editing: boolean }>;
    const record: AbsenceRecordBase = given;
    const input = { employeeId: 'a-ana', record, editing: false };
    const here = { ...register(), ...closedMay };
    expect(op.check(here, input, context)).toEqual({ kind: 'refuse', message: mayMessage });
    expect(op.check(register({ betaData: closedMay }), input, context)).toEqual({
      kind: 'refuse',
      message: `Beta: ${mayMessage} Sinkronizacija je zaustavljena.`,
    });
    const stored = { alfa: { [list]: [record] }, beta: { [list]: [{ ...record, id: `${record.id}-b` }] } };
    const movedAway = { ...input, record: { ...record, start: '2025-06-02', end: '2025-06-03' }, editing: true };
    expect(op.check({ ...register(stored), ...closedMay }, movedAway, context)).toEqual({ kind: 'refuse', message: mayMessage });
    expect(op.check(register(stored), movedAway, context).kind).toBe('proceed');
  });

  it('refuses when the partner has another absence in the period, also a sick leave with sick sync off', () => {
    const doc = register({ beta: { sickLeaves: [{ id: 's', start: '2025-05-06', end: '2025-05-06', note: '' }] } });
    const record = { id: 'fam', start: '2025-05-05', end: '2025-05-09', type: 'rodiljni' as const, note: '' };
    expect(saveFamilyLeave.check(doc, { employeeId: 'a-ana', record, editing: false }, context)).toEqual({
      kind: 'refuse',
      message: 'Beta: ANA HORVAT već ima drugu odsutnost u odabranom razdoblju.',
    });
  });

  it('does not check or write a copy where the person left before the period', () => {
    const doc = register({
      beta: { employmentEnd: '2025-04-30', sickLeaves: [{ id: 's', start: '2025-05-06', end: '2025-05-06', note: '' }] },
    });
    const record = { id: 'fam', start: '2025-05-05', end: '2025-05-09', type: 'rodiljni' as const, note: '' };
    const result = run(saveFamilyLeave, doc, { employeeId: 'a-ana', record, editing: false });
    expect(personOf(result, 'alfa', 'a-ana').familyLeaves).toHaveLength(1);
    expect(dataOf(result, 'beta')).toBe(dataOf(doc, 'beta'));
  });

  it('edits the existing copy found by its shared id', () => {
    const old = { id: 'sp-a', sharedId: 'sp-a', start: '2025-05-05', end: '2025-05-05', kind: 'military' as const, documentNumber: '', note: '' };
    const doc = register({ alfa: { specialAbsences: [old] }, beta: { specialAbsences: [{ ...old, id: 'sp-b' }] } });
    const changed = { ...old, end: '2025-05-07' };
    const result = run(saveSpecialAbsence, doc, { employeeId: 'a-ana', record: changed, editing: true });
    expect(personOf(result, 'beta', 'b-ana').specialAbsences).toEqual([{ ...changed, id: 'sp-b' }]);
    expect(result.auditLog[0].action).toBe('Promijenjen posebni izostanak');
  });
});

describe('deleting absences', () => {
  const saved = leave('2025-03-03', '2025-03-05', { id: 'l-a', sharedId: 'l-a' });

  it('asks with the text of the kind and removes the record and its copy', () => {
    const doc = register({
      alfa: { leaves: [saved], workTimeEntries: [entry('2025-03-03', { annualLeaveHours: 8, note: 'Godišnji odmor' })] },
      beta: { leaves: [{ ...saved, id: 'l-b' }] },
    });
    const input = { kind: 'leave' as const, employeeId: 'a-ana', recordId: 'l-a' };
    expect(confirmDelete.check(doc, input, context)).toEqual({
      kind: 'proceed',
      confirmations: [{ message: 'Obrisati odabrano razdoblje godišnjeg odmora?' }],
    });
    const result = confirmDelete.apply(doc, input, context);
    expect(personOf(result, 'alfa', 'a-ana').leaves).toEqual([]);
    expect(personOf(result, 'alfa', 'a-ana').workTimeEntries).toEqual([]);
    expect(personOf(result, 'beta', 'b-ana').leaves).toEqual([]);
    expect(result.auditLog[0]).toMatchObject({ action: 'Obrisan godišnji odmor', detail: 'ANA HORVAT' });
    expect(dataOf(result, 'beta').auditLog[0]).toMatchObject({ action: 'Obrisan godišnji odmor · sinkronizirano' });
  });

  it.each([
    ['sick', 'sickLeaves', { id: 'x', start: '2025-03-03', end: '2025-03-03', note: '' }, 'Obrisati odabrano razdoblje bolovanja?'],
    ['unexcused', 'unexcusedAbsences', { id: 'x', start: '2025-03-03', end: '2025-03-03', status: 'evidentirano', note: 'x' }, 'Obrisati neopravdani izostanak?'],
    ['family', 'familyLeaves', { id: 'x', start: '2025-03-03', end: '2025-03-03', type: 'rodiljni', note: '' }, 'Obrisati rodiljni ili obiteljski dopust?'],
    ['approved', 'approvedLeaves', { id: 'x', start: '2025-03-03', end: '2025-03-03', kind: 'unpaid', reason: 'x', note: '' }, 'Obrisati neplaćeni dopust?'],
    ['special', 'specialAbsences', { id: 'x', start: '2025-03-03', end: '2025-03-03', kind: 'strike', documentNumber: '', note: '' }, 'Obrisati odabrani posebni izostanak?'],
  ] as const)('asks before deleting a %s record', (kind, list, record, question) => {
    const doc = register({ alfa: { [list]: [record] } as Partial<Employee> });
    expect(confirmDelete.check(doc, { kind, employeeId: 'a-ana', recordId: 'x' }, context)).toEqual({
      kind: 'proceed',
      confirmations: [{ message: question }],
    });
  });

  it('refuses a delete in a closed month of the active company', () => {
    const doc = register({ alfa: { leaves: [saved] } });
    const closed = { ...doc, closedWorkTimeMonths: [{ month: '2025-03', closedAt: 'x' }] };
    expect(confirmDelete.check(closed, { kind: 'leave', employeeId: 'a-ana', recordId: 'l-a' }, context)).toEqual({
      kind: 'refuse',
      message: 'Razdoblje zahvaća zaključanu evidenciju za 2025-03. Prvo ponovno otvorite taj mjesec u Evidencijama.',
    });
  });

  it('refuses a delete whose copy lies in a month closed in the partner company', () => {
    const doc = register({
      alfa: { leaves: [saved] },
      beta: { leaves: [{ ...saved, id: 'l-b' }] },
      betaData: { closedWorkTimeMonths: [{ month: '2025-03', closedAt: 'x' }] },
    });
    expect(confirmDelete.check(doc, { kind: 'leave', employeeId: 'a-ana', recordId: 'l-a' }, context)).toEqual({
      kind: 'refuse',
      message: 'Beta: Razdoblje zahvaća zaključanu evidenciju za 2025-03. Prvo ponovno otvorite taj mjesec u Evidencijama. Sinkronizacija je zaustavljena.',
    });
    const unsynced = register({ alfa: { leaves: [saved] }, betaData: { closedWorkTimeMonths: [{ month: '2025-03', closedAt: 'x' }] } });
    expect(confirmDelete.check(unsynced, { kind: 'leave', employeeId: 'a-ana', recordId: 'l-a' }, context).kind).toBe('proceed');
  });

  it('removes in the partner a special absence of the same kind and dates entered by hand, not one of another kind', () => {
    const record = { id: 'sp-a', start: '2025-03-03', end: '2025-03-04', kind: 'candidate' as const, documentNumber: '', note: '' };
    const doc = register({
      alfa: { specialAbsences: [record] },
      beta: { specialAbsences: [{ ...record, id: 'hand-1' }, { ...record, id: 'hand-2', kind: 'military' }] },
    });
    const result = run(confirmDelete, doc, { kind: 'special', employeeId: 'a-ana', recordId: 'sp-a' });
    expect(personOf(result, 'beta', 'b-ana').specialAbsences.map((r) => r.id)).toEqual(['hand-2']);
    expect(dataOf(result, 'beta').auditLog[0]).toMatchObject({ action: 'Obrisan posebni izostanak', detail: 'ANA HORVAT: Dopust kandidata' });
  });
});

describe('replacing an absence day by work', () => {
  const five = leave('2025-03-03', '2025-03-07', { id: 'l-a', sharedId: 'l-a' });
  const work = entry('2025-03-05', { id: 'work-new', regularHours: 8 });

  it('splits the leave in every company where it was synchronised', () => {
    const doc = register({ alfa: { leaves: [five] }, beta: { leaves: [{ ...five, id: 'l-b' }] } });
    const result = run(replaceAbsenceWithWork, doc, { employeeId: 'a-ana', absence: { kind: 'leave', record: five }, entry: work });
    expect(personOf(result, 'alfa', 'a-ana').leaves).toEqual([
      { ...five, end: '2025-03-04' },
      { ...five, id: 'l-a-split-2025-03-05', sharedId: 'l-a-split-2025-03-05', start: '2025-03-06' },
    ]);
    expect(personOf(result, 'beta', 'b-ana').leaves).toEqual([
      { ...five, id: 'l-b', end: '2025-03-04' },
      { ...five, id: 'l-b-split-2025-03-05', sharedId: 'l-a-split-2025-03-05', start: '2025-03-06' },
    ]);
    expect(personOf(result, 'alfa', 'a-ana').workTimeEntries).toEqual([work]);
    expect(personOf(result, 'beta', 'b-ana').workTimeEntries).toEqual([]);
    expect(result.auditLog[0]).toMatchObject({ action: 'Izostanak zamijenjen radnim satima', detail: 'ANA HORVAT · 05. 03. 2025. · Godišnji odmor' });
    expect(dataOf(result, 'beta').auditLog[0]).toMatchObject({ action: 'Izostanak skraćen · sinkronizirano' });
  });

  it.each<[string, Partial<LeaveRecord>, Partial<LeaveRecord>]>([
    ['entered by hand with the same dates', { id: 'hand', sharedId: 'hand' }, { id: 'hand', sharedId: 'hand' }],
    ['copied before shared ids were kept', { id: 'old', sharedId: undefined }, { id: 'old', sharedId: 'l-a' }],
  ])('splits a partner copy %s under the shared id of the given record', (_name, copy, first) => {
    const doc = register({ alfa: { leaves: [five] }, beta: { leaves: [{ ...five, ...copy }] } });
    const result = run(replaceAbsenceWithWork, doc, { employeeId: 'a-ana', absence: { kind: 'leave', record: five }, entry: work });
    expect(personOf(result, 'beta', 'b-ana').leaves).toEqual([
      { ...five, ...first, end: '2025-03-04' },
      { ...five, id: `${first.id}-split-2025-03-05`, sharedId: 'l-a-split-2025-03-05', start: '2025-03-06' },
    ]);
  });

  it.each<[string, string, Array<[string, string]>]>([
    ['a one-day record disappears', '2025-03-03', []],
    ['a record starting on the day starts a day later', '2025-03-03', [['2025-03-04', '2025-03-04']]],
    ['a record ending on the day ends a day earlier', '2025-03-04', [['2025-03-03', '2025-03-03']]],
  ])('%s', (_name, day, periods) => {
    const record = day === '2025-03-03' && periods.length === 0 ? leave('2025-03-03', '2025-03-03', { id: 'x' }) : leave('2025-03-03', '2025-03-04', { id: 'x' });
    const doc = register({ alfa: { leaves: [record] } });
    const result = run(replaceAbsenceWithWork, doc, { employeeId: 'a-ana', absence: { kind: 'leave', record }, entry: { ...work, date: day } });
    expect(personOf(result, 'alfa', 'a-ana').leaves.map((l) => [l.start, l.end])).toEqual(periods);
  });

  it('names every company whose month is closed and that holds the absence', () => {
    const doc = register({
      alfa: { leaves: [five] },
      beta: { leaves: [{ ...five, id: 'l-b' }] },
      betaData: { closedWorkTimeMonths: [{ month: '2025-03', closedAt: 'x' }] },
    });
    const closed = { ...doc, closedWorkTimeMonths: [{ month: '2025-03', closedAt: 'x' }] };
    const input = { employeeId: 'a-ana', absence: { kind: 'leave' as const, record: five }, entry: work };
    expect(replaceAbsenceWithWork.check(closed, input, context)).toEqual({
      kind: 'refuse',
      message: 'Mjesec 2025-03 zaključan je za: Alfa, Beta. Prije zamjene ponovno otvorite mjesec.',
    });
    expect(replaceAbsenceWithWork.check(doc, input, context)).toEqual({
      kind: 'refuse',
      message: 'Mjesec 2025-03 zaključan je za: Beta. Prije zamjene ponovno otvorite mjesec.',
    });
  });

  it('replaces an old day entry without an absence only in the active company', () => {
    const doc = register({ alfa: { workTimeEntries: [entry('2025-03-05', { annualLeaveHours: 8 })] } });
    const result = run(replaceAbsenceWithWork, doc, { employeeId: 'a-ana', absence: null, entry: work });
    expect(personOf(result, 'alfa', 'a-ana').workTimeEntries).toEqual([work]);
    expect(result.auditLog[0].detail).toBe('ANA HORVAT · 05. 03. 2025. · stari dnevni zapis');
    expect(dataOf(result, 'beta')).toBe(dataOf(doc, 'beta'));
  });

  it('refuses an invalid work entry', () => {
    const doc = register({ alfa: { leaves: [five] } });
    const input = { employeeId: 'a-ana', absence: { kind: 'leave' as const, record: five }, entry: { ...work, regularHours: 30 } };
    expect(replaceAbsenceWithWork.check(doc, input, context)).toEqual({ kind: 'refuse', message: 'Svaka kategorija sati mora biti između 0 i 24.' });
  });
});
