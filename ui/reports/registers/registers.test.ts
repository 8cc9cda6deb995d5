// The company-wide registers and summaries on a small register.
import { describe, expect, it } from 'vitest';
import { employee, entry } from '../../domain/testing/fixtures';
import { ana, inputs, ivan, reportCompany, written, zeljko } from '../testing/reportFixture';
import type { DocumentBlock, PrintedDocument } from '../printedDocument';
import { plainText } from '../text';
import { absenceKindOptions, absenceRegisterDocument, absenceRegisterSheets } from './absenceRegister';
import { monthPlanDocument, monthPlanSheets } from './monthPlan';
import { overviewDocument, overviewSheets } from './overview';
import { payoutDocument, payoutSheets } from './payouts';
import { PAYROLL_GROUPS, PAYROLL_HEADERS, payrollSheets } from './payroll';
import { rolloverDocument, rolloverSheets } from './rollover';
import { sickRegisterDocument, sickRegisterSheets, unexcusedRegisterSheets } from './yearRegisters';

const tableOf = (document: PrintedDocument) => document.blocks.find((b) => b.kind === 'table') as Extract<DocumentBlock, { kind: 'table' }>;
const textOfBlock = (document: PrintedDocument, kind: 'subtitle' | 'heading') =>
  plainText((document.blocks.find((b) => b.kind === kind) as Extract<DocumentBlock, { kind: 'subtitle' }>).text);

describe('the summary of active employees', () => {
  it('leaves out who left yesterday and who starts tomorrow', () => {
    const [sheet] = overviewSheets(inputs());
    expect(sheet.rows.map(written)).toEqual([['ANA HORVAT', 'A1', '01. 01. 2020.', 23, 2, 0, 1, 15, 5, 3, '—']]);
    expect(textOfBlock(overviewDocument(inputs()), 'subtitle')).toBe('Stanje na 15. 06. 2025. · 1 aktivnih radnika');
  });

  it('shows under "Pravo" and "Prijenos" the figures the employee list and the card show', () => {
    // 20 days, 3 permanent and a correction of 3; 9 carried over, 4 used by June, 5 expired since.
    const kata = employee({
      id: 'kata',
      code: 'K1',
      name: 'KATA PERIĆ',
      employmentStart: '2015-01-01',
      permanentAnnualBonus: 3,
      permanentAnnualBonusFrom: '2024-01-01',
      annualAdjustment: 3,
      carryover: 9,
      leaves: [{ id: 'k', start: '2025-02-03', end: '2025-02-06', note: '', status: 'planirano' }],
    });
    const summer = inputs({}, { company: reportCompany([kata]), today: '2025-07-15' });
    const [sheet] = overviewSheets(summer);
    const row = Object.fromEntries(sheet.headers.map((h, i) => [plainText(h), written(sheet.rows[0])[i]]));
    expect(row).toMatchObject({ Pravo: 26, 'Trajni dodatak': 3, Prijenos: 9, 'Godišnja korekcija': 3, Iskorišteno: 4, Preostalo: 26 });
    const printed = tableOf(overviewDocument(summer));
    expect(printed.headers.slice(3, 7)).toEqual(['Pravo', 'Trajni dodatak', 'Preneseno', 'Korekcija']);
    expect(written(printed.rows[0] as never).slice(3, 7)).toEqual([26, 3, 9, 3]);
  });

  it('marks an employee on sick leave today', () => {
    const sick = { ...ana, sickLeaves: [{ id: 's', start: '2025-06-10', end: '2025-06-20', note: '' }] };
    const [sheet] = overviewSheets(inputs({}, { company: reportCompany([sick]) }));
    expect(written(sheet.rows[0]).at(-1)).toBe('DA');
  });
});

describe('the monthly plan', () => {
  it('clips periods to the month, leaves out excused absences and joins reason and note', () => {
    const [sheet] = monthPlanSheets(inputs({ month: '2025-03' }));
    expect(plainText(sheet.title)).toBe('Mjesečni plan odsutnosti — ožujak 2025.');
    expect(sheet.rows.map(written)).toEqual([
      ['ANA HORVAT', 'Plaćeni dopust', '03. 03. 2025.', '04. 03. 2025.', 2, 'Selidba · Odobreno'],
      ['ANA HORVAT', 'Neopravdani izostanak', '12. 03. 2025.', '12. 03. 2025.', 1, 'Kasni'],
      ['ŽELJKO ĆOSIĆ', 'Vojna obveza', '20. 03. 2025.', '21. 03. 2025.', 2, ''],
      ['ANA HORVAT', 'Godišnji odmor', '24. 03. 2025.', '31. 03. 2025.', 6, 'Proljeće'],
      ['ŽELJKO ĆOSIĆ', 'Bolovanje', '26. 03. 2025.', '28. 03. 2025.', 3, ''],
      ['ŽELJKO ĆOSIĆ', 'Rodiljni / obiteljski dopust', '31. 03. 2025.', '31. 03. 2025.', 1, 'Rođenje'],
    ]);
    expect(tableOf(monthPlanDocument(inputs({ month: '2025-03' }))).rows.map(written)[2][5]).toBe('—');
  });

  it('shows the rest of a leave in the next month', () => {
    const rows = monthPlanSheets(inputs({ month: '2025-04' }))[0].rows.map(written);
    expect(rows[0]).toEqual(['ANA HORVAT', 'Godišnji odmor', '01. 04. 2025.', '04. 04. 2025.', 4, 'Proljeće']);
  });
});

describe('the absence register', () => {
  it('lists every kind over the period, clipped, by start and then by name', () => {
    const [sheet] = absenceRegisterSheets(inputs());
    expect(plainText(sheet.subtitle)).toBe('Kontrola d.o.o. · Ilica 1, 10000 Zagreb · OIB: 94577403194 · 01. 01. 2025. – 31. 12. 2025.');
    expect(sheet.rows.map(written)).toEqual([
      ['ANA HORVAT', '12345678903', 'Plaćeni dopust', '03. 03. 2025.', '04. 03. 2025.', 2, '', 'D-7', 'Selidba · Odobreno'],
      ['ANA HORVAT', '12345678903', 'Neopravdani izostanak', '10. 03. 2025.', '10. 03. 2025.', 1, 'Cijeli dan', 'Naknadno opravdano', ''],
      ['ANA HORVAT', '12345678903', 'Neopravdani izostanak', '12. 03. 2025.', '12. 03. 2025.', 1, 3, 'Evidentirano', 'Kasni'],
      ['ŽELJKO ĆOSIĆ', '—', 'Vojna obveza', '20. 03. 2025.', '21. 03. 2025.', 2, '', 'Evidentirano', ''],
      ['ANA HORVAT', '12345678903', 'Godišnji odmor', '24. 03. 2025.', '04. 04. 2025.', 10, '', 'Iskorišteno', 'Proljeće'],
      ['ŽELJKO ĆOSIĆ', '—', 'Bolovanje', '26. 03. 2025.', '28. 03. 2025.', 3, '', 'Evidentirano', ''],
      ['ŽELJKO ĆOSIĆ', '—', 'Očinski dopust', '31. 03. 2025.', '01. 04. 2025.', 2, '', 'Evidentirano', 'Rođenje'],
      ['ANA HORVAT', '12345678903', 'Godišnji odmor', '14. 04. 2025.', '18. 04. 2025.', 5, '', 'Iskorišteno', ''],
      ['ŽELJKO ĆOSIĆ', '—', 'Godišnji odmor', '14. 04. 2025.', '18. 04. 2025.', 5, '', 'Iskorišteno', ''],
      ['ANA HORVAT', '12345678903', 'Neplaćeni dopust', '05. 05. 2025.', '06. 05. 2025.', 2, '', 'Evidentirano', ''],
      ['ANA HORVAT', '12345678903', 'Godišnji odmor', '07. 07. 2025.', '11. 07. 2025.', 5, '', 'Nadolazeći godišnji', 'Kontrola'],
      ['ANA HORVAT', '12345678903', 'Bolovanje', '28. 12. 2025.', '31. 12. 2025.', 3, '', 'Evidentirano', 'Doznaka'],
    ]);
  });

  it.each([
    ['the kind filter keeps only sick leaves', { kindFilter: 'Bolovanje' }, ['26. 03. 2025.', '28. 12. 2025.']],
    ['the employee and kind filters combine', { kindFilter: 'Bolovanje', employeeFilter: 'ana' }, ['28. 12. 2025.']],
    ['a period clips the records it cuts', { from: '2025-03-28', to: '2025-03-31' }, ['28. 03. 2025.', '28. 03. 2025.', '31. 03. 2025.']],
  ])('%s', (_, filter, starts) => {
    expect(absenceRegisterSheets(inputs(filter))[0].rows.map((row) => written(row)[3])).toEqual(starts);
  });

  it('prints without the OIB column, with a dash for an empty note, and counts the records', () => {
    const document = absenceRegisterDocument(inputs({ kindFilter: 'Bolovanje' }));
    expect(textOfBlock(document, 'subtitle')).toBe('01. 01. 2025. – 31. 12. 2025. · 2 zapisa');
    expect(tableOf(document).rows.map(written)[0]).toEqual(['ŽELJKO ĆOSIĆ', 'Bolovanje', '26. 03. 2025.', '28. 03. 2025.', 3, '', 'Evidentirano', '—']);
  });

  it('offers the kinds the company has, in Croatian alphabetical order', () => {
    expect(absenceKindOptions(reportCompany())).toEqual([
      'Bolovanje',
      'Godišnji odmor',
      'Neopravdani izostanak',
      'Neplaćeni dopust',
      'Očinski dopust',
      'Plaćeni dopust',
      'Vojna obveza',
    ]);
    expect(absenceKindOptions(reportCompany([ivan]))).toEqual(['Godišnji odmor']);
    expect(absenceKindOptions(reportCompany([]))).toEqual([]);
  });
});

describe('the registers of the business year', () => {
  it('lists a sick leave into the next year with all its days and totals the print', () => {
    const [sheet] = sickRegisterSheets(inputs());
    expect(sheet.rows.map(written)).toEqual([
      ['ŽELJKO ĆOSIĆ', '26. 03. 2025.', '28. 03. 2025.', 3, 3, ''],
      ['ANA HORVAT', '28. 12. 2025.', '05. 01. 2026.', 9, 5, 'Doznaka'],
    ]);
    const document = sickRegisterDocument(inputs());
    expect(textOfBlock(document, 'subtitle')).toBe('Poslovna godina 2025. · 2 razdoblja');
    const total = document.blocks.find((b) => b.kind === 'total') as Extract<DocumentBlock, { kind: 'total' }>;
    expect(total.parts).toEqual(['Ukupno: ', '12 kalendarskih dana ·', ' ', { bold: '8 radnih dana' }]);
  });

  it('keeps an excused unexcused absence with its state', () => {
    expect(unexcusedRegisterSheets(inputs())[0].rows.map(written)).toEqual([
      ['ANA HORVAT', '10. 03. 2025.', '10. 03. 2025.', 1, 'Cijeli dan', 'Naknadno opravdano', ''],
      ['ANA HORVAT', '12. 03. 2025.', '12. 03. 2025.', 1, 3, 'Evidentirano', 'Kasni'],
    ]);
  });

  it('lists payouts of every year, newest first, with dashes in print', () => {
    expect(payoutSheets(inputs())[0].rows.map(written)).toEqual([
      ['ANA HORVAT', '12345678903', 2024, 3, '31. 01. 2025.', 240.5, 'OB-1', 'Poništeno', 'Prva'],
      ['ANA HORVAT', '12345678903', 2023, 2, '01. 02. 2024.', '', '', 'Isplaćeno', ''],
    ]);
    expect(tableOf(payoutDocument(inputs())).rows.map(written)[1]).toEqual(['ANA HORVAT', 2023, 2, '01. 02. 2024.', '—', '—', 'Isplaćeno', '—']);
  });
});

describe('the carry-over preview', () => {
  it('lists who stays into the next year, never carrying a negative amount', () => {
    const over = { ...ana, id: 'over', name: 'BORIS OVER', leaves: [{ id: 'big', start: '2025-08-04', end: '2025-09-30', note: '', status: 'planirano' as const }] };
    const endsOnNewYearsEve = { ...zeljko, employmentEnd: '2025-12-31' };
    const [sheet] = rolloverSheets(inputs({}, { company: reportCompany([ana, over, endsOnNewYearsEve]) }));
    expect(plainText(sheet.title)).toBe('Pregled prijenosa u 2026. godinu');
    const rows = sheet.rows.map(written);
    expect(rows.map((r) => r[0])).toEqual(['ANA HORVAT', 'BORIS OVER']);
    expect(rows[0]).toEqual(['ANA HORVAT', 23, 2, 20, 0, 1, 3, 3]);
    expect((rows[1][6] as number) < 0 && rows[1][7]).toBe(0);
    const document = rolloverDocument(inputs({}, { company: reportCompany([ana, over]) }));
    expect(textOfBlock(document, 'subtitle')).toBe('Završno stanje na 31. 12. 2025.');
    expect(tableOf(document).rows.map(written)[0][3]).toBe('20 / 0');
    expect(document.blocks.at(-1)).toEqual({ kind: 'signature', variant: 'standard' });
  });
});

describe('the payroll export', () => {
  const petra = employee({
    id: 'petra',
    name: 'PETRA NOVAK',
    oib: '',
    employmentStart: '2025-03-15',
    familyLeaves: [{ id: 'f', type: 'rodiljni', start: '2025-03-18', end: '2025-03-18', note: '' }],
    workTimeEntries: [
      entry('2025-03-14', { regularHours: 8 }),
      entry('2025-03-17', { regularHours: 8, nightHours: 2 }),
      entry('2025-03-18', { parentalHours: 8 }),
      entry('2025-03-19', { parentalHours: 8 }),
    ],
  });
  const [sheet] = payrollSheets(inputs({ month: '2025-03' }, { company: reportCompany([petra, ivan]) }));
  const row = written(sheet.rows[0]);
  const column = (heading: string) => row[PAYROLL_HEADERS.indexOf(heading)];

  it('has 27 columns in four groups, the last over the total alone', () => {
    expect(sheet.headers).toHaveLength(27);
    expect(PAYROLL_GROUPS.map((g) => [g.label, g.start, g.end, g.kind])).toEqual([
      ['Radnik', 0, 1, 'identity'],
      ['Evidencija sati', 2, 9, 'work'],
      ['Izostanci', 10, 25, 'absence'],
      ['Ukupno', 26, 26, 'total'],
    ]);
    expect(plainText(sheet.subtitle)).toBe('Kontrola d.o.o. · Ilica 1, 10000 Zagreb · OIB: 94577403194');
  });

  it('counts only the days from the start of employment and leaves out who is not yet employed', () => {
    expect(sheet.rows).toHaveLength(1);
    expect(row.slice(0, 2)).toEqual(['PETRA NOVAK', '—']);
    // The stored 17th alone: the 14th lies before the start, unprocessed days propose no work.
    expect(column('Redovni rad')).toBe(8);
    expect(column('Noćni rad')).toBe(2);
  });

  it('puts parental hours into the family column of the covering leave only, and every hour but night into the total', () => {
    expect(column('Rodiljni dopust')).toBe(8);
    expect(column('Roditeljski dopust')).toBe(0);
    expect(column('Ukupno sati')).toBe(24);
  });
});
