// Running domain operations interactively, with dialogs that answer from a script.
import { describe, expect, it, vi } from 'vitest';
import { correctCarryover, saveAbsence, type AppState, type LeaveRecord } from '../domain';
import { company, documentOf, employee, entry, link } from '../domain/testing/fixtures';
import { createOperationRunner, runOperation, type OperationEnvironment } from './operationRunner';

const leave: LeaveRecord = { id: 'leave-1', start: '2025-03-03', end: '2025-03-05', note: 'Godišnji odmor', status: 'planirano' };
const input = { kind: 'leave' as const, employeeId: 'a-ana', record: leave, editing: false };

function register(fields: Parameters<typeof employee>[0] = {}): AppState {
  return documentOf(
    { id: 'alfa', data: company({ employees: [employee({ id: 'a-ana', carryover: 2, ...fields })], linkedCompanies: [link('beta')] }) },
    { id: 'beta', data: company({ company: 'Beta', employees: [employee({ id: 'b-ana' })] }) },
  );
}

/** A store-like environment whose dialogs answer from a script. */
function environment(initial: AppState, answers: { confirm?: boolean[]; backup?: boolean; during?: (env: OperationEnvironment) => void } = {}) {
  let document = initial;
  const calls: string[] = [];
  const confirmQueue = [...(answers.confirm ?? [])];
  const env: OperationEnvironment = {
    getDocument: () => document,
    setDocument: vi.fn((next: AppState) => {
      document = next;
    }),
    confirmAction: vi.fn(async (message: string) => {
      calls.push(`confirm: ${message.split('\n')[0]}`);
      answers.during?.(env);
      return confirmQueue.shift() ?? false;
    }),
    alert: vi.fn((message: string) => {
      calls.push(`alert: ${message}`);
    }),
    backupDocument: vi.fn(async (reason: 'ručna') => {
      calls.push(`backup: ${reason}`);
      return answers.backup ?? true;
    }),
    today: () => '2025-02-20',
    now: () => new Date(Date.UTC(2025, 1, 20, 8)),
  };
  return { env, calls, current: () => document };
}

describe('running a domain operation', () => {
  it('shows a refusal and changes nothing', async () => {
    const doc = register({ familyLeaves: [{ id: 'f', start: '2025-03-01', end: '2025-06-01', type: 'rodiljni', note: '' }] });
    const { env, calls, current } = environment(doc);
    await expect(runOperation(env, saveAbsence, input)).resolves.toBe(false);
    expect(calls).toEqual(['alert: Alfa: ANA HORVAT već ima drugi dopust u odabranom razdoblju. Ništa nije spremljeno.']);
    expect(current()).toBe(doc);
    expect(env.setDocument).not.toHaveBeenCalled();
  });

  it('applies a change without questions at once', async () => {
    const { env, current } = environment(register());
    await expect(createOperationRunner(env).run(saveAbsence, input)).resolves.toBe(true);
    expect(current().employees[0].leaves).toHaveLength(1);
    expect(env.confirmAction).not.toHaveBeenCalled();
  });

  it('passes the button labels and keeps the register when the question is declined', async () => {
    const doc = register({ workTimeEntries: [entry('2025-03-03', { regularHours: 8 })] });
    const { env, current } = environment(doc, { confirm: [false] });
    await expect(runOperation(env, saveAbsence, input)).resolves.toBe(false);
    expect(env.confirmAction).toHaveBeenCalledWith(expect.stringContaining('• Alfa: ANA HORVAT — 1 dan'), {
      okLabel: 'Zamijeni sate odsutnošću',
      cancelLabel: 'Odustani',
    });
    expect(current()).toBe(doc);
  });

  it('applies to the document as it is after the question, keeping changes made meanwhile', async () => {
    const doc = register({ workTimeEntries: [entry('2025-03-03', { regularHours: 8 })] });
    const during = (env: OperationEnvironment) => {
      const now = env.getDocument();
      env.setDocument({ ...now, company: 'Alfa preimenovana' });
    };
    const { env, current } = environment(doc, { confirm: [true], during });
    await expect(runOperation(env, saveAbsence, input)).resolves.toBe(true);
    expect(current().company).toBe('Alfa preimenovana');
    expect(current().employees[0].leaves).toHaveLength(1);
    expect(current().employees[0].workTimeEntries[0]).toMatchObject({ regularHours: 0, annualLeaveHours: 8 });
  });

  it('changes nothing when the employee disappeared during the question', async () => {
    const doc = register({ workTimeEntries: [entry('2025-03-03', { regularHours: 8 })] });
    const during = (env: OperationEnvironment) => env.setDocument({ ...env.getDocument(), employees: [] });
    const { env, current } = environment(doc, { confirm: [true], during });
    await expect(runOperation(env, saveAbsence, input)).resolves.toBe(false);
    expect(current().employees).toEqual([]);
    expect(env.setDocument).toHaveBeenCalledTimes(1);
  });

  it('asks again when the latest document raises a new question', async () => {
    const doc = register({ workTimeEntries: [entry('2025-03-03', { regularHours: 8 })] });
    let added = false;
    const during = (env: OperationEnvironment) => {
      if (added) return;
      added = true;
      const now = env.getDocument();
      const ana = now.employees[0];
      env.setDocument({ ...now, employees: [{ ...ana, workTimeEntries: [...ana.workTimeEntries, entry('2025-03-04', { regularHours: 8 })] }] });
    };
    const { env, current } = environment(doc, { confirm: [true, false], during });
    await expect(runOperation(env, saveAbsence, input)).resolves.toBe(false);
    expect(env.confirmAction).toHaveBeenCalledTimes(2);
    expect(current().employees[0].leaves).toEqual([]);
  });

  it('makes the backup after the question and stops with its message when it fails', async () => {
    const doc = register();
    const correction = { employeeId: 'a-ana', days: 4, reason: 'greška', delete: false };
    const failing = environment(doc, { confirm: [true], backup: false });
    await expect(runOperation(failing.env, correctCarryover, correction)).resolves.toBe(false);
    expect(failing.calls).toEqual([
      'confirm: ANA HORVAT: promijeniti preneseni GO s 2 na 4 dana?',
      'backup: ručna',
      'alert: Promjena nije spremljena jer sigurnosnu kopiju nije bilo moguće napraviti.',
    ]);
    expect(failing.current()).toBe(doc);

    const working = environment(doc, { confirm: [true], backup: true });
    await expect(runOperation(working.env, correctCarryover, correction)).resolves.toBe(true);
    expect(working.current().employees[0].carryover).toBe(4);
    expect(working.calls).toHaveLength(2);
  });

  it('runs on a register store with the dialogs added', async () => {
    const { createRegisterStore } = await import('./store');
    const now = () => new Date(Date.UTC(2025, 1, 20, 8));
    const store = createRegisterStore(register(), () => '2025-02-20', now);
    const runner = createOperationRunner({ ...store, now, confirmAction: async () => true, alert: () => undefined });
    await expect(runner.run(saveAbsence, input)).resolves.toBe(true);
    expect(store.getDocument().employees[0].leaves).toHaveLength(1);
    expect(store.getDocument().auditLog[0].createdAt).toMatch(/^2025-02-20T/);
  });

  it('makes no backup and changes nothing when the question before it is declined', async () => {
    const doc = register();
    const { env, calls, current } = environment(doc, { confirm: [false] });
    await expect(runOperation(env, correctCarryover, { employeeId: 'a-ana', days: 4, reason: 'greška', delete: false })).resolves.toBe(false);
    expect(calls).toEqual(['confirm: ANA HORVAT: promijeniti preneseni GO s 2 na 4 dana?']);
    expect(env.backupDocument).not.toHaveBeenCalled();
    expect(current()).toBe(doc);
  });

  it('treats a missing or throwing backup as a failed one', async () => {
    const doc = register();
    const correction = { employeeId: 'a-ana', days: 4, reason: 'greška', delete: false };
    const { env, current } = environment(doc, { confirm: [true] });
    delete env.backupDocument;
    await expect(runOperation(env, correctCarryover, correction)).resolves.toBe(false);
    const throwing = environment(doc, { confirm: [true] });
    throwing.env.backupDocument = async () => {
      throw new Error('disk full');
    };
    await expect(runOperation(throwing.env, correctCarryover, correction)).resolves.toBe(false);
    expect(current()).toBe(doc);
    expect(throwing.current()).toBe(doc);
  });
});
