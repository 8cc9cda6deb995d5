// The month's sheets: their names, titles and rows, the export file names and typed hours.
import { describe, expect, it } from 'vitest';
import { company, documentOf, employee, entry } from '../domain/testing/fixtures';
import { overviewRows } from './monthRows';
import { employeeSheet, overviewSheet, payrollSheet, timesheetFileName } from './timesheetSheets';

const doc = (people = [employee()]) =>
  documentOf({ id: 'c1', data: company({ employees: people, companyDetails: { ...company().companyDetails, legalName: 'Alfa d.o.o.', address: 'Ilica 1', postalCode: '10000', city: 'Zagreb' } }) });

describe('sheets', () => {
  const person = employee({
    employmentStart: '2025-06-10',
    workTimeEntries: [entry('2025-06-10', { regularHours: 6, overtimeHours: 2, nightHours: 2, note: 'Noć' }), entry('2025-06-11', { personalCareHours: 8, sickHours: 0 })],
  });
  const d = doc([person]);

  it('lists the employee\'s employed days with other absence and the day total', () => {
    const sheet = employeeSheet(d, '2025-06', person);
    expect([sheet.name, sheet.title]).toEqual(['ANA HORVAT', 'Evidencija radnog vremena · ANA HORVAT']);
    expect(sheet.subtitle).toMatch(/^Šifra A1 · lipanj 2025\. · Alfa d\.o\.o\. · /);
    expect(sheet.rows).toHaveLength(21);
    expect(sheet.rows[0]).toEqual(['10. 06. 2025.', '', '', 6, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 'Noć']);
    expect(sheet.rows[1].slice(17, 19)).toEqual([8, 8]);
  });

  it('sums payroll and the overview from the month totals', () => {
    const [row] = payrollSheet(d, '2025-06', [person]).rows;
    expect([row[0], row[1], row[2], row[3], row[16], row[18], row[19], row[20]]).toEqual(['A1', 'ANA HORVAT', 6, 2, 8, 8, 8, 16]);
    const overview = overviewSheet(d, '2025-06', overviewRows(d, '2025-06', '2025-06-12'));
    expect(overview.subtitle).toMatch(/ · prikazano 1 radnika$/);
    expect(overview.rows[0].slice(0, 3)).toEqual(['ANA HORVAT', 'A1', '2/3']);
  });

  it.each([
    ['overview', undefined, 'ORVENTA_Dovrika_obracun_place_pregled_radnika_2025-06.xlsx'],
    ['all', undefined, 'ORVENTA_Dovrika_obracun_place_svi_radnici_2025-06.xlsx'],
    ['employee', employee({ name: 'ANA-MARIJA  ŠIMIĆ (mlađa)' }), 'ORVENTA_Dovrika_obracun_place_ANA_MARIJA_ŠIMIĆ_mlađa__2025-06.xlsx'],
  ] as const)('names the %s file', (scope, who, name) => {
    expect(timesheetFileName(scope, '2025-06', who)).toBe(name);
  });
});
