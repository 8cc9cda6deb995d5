import { describe, expect, it } from 'vitest';
import { generateRegister } from '../../../bench/generator';
import { saveAbsence } from '../absences/save';
import { confirmDelete } from '../absences/delete';
import type { LeaveRecord } from '../types';

describe('an absence across three linked companies of a generated register', () => {
  const register = generateRegister({ employees: 40, years: 2, companies: 3, seed: 5, workTimeYears: 1 });
  const context = { today: '2025-11-10', now: new Date(Date.UTC(2025, 10, 10, 9)) };
  const leave: LeaveRecord = { id: 'leave-round', start: '2025-11-17', end: '2025-11-21', note: 'Godišnji odmor', status: 'planirano' };
  const oibs = register.companies.slice(1).map((c) => new Set(c.data.employees.map((e) => e.oib)));
  const person = register.employees.find(
    (e) =>
      oibs.every((set) => set.has(e.oib)) &&
      saveAbsence.check(register, { kind: 'leave', employeeId: e.id, record: leave, editing: false }, context).kind === 'proceed',
  );

  it('is written everywhere with one shared id and deleted everywhere again', () => {
    expect(person).toBeDefined();
    const input = { kind: 'leave' as const, employeeId: person!.id, record: leave, editing: false };
    const saved = saveAbsence.apply(register, input, context);
    for (const entry of saved.companies) {
      const copy = entry.data.employees.find((e) => e.oib === person!.oib)!;
      expect(copy.leaves.filter((l) => l.sharedId === 'leave-round').map((l) => [l.start, l.end])).toEqual([['2025-11-17', '2025-11-21']]);
      expect(entry.data.auditLog.length).toBe(Math.min(1000, register.companies.find((c) => c.id === entry.id)!.data.auditLog.length + 1));
    }
    const { companies, multiCompanyVersion, activeCompanyId, ...top } = saved;
    expect([multiCompanyVersion, activeCompanyId]).toEqual([1, register.activeCompanyId]);
    expect(top).toEqual(companies[0].data);

    const removed = confirmDelete.apply(saved, { kind: 'leave', employeeId: person!.id, recordId: 'leave-round' }, context);
    removed.companies.forEach((entry, i) => {
      expect(entry.data.employees).toEqual(register.companies[i].data.employees);
      expect(entry.data.auditLog[0].action).toMatch(/^Obrisan godišnji odmor/);
    });
  });
});
