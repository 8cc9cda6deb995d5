// Every report through one entry: English sheets translate fixed texts only; file names.
import { describe, expect, it } from 'vitest';
import { buildPrintedDocument, buildReportSheets, exportFileName } from './build';
import { REPORT_CATALOGUE, hasPrintedForm } from './catalogue';
import { inputs } from './testing/reportFixture';

describe('the reports of the catalogue', () => {
  it('are eleven, each with sheets, all but the payroll export with a printed form', () => {
    expect(REPORT_CATALOGUE.map((r) => r.id)).toEqual(['employee', 'decision', 'unpaid-request', 'overview', 'month', 'absence', 'sick', 'unexcused', 'payouts', 'payroll', 'rollover']);
    for (const { id } of REPORT_CATALOGUE) {
      expect(buildReportSheets(id, inputs()).length, id).toBeGreaterThan(0);
      expect(buildPrintedDocument(id, inputs()) !== null, id).toBe(hasPrintedForm(id));
    }
  });

  it.each([
    ['employee', 'ORVENTA_employee_2025.xlsx'],
    ['month', 'ORVENTA_month_2025-03.xlsx'],
    ['payroll', 'ORVENTA_payroll_2025-03.xlsx'],
    ['sick', 'ORVENTA_sick_2025.xlsx'],
  ] as const)('name the %s export %s', (id, name) => {
    expect(exportFileName(id, inputs({ month: '2025-03' }))).toBe(name);
  });
});

describe('the English rendering of a sheet', () => {
  const [card] = buildReportSheets('employee', inputs({}, { language: 'en' }));
  const [leaves] = buildReportSheets('employee', inputs({}, { language: 'en' })).slice(1);

  it('translates the sheet name, title, headings and fixed cells', () => {
    expect(card.name).toBe('Employee record card');
    expect(card.title).toBe('Employee record card — ANA HORVAT');
    expect(card.headers).toEqual(['Item', 'Value']);
    expect(card.rows[0]).toEqual(['Code', 'A1']);
    expect(leaves.rows.map((row) => row[3])).toEqual(['Cancelled', 'Used', 'Used', 'Upcoming annual leave']);
  });

  it('keeps the office data as entered: a company named Kontrola, a note reading Kontrola', () => {
    expect(card.subtitle).toBe('Kontrola d.o.o. · Ilica 1, 10000 Zagreb · OIB: 94577403194 · year 2025 · as of 15. 06. 2025.');
    expect(leaves.rows[3][4]).toBe('Kontrola');
  });

  it('translates the payroll export\'s group labels', () => {
    const [payroll] = buildReportSheets('payroll', inputs({ month: '2025-03' }, { language: 'en' }));
    expect(payroll.headerGroups?.map((g) => g.label)).toEqual(['Employee', 'Hours record', 'Absences', 'Total']);
  });

  it('leaves a Croatian sheet exactly as built', () => {
    const [croatian] = buildReportSheets('employee', inputs());
    expect(croatian.subtitle).toBe('Kontrola d.o.o. · Ilica 1, 10000 Zagreb · OIB: 94577403194 · godina 2025 · stanje 15. 06. 2025.');
  });
});
