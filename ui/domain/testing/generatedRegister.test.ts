import { describe, expect, it } from 'vitest';
import { generateRegister } from '../../../bench/generator';
import { readStoredDocument } from '../register/document';
import { computeEntitlement } from '../leave/entitlement';
import { isValidOib } from '../register/oib';

describe('a generated register', () => {
  const register = generateRegister({ employees: 25, years: 3, companies: 2, seed: 3, workTimeYears: 1 });

  it('is the same for the same seed and differs for another', () => {
    expect(JSON.stringify(generateRegister({ employees: 25, years: 3, companies: 2, seed: 3, workTimeYears: 1 }))).toBe(JSON.stringify(register));
    expect(JSON.stringify(generateRegister({ employees: 25, years: 3, companies: 2, seed: 4, workTimeYears: 1 }))).not.toBe(JSON.stringify(register));
  });

  it('holds valid OIBs, every record kind and people shared by the linked companies', () => {
    const all = register.companies.flatMap((c) => c.data.employees);
    expect(all.every((e) => isValidOib(e.oib))).toBe(true);
    for (const list of ['leaves', 'sickLeaves', 'familyLeaves', 'approvedLeaves', 'specialAbsences', 'unexcusedAbsences', 'leavePayouts', 'workTimeEntries'] as const) {
      expect(all.some((e) => e[list].length > 0), list).toBe(true);
    }
    const [first, second] = register.companies;
    const oibs = new Set(first.data.employees.map((e) => e.oib));
    expect(second.data.employees.some((e) => oibs.has(e.oib))).toBe(true);
    expect(first.data.linkedCompanies[0].companyId).toBe(second.id);
    expect(second.data.linkedCompanies[0]).toMatchObject({ companyId: first.id, role: 'maticni' });
  });

  it('reads back unchanged and computes for every employee', () => {
    const stored = JSON.parse(JSON.stringify(register));
    expect(readStoredDocument(stored, '2025-09-15')).toEqual(stored);
    for (const e of register.employees) {
      const calc = computeEntitlement(e, register, '2025-09-15');
      expect(Number.isFinite(calc.balance)).toBe(true);
    }
  });

  it('grows towards a target size', () => {
    const target = 600_000;
    const sized = generateRegister({ employees: 2, years: 2, seed: 1, targetBytes: target, workTimeYears: 1 });
    const size = JSON.stringify(sized).length;
    expect(size).toBeGreaterThan(target * 0.85);
    expect(size).toBeLessThan(target * 1.15);
  });
});
