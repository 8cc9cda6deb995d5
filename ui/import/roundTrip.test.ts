// The employee register the Reports view exports, imported back: the same employees, unchanged.
import { describe, expect, it } from 'vitest';
import { documentOf } from '../domain/testing/fixtures';
import { buildReportSheets } from '../reports/build';
import { inputs, reportCompany } from '../reports/testing/reportFixture';
import { buildWorkbook } from '../reports/xlsx/buildWorkbook';
import { applyPlan } from './applyImport';
import { proposeMapping } from './mapping';
import { planImport } from './plan';
import { NOW, workbookOf } from './testing/plans';

const TODAY = inputs().today;
const context = { today: TODAY, now: NOW, language: 'hr' as const, makeId: (p: string) => `${p}-1` };

async function exportedRegister(): Promise<ReturnType<typeof workbookOf>> {
  return workbookOf(await buildWorkbook(buildReportSheets('overview', inputs())), 'ORVENTA_overview_2025.xlsx');
}

describe('the summary register of the Reports view imported back', () => {
  it('finds its headers below the title rows', async () => {
    const [mapping] = proposeMapping(await exportedRegister());
    expect(mapping.headerRow).toBe(2);
    expect(mapping.columns.slice(0, 3).map((c) => [c.header, c.field])).toEqual([
      ['Radnik', 'name'],
      ['Šifra', 'code'],
      ['Zaposlen od', 'employmentStart'],
    ]);
  });

  it('matches every employee by code and changes nothing', async () => {
    const document = documentOf({ id: 'initial-company', data: reportCompany() });
    const workbook = await exportedRegister();
    const plan = planImport(document, workbook, proposeMapping(workbook), context);
    expect(plan.rows.length).toBeGreaterThan(0);
    expect(new Set(plan.rows.map((r) => r.outcome))).toEqual(new Set(['same']));
    expect(applyPlan(document, plan, NOW)).toBe(document);
  });

  it('brings back an employee\'s start date changed in the register since the export', async () => {
    const company = reportCompany();
    const workbook = await exportedRegister();
    const [first, ...rest] = company.employees;
    const document = documentOf({ id: 'initial-company', data: { ...company, employees: [{ ...first, employmentStart: '2024-12-01' }, ...rest] } });
    const plan = planImport(document, workbook, proposeMapping(workbook), context);
    expect(plan.rows.filter((r) => r.outcome === 'update').map((r) => [r.who, r.message])).toEqual([[first.name, 'Mijenja se: datum zaposlenja.']]);
    expect(applyPlan(document, plan, NOW).employees[0].employmentStart).toBe(first.employmentStart);
  });
});
