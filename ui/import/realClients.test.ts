// Workbooks written by LibreOffice Calc and by our own writer, read and imported.
import { describe, expect, it } from 'vitest';
import { applyPlan } from './applyImport';
import { readSpreadsheet } from './readSpreadsheet';
import { buildTemplate } from './template';
import { windows1250CsvFromXlsx, xlsxFromCsv } from './testing/libreOffice';
import { NOW, emptyRegister, planOf, register, workbookOf } from './testing/plans';

const EMPLOYEES_CSV = [
  'Šifra;Ime i prezime;OIB;Datum zaposlenja;Vrsta zaposlenja;Sati tjedno;Radnih dana tjedno;Radio kod drugog poslodavca;Prvo zaposlenje ili prekid dulji od osam dana',
  'A1;Ivana Horvat;06943515155;01.02.2020.;Puno radno vrijeme;40;5;;',
  'A2;Čedomir Đurić;12345678903;1.3.2025;Nepuno radno vrijeme;20;5;Ne;Da',
  '=A3;<b>Šime</b> Ćorić;44444444446;2019-04-01;;;;;',
].join('\n');

describe('a workbook LibreOffice Calc saved from CSV text', () => {
  it('keeps dates, numbers, diacritics and formula-like text as the office typed them', async () => {
    const workbook = workbookOf(await xlsxFromCsv(EMPLOYEES_CSV));
    const rows = workbook.sheets[0].rows.map((r) => r.cells);
    expect(rows[1].slice(0, 4)).toEqual(['A1', 'Ivana Horvat', 6943515155, { date: '2020-02-01' }]);
    expect(rows[2][1]).toBe('Čedomir Đurić');
    expect(rows[2][3]).toEqual({ date: '2025-03-01' });
    expect(rows[3][0]).toBe('=A3');
    expect(rows[3][1]).toBe('<b>Šime</b> Ćorić');
  }, 180_000);

  it('imports its employees as the employee form writes them', async () => {
    const workbook = workbookOf(await xlsxFromCsv(EMPLOYEES_CSV));
    const plan = planOf(emptyRegister(), workbook);
    expect(plan.rows.map((r) => [r.row, r.outcome, r.message])).toEqual([
      [2, 'new', undefined],
      [3, 'new', undefined],
      [4, 'new', undefined],
    ]);
    const next = applyPlan(plan.base, plan, NOW);
    const [first, second, third] = next.employees;
    expect(first).toMatchObject({ code: 'A1', name: 'IVANA HORVAT', oib: '06943515155', employmentStart: '2020-02-01', weeklyHours: 40, employmentType: 'puno' });
    expect(second).toMatchObject({ code: 'A2', name: 'ČEDOMIR ĐURIĆ', employmentType: 'nepuno', weeklyHours: 20, employmentHistoryConfirmed: true, workedForAnotherEmployerInStartYear: false, sixMonthWaitingApplies: true });
    expect(third).toMatchObject({ code: '=A3', name: '<B>ŠIME</B> ĆORIĆ', employmentStart: '2019-04-01' });
    expect(next.auditLog[0]).toMatchObject({ action: 'Uvoz iz Excela', actor: 'Ured' });
  }, 180_000);

  it('reads the same table saved as CSV in Windows-1250', async () => {
    const csv = await windows1250CsvFromXlsx(await xlsxFromCsv(EMPLOYEES_CSV, { datesAsText: true }));
    expect(() => new TextDecoder('utf-8', { fatal: true }).decode(csv)).toThrow();
    const workbook = workbookOf(csv, 'radnici.csv');
    expect(workbook.sheets[0].rows[2].cells[1]).toBe('Čedomir Đurić');
    const plan = planOf(emptyRegister(), workbook);
    expect(plan.counts.new).toBe(3);
    // Saved as a number, the OIB lost its leading zero; it is read back whole.
    expect(applyPlan(plan.base, plan, NOW).employees[0].oib).toBe('06943515155');
  }, 180_000);
});

describe('the template our own writer makes', () => {
  it('has a sheet each for employees, periods and carry-over whose note and example rows are passed over', async () => {
    const workbook = workbookOf(await buildTemplate(), 'predlozak.xlsx');
    expect(workbook.sheets.map((s) => s.name)).toEqual(['Radnici', 'Odsutnosti', 'Prijenos']);
    const plan = planOf(register(), workbook);
    expect(plan.rows.map((r) => [r.table, r.outcome])).toEqual([
      ['employees', 'template'],
      ['employees', 'template'],
      ['periods', 'template'],
      ['periods', 'template'],
      ['carryover', 'template'],
      ['carryover', 'template'],
    ]);
  });

  it('opens in LibreOffice Calc', async () => {
    const read = readSpreadsheet(await windows1250CsvFromXlsx(await buildTemplate()), 'predlozak.csv');
    expect(read.ok).toBe(true);
  }, 180_000);
});
