import { describe, expect, it } from 'vitest';
import { saveEmployee, updateEmployeeFields } from './changes';
import { linkedPairs } from '../register/links';
import { company, context, dataOf, documentOf, employee, entry, link, personOf } from '../testing/fixtures';
import type { AppState, Employee, LinkedCompany } from '../types';

function register(alfaLinks: LinkedCompany[], betaLinks: LinkedCompany[] = [], beta: Partial<Employee> = {}): AppState {
  return documentOf(
    {
      id: 'alfa',
      data: company({
        company: 'Alfa',
        employees: [employee({ id: 'a-ana' }), employee({ id: 'a-zora', name: 'ŽELJKA ČOVIĆ', oib: '99' }), employee({ id: 'a-bez', name: 'BEZ OIB', oib: '' })],
        linkedCompanies: alfaLinks,
      }),
    },
    {
      id: 'beta',
      data: company({
        company: 'Beta',
        employees: [employee({ id: 'b-other', oib: '55' }), employee({ id: 'b-ana', ...beta }), employee({ id: 'b-zora', name: 'ŽELJKA ČOVIĆ', oib: '99', carryover: 3 })],
        linkedCompanies: betaLinks,
      }),
    },
  );
}

describe('saving the employee form', () => {
  it('adds a new employee with its audit entry and leaves linked companies alone', () => {
    const doc = register([link('beta')]);
    const result = saveEmployee(doc, { employee: employee({ id: 'a-new', name: 'NOVI RADNIK', oib: '77' }), editing: false }, context);
    expect(result.employees.map((e) => e.id)).toEqual(['a-ana', 'a-zora', 'a-bez', 'a-new']);
    expect(result.auditLog[0]).toMatchObject({ action: 'Dodan radnik', detail: 'NOVI RADNIK', employeeId: 'a-new' });
    expect(dataOf(result, 'beta')).toBe(dataOf(doc, 'beta'));
  });

  it('copies changed annual-leave data to the same person where leave sync is on', () => {
    const doc = register([link('beta')], [], {
      weeklyHours: 20,
      workTimeEntries: [entry('2025-02-03', { annualLeaveHours: 4, note: 'Godišnji odmor' })],
    });
    const changed = employee({
      id: 'a-ana',
      carryover: 4,
      annualAdjustment: 1,
      annualAdjustmentReason: 'odluka',
      annualDays: 22,
      serviceYears: 3,
      leaves: [
        { id: 'l1', start: '2025-03-03', end: '2025-03-04', note: '', status: 'planirano' },
        { id: 'l2', sharedId: 'shared-2', start: '2025-04-01', end: '2025-04-01', note: '', status: 'planirano' },
      ],
    });
    const result = saveEmployee(doc, { employee: changed, editing: true }, context);
    const saved = personOf(result, 'alfa', 'a-ana');
    expect(saved).not.toHaveProperty('annualDays');
    expect(saved).not.toHaveProperty('serviceYears');
    expect(result.auditLog[0]).toMatchObject({ action: 'Promijenjeni podaci radnika', detail: 'ANA HORVAT' });
    const partner = personOf(result, 'beta', 'b-ana');
    expect(partner).toMatchObject({ id: 'b-ana', weeklyHours: 20, carryover: 4, annualAdjustment: 1, annualAdjustmentReason: 'odluka' });
    expect(partner.leaves).toEqual([
      { id: 'linked-b-ana-1', sharedId: 'l1', start: '2025-03-03', end: '2025-03-04', note: '', status: 'planirano' },
      { id: 'linked-b-ana-2', sharedId: 'shared-2', start: '2025-04-01', end: '2025-04-01', note: '', status: 'planirano' },
    ]);
    expect(partner.workTimeEntries).toEqual([]);
    expect(dataOf(result, 'beta').auditLog[0]).toMatchObject({
      action: 'Promijenjeni podaci godišnjeg · sinkronizirano',
      detail: 'ANA HORVAT',
      employeeId: 'b-ana',
    });
  });

  it.each<[string, LinkedCompany[], Partial<Employee>]>([
    ['leave sync is off', [link('beta', { syncLeave: false })], { carryover: 4 }],
    ['only other fields changed', [link('beta')], { code: 'NEW', weeklyHours: 20 }],
  ])('copies nothing when %s', (_name, links, fields) => {
    const doc = register(links);
    const result = saveEmployee(doc, { employee: employee({ id: 'a-ana', ...fields }), editing: true }, context);
    expect(dataOf(result, 'beta')).toBe(dataOf(doc, 'beta'));
  });
});

describe('updating employee fields', () => {
  it('writes and removes fields in both companies with their audit entries', () => {
    const doc = register([link('beta')], [], { carryoverExceptionReason: 'stari razlog', carryoverException: true });
    const result = updateEmployeeFields(
      doc,
      { employeeId: 'a-ana', fields: { carryover: 2, carryoverException: false, carryoverExceptionReason: undefined }, action: 'Radnja', detail: 'Opis' },
      context,
    );
    const partner = personOf(result, 'beta', 'b-ana');
    expect(partner).toMatchObject({ carryover: 2, carryoverException: false });
    expect(partner).not.toHaveProperty('carryoverExceptionReason');
    expect(result.auditLog[0]).toMatchObject({ action: 'Radnja', detail: 'Opis', employeeId: 'a-ana' });
    expect(dataOf(result, 'beta').auditLog[0]).toMatchObject({ action: 'Radnja · sinkronizirano', detail: 'Opis', employeeId: 'b-ana' });
  });
});

describe('linked persons', () => {
  it('pairs persons by OIB for a link in either direction, sorted by name, with their alignment', () => {
    const pairs = linkedPairs(register([], [link('alfa')]));
    expect(pairs.map((p) => [p.employee.id, p.partner.id, p.partnerCompanyName, p.aligned])).toEqual([
      ['a-ana', 'b-ana', 'Beta', true],
      ['a-zora', 'b-zora', 'Beta', false],
    ]);
    expect(pairs[0]).toMatchObject({ companyId: 'alfa', partnerCompanyId: 'beta', companyName: 'Alfa' });
  });

  it.each<[string, Partial<Employee>, boolean]>([
    ['a missing excel figure against 0', { excelUsed: 0 }, true],
    ['a leave note', { leaves: [{ id: 'x', start: '2025-01-02', end: '2025-01-02', note: 'drugo', status: 'planirano' }] }, false],
    ['a sick leave', { sickLeaves: [{ id: 'x', start: '2025-01-02', end: '2025-01-02', note: '' }] }, false],
    ['a special absence', { specialAbsences: [{ id: 'x', start: '2025-01-02', end: '2025-01-02', kind: 'strike', documentNumber: '', note: '' }] }, true],
  ])('compares %s', (_name, beta, aligned) => {
    const pairs = linkedPairs(register([link('beta')], [], beta));
    expect(pairs.find((p) => p.employee.id === 'a-ana')?.aligned).toBe(aligned);
  });

  it('lists nobody without an enabled link', () => {
    expect(linkedPairs(register([link('beta', { enabled: false })]))).toEqual([]);
  });
});
