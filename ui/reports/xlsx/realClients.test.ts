// Exported workbooks opened by real clients: LibreOffice Calc converts them, openpyxl reads their layout.
import { beforeAll, describe, expect, it } from 'vitest';
import { buildWorkbook } from './buildWorkbook';
import { fixed, fixedAll } from './sheetText';
import { convertWithLibreOffice, readWithOpenpyxl, type ClientWorkbook } from './testing/realClients';
import type { ReportSheet } from './types';

const payroll: ReportSheet = {
  name: fixed('Obračun plaće'),
  title: fixed('Izvoz za obračun plaće — siječanj 2026.'),
  subtitle: 'Kontrola d.o.o. · Ilica 1, Zagreb',
  headers: fixedAll(['Radnik', 'OIB', 'Redovni sati', 'Prekov.', 'Bolov.', 'Ostalo', 'Ukupno']),
  headerGroups: [
    { label: fixed('Radnik'), start: 0, end: 1, kind: 'identity' },
    { label: fixed('Evidencija sati'), start: 2, end: 3, kind: 'work' },
    { label: fixed('Izostanci'), start: 4, end: 5, kind: 'absence' },
    { label: fixed('Ukupno'), start: 6, end: 6, kind: 'total' },
  ],
  rows: [
    ['=1+1', '01234567890', 160, 0, 8, 0, 168],
    ['+Šime Čolić', '@x', 0, 2.5, 0, null, 2.5],
    ['-Ana\u000b "Horvat", ml.', 'a\uFFFEb', 8, 0, 0, 0, 8],
  ],
};
const longName = 'Evidencija godišnjih odmora i odsutnosti';
const plain: ReportSheet = { name: longName, title: 'Evidencija', headers: ['Radnik', 'Napomena'], rows: [['Ivo', 'x'.repeat(50)]] };
const duplicate: ReportSheet = { name: longName, title: 'Druga', headers: ['A'], rows: [] };
// The timesheet export names a sheet after an employee.
const person: ReportSheet = { name: "'O'Brien: Ana & Ivo'", title: "O'Brien", headers: ['Dan', 'Sati'], rows: [['1.', 8]] };

const bytes = await buildWorkbook([payroll, plain, duplicate, person]);
const shortName = longName.slice(0, 31);
const counted = `${longName.slice(0, 27)} 2`;
const personName = "O'Brien  Ana & Ivo";

describe('LibreOffice Calc', () => {
  let sheets: Map<string, string[][]>;
  beforeAll(async () => {
    sheets = await convertWithLibreOffice(bytes);
  }, 180_000);

  it('opens every sheet under its name', () => {
    expect([...sheets.keys()].sort()).toEqual(['Obračun plaće', shortName, counted, personName].sort());
  });

  it('reads the grid of the group sheet with texts as texts and numbers as numbers', () => {
    expect(sheets.get('Obračun plaće')).toEqual([
      ['Izvoz za obračun plaće — siječanj 2026.', '', '', '', '', '', ''],
      ['Kontrola d.o.o. · Ilica 1, Zagreb', '', '', '', '', '', ''],
      ['', '', '', '', '', '', ''],
      ['Radnik', '', 'Evidencija sati', '', 'Izostanci', '', 'Ukupno'],
      ['Radnik', 'OIB', 'Redovni sati', 'Prekov.', 'Bolov.', 'Ostalo', 'Ukupno'],
      ['=1+1', '01234567890', '160', '0', '8', '0', '168'],
      ['+Šime Čolić', '@x', '0', '2.5', '0', '', '2.5'],
      ['-Ana "Horvat", ml.', 'ab', '8', '0', '0', '0', '8'],
    ]);
  });

  it('reads the plain sheet and the sheet without rows', () => {
    expect(sheets.get(shortName)).toEqual([['Evidencija', ''], ['', ''], ['', ''], ['Radnik', 'Napomena'], ['Ivo', 'x'.repeat(50)]]);
    expect(sheets.get(counted)).toEqual([['Druga'], [''], [''], ['A']]);
    expect(sheets.get(personName)?.[4]).toEqual(['1.', '8']);
  });
});

describe('openpyxl', () => {
  let book: ClientWorkbook;
  beforeAll(async () => {
    book = await readWithOpenpyxl(bytes);
  }, 60_000);

  it('reads the document properties and sheet names', () => {
    expect([book.title, book.creator]).toEqual(['ORVENTA Dovrika', 'ORVENTA']);
    expect(book.sheets.map((sheet) => sheet.name)).toEqual(['Obračun plaće', shortName, counted, personName]);
  });

  it('reads merges, frozen pane, filter, widths and heights of the group sheet', () => {
    const [sheet] = book.sheets;
    expect(sheet).toMatchObject({
      merges: ['A1:G1', 'A2:G2', 'A4:B4', 'C4:D4', 'E4:F4'],
      frozen: 'C6',
      filter: 'A5:G8',
      widths: { A: 20, B: 13, C: 14, D: 11, E: 11, F: 11, G: 11 },
      heights: { '1': 22, '2': 17, '4': 18, '5': 20 },
    });
  });

  it('reads the plain sheet without pane and with clamped widths', () => {
    const [, sheet, empty] = book.sheets;
    expect(sheet).toMatchObject({ merges: ['A1:B1', 'A2:B2'], frozen: null, filter: 'A4:B5', widths: { A: 11, B: 38 } });
    expect(empty).toMatchObject({ merges: [], frozen: null, filter: 'A4:A4', widths: { A: 11 } });
    expect(book.sheets[3]).toMatchObject({ name: personName, filter: 'A4:B5', merges: ['A1:B1', 'A2:B2'] });
  });

  it('sees formula-like texts as strings', () => {
    const cells = book.sheets[0]!.cells;
    expect(['A6', 'A7', 'A8', 'B7'].map((ref) => [cells[ref]!.value, cells[ref]!.type])).toEqual([
      ['=1+1', 's'],
      ['+Šime Čolić', 's'],
      ['-Ana "Horvat", ml.', 's'],
      ['@x', 's'],
    ]);
  });

  it.each([
    ['A1', { bold: true, size: 14, color: 'FF173F68', fill: null, vertical: 'center' }],
    ['A2', { bold: false, size: 10, color: 'FF5B6F84', fill: null }],
    ['A4', { bold: true, color: 'FFFFFFFF', fill: 'FF1F5F99', horizontal: 'center' }],
    ['C4', { bold: true, color: 'FF245C35', fill: 'FFDFF3E5' }],
    ['E4', { bold: true, color: 'FF8B3028', fill: 'FFFDE5E2' }],
    ['C5', { fill: 'FFDFF3E5', wrap: true }],
    ['E5', { fill: 'FFFDE5E2', wrap: true }],
    ['B6', { fill: 'FFF2F4F7', horizontal: null, vertical: 'center' }],
    ['C6', { fill: 'FFFFF2CC', horizontal: 'center' }],
    ['E6', { fill: 'FFFFF2CC', leftBorder: 'medium' }],
    ['E7', { fill: null, leftBorder: 'medium' }],
    ['D6', { fill: 'FFF2F4F7', leftBorder: null }],
  ])('sees the house style of %s', (ref, look) => {
    expect(book.sheets[0]!.cells[ref]).toMatchObject({ font: 'Arial', ...look });
  });
});
