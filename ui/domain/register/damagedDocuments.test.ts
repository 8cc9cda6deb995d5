import { describe, expect, it } from 'vitest';
import { switchCompany } from './companies';
import { readStoredDocument, updateDocument } from './document';
import { computeEntitlement } from '../leave/entitlement';
import { presenceViolations } from '../absences/records';
import { absencesInMonth } from '../absences/month';
import { searchEmployees } from '../employees/search';

// Values of every JSON type, and dates that look right but are not.
const JUNK: unknown[] = [null, true, 0, -1, 7.5, 'x', '', '2025-02-30', '2025-13-01', '2025-1-1', [], [null], {}, { start: 3 }, '1'];

function seeded(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 4294967296;
  };
}

const EMPLOYEE_FIELDS = [
  'id', 'code', 'name', 'oib', 'employmentStart', 'employmentEnd', 'workweekDays', 'weeklyHours', 'carryover', 'carryoverException',
  'carryoverExceptionUntil', 'carryoverExceptionApprovedAt', 'annualAdjustment', 'permanentAnnualBonus', 'permanentAnnualBonusFrom',
  'sixMonthWaitingApplies', 'workedForAnotherEmployerInStartYear', 'leaves', 'sickLeaves', 'leavePayouts', 'unexcusedAbsences', 'workTimeEntries',
];
const COMPANY_FIELDS = ['company', 'companyDetails', 'year', 'holidays', 'defaultAnnualDays', 'monthlyRate', 'standardDailyHours', 'enabledModules', 'minimumPresentPercent', 'maxAbsentEmployees', 'visibleWorkTimeFields', 'auditLog'];

function damagedRecord(random: () => number): unknown {
  const pick = () => JUNK[Math.floor(random() * JUNK.length)];
  return random() < 0.5
    ? { id: 'r', start: random() < 0.5 ? '2025-03-03' : pick(), end: random() < 0.5 ? '2025-03-07' : pick(), status: pick(), days: pick(), entitlementYear: random() < 0.5 ? 2025 : pick() }
    : pick();
}

function damagedRegister(seed: number): unknown {
  const random = seeded(seed);
  const pick = () => JUNK[Math.floor(random() * JUNK.length)];
  const employee = () => {
    const e: Record<string, unknown> = { id: `emp-${Math.floor(random() * 5)}`, name: 'ANA', leaves: [damagedRecord(random), damagedRecord(random)] };
    for (const field of EMPLOYEE_FIELDS) if (random() < 0.3) e[field] = field.endsWith('s') && random() < 0.5 ? [damagedRecord(random)] : pick();
    return e;
  };
  const company = () => {
    const c: Record<string, unknown> = { company: 'Alfa', year: 2025, holidays: [{ date: '2025-03-05', name: 'Dan' }], employees: [employee(), employee(), random() < 0.3 ? pick() : employee()] };
    for (const field of COMPANY_FIELDS) if (random() < 0.3) c[field] = pick();
    return c;
  };
  if (random() < 0.5) return company();
  return { multiCompanyVersion: 1, activeCompanyId: random() < 0.5 ? 'b' : pick(), companies: [{ id: 'a', data: company() }, random() < 0.3 ? pick() : { id: 'b', data: company() }] };
}

describe('damaged stored documents', () => {
  it('are read, shown and computed without an exception, keeping every employee object', () => {
    for (let seed = 1; seed <= 300; seed += 1) {
      const stored = damagedRegister(seed);
      const doc = readStoredDocument(JSON.parse(JSON.stringify(stored)), '2025-05-10');
      expect(doc.companies.length).toBeGreaterThan(0);
      for (const employee of doc.employees) {
        const calc = computeEntitlement(employee, doc, '2025-05-10');
        expect(Number.isNaN(calc.balance), `seed ${seed}`).toBe(false);
      }
      presenceViolations(doc, '2025-03-01', '2025-03-10');
      absencesInMonth(doc.employees, '2025-03', doc.holidays);
      searchEmployees(doc.employees, 'a');
      const changed = updateDocument(doc, (d) => ({ ...d, maxAbsentEmployees: 1 }), { action: 'x' }, new Date(0));
      for (const entry of changed.companies) switchCompany(changed, entry.id);
      const source = (stored as { companies?: unknown[] }).companies ? undefined : (stored as { employees: unknown[] }).employees;
      if (source) expect(doc.employees).toHaveLength(source.filter((e) => typeof e === 'object' && e !== null && !Array.isArray(e)).length);
    }
  });
});
