// The house grid and the style-assignment rules of plain and grouped sheets.
import { describe, expect, it } from 'vitest';
import { plannedRows, planSheet, type SheetPlan } from './sheetPlan';
import { fixed } from './sheetText';
import type { CellValue, HeaderGroup, ReportSheet } from './types';

function cellAt(plan: SheetPlan, ref: string) {
  const [, letters, digits] = /^([A-Z]+)(\d+)$/.exec(ref)!;
  const column = [...letters!].reduce((sum, letter) => sum * 26 + letter.charCodeAt(0) - 64, 0) - 1;
  return plannedRows(plan).find((row) => row.row === Number(digits))?.cells.find((cell) => cell.column === column);
}

const formatAt = (plan: SheetPlan, ref: string) => cellAt(plan, ref)?.format;

// Columns A–B identity, C–D work, E–F absence, G total, H uncovered by any group.
const payrollGroups: HeaderGroup[] = [
  { label: 'Radnik', start: 0, end: 1, kind: 'identity' },
  { label: 'Evidencija sati', start: 2, end: 3, kind: 'work' },
  { label: 'Izostanci', start: 4, end: 5, kind: 'absence' },
  { label: 'Ukupno', start: 6, end: 6, kind: 'total' },
];
const headers = ['Radnik', 'OIB', 'Redovni', 'Prekov.', 'Bolov.', 'Ostalo', 'Ukupno', 'Napomena'];

function groupedSheet(rows: CellValue[][], headerGroups = payrollGroups): ReportSheet {
  return { name: 'Obračun plaće', title: 'Izvoz', subtitle: 'Firma', headers, rows, headerGroups };
}

describe('planSheet, plain layout', () => {
  const plan = planSheet(
    { name: 'Bolovanja', title: fixed('Evidencija bolovanja'), headers: ['Radnik', 'Od', 'Dana'], rows: [['Ana', '1. 2. 2026.', 3]] },
    'Bolovanja',
  );

  it('puts title, subtitle, headings in row 4 and data from row 5', () => {
    expect(plannedRows(plan).map((row) => [row.row, row.height])).toEqual([
      [1, 22],
      [2, 17],
      [4, 20],
      [5, undefined],
    ]);
    expect(cellAt(plan, 'A1')?.value).toBe('Evidencija bolovanja');
    expect(cellAt(plan, 'A2')?.value).toBe('');
    expect(cellAt(plan, 'C5')?.value).toBe(3);
  });

  it.each([
    ['A1', 1],
    ['A2', 2],
    ['A4', 3],
    ['C4', 3],
    ['A5', 0],
    ['B5', 0],
    ['C5', 0],
  ])('gives %s format %i', (ref, format) => {
    expect(formatAt(plan, ref)).toBe(format);
  });

  it('merges rows 1 and 2, filters from the headings and freezes nothing', () => {
    expect(plan.merges).toEqual(['A1:C1', 'A2:C2']);
    expect(plan.filter).toBe('A4:C5');
    expect(plan.frozen).toBe(false);
  });
});

describe('planSheet, group layout', () => {
  const plan = planSheet(
    groupedSheet([
      ['Ana', 'x', 8, 0, 8, 0, 16, 'tekst'],
      ['Ivo', 12345678901, 0, 2, 0, 'bilj.', 0, 3],
      ['Eva', null, 'n/a', 'n/a', 'n/a', 'n/a', 'n/a', 'n/a'],
    ]),
    'Obračun plaće',
  );

  it('puts groups in row 4, headings in row 5, data from row 6 and freezes A–B and rows 1–5', () => {
    expect(plannedRows(plan).map((row) => [row.row, row.height])).toEqual([
      [1, 22],
      [2, 17],
      [4, 18],
      [5, 20],
      [6, undefined],
      [7, undefined],
      [8, undefined],
    ]);
    expect(plan.frozen).toBe(true);
    expect(plan.filter).toBe('A5:H8');
  });

  it('gives the group row a cell in every column, the label in each start column', () => {
    const groupRow = plannedRows(plan).find((row) => row.row === 4)!;
    expect(groupRow.cells.map((cell) => cell.value)).toEqual(['Radnik', '', 'Evidencija sati', '', 'Izostanci', '', 'Ukupno', '']);
  });

  it('merges only ranges of two or more cells', () => {
    expect(plan.merges).toEqual(['A1:H1', 'A2:H2', 'A4:B4', 'C4:D4', 'E4:F4']);
  });

  it.each([
    // group labels and the rest of the group row
    ['A4', 4, 'identity label'],
    ['B4', 0, 'rest of a merged label'],
    ['C4', 5, 'work label'],
    ['E4', 6, 'absence label'],
    ['G4', 4, 'total label'],
    // headings
    ['A5', 7, 'heading outside work and absence'],
    ['C5', 8, 'heading in the first work group'],
    ['D5', 8, 'heading in the first work group'],
    ['E5', 9, 'heading in the first absence group'],
    ['H5', 7, 'heading outside any group'],
    // step 4 banding
    ['A6', 0, 'text, even column'],
    ['B6', 13, 'text, odd column'],
    ['B7', 15, 'number, odd column'],
    ['G7', 14, 'zero outside work and absence, even column'],
    ['H7', 15, 'number outside any group, odd column'],
    ['H6', 13, 'text outside any group, odd column'],
    // step 5: non-zero numbers in work and absence columns
    ['C6', 11, 'non-zero in a work column'],
    ['D6', 15, 'zero in a work column keeps the odd band'],
    ['C7', 14, 'zero in a work column keeps the even band'],
    ['D7', 11, 'non-zero in a work column, odd'],
    ['E6', 12, 'non-zero in the first absence column'],
    ['E7', 10, 'zero in the first absence column, even'],
    ['F7', 13, 'text in an absence column keeps its band'],
    ['F6', 15, 'zero in the second absence column'],
    ['G6', 14, 'non-zero in a total column is not coloured'],
    ['E8', 10, 'text in the first absence column, even'],
  ])('gives %s format %i (%s)', (ref, format) => {
    expect(formatAt(plan, ref)).toBe(format);
  });

  it('writes no cell for an absent value', () => {
    expect(cellAt(plan, 'B8')).toBeUndefined();
  });
});

describe('planSheet, which groups count as work or absence', () => {
  const row: CellValue[] = ['Ana', 'x', 5, 5, 5, 5, 5, 5];
  it.each([
    ['a label with "sat" is a work group whatever its kind', { label: 'Sati rada', start: 2, end: 2, kind: 'identity' }, 'C4', 5, 'C6', 11],
    ['a label with "Hour" is a work group', { label: 'Hours', start: 3, end: 3, kind: 'total' }, 'D4', 5, 'D6', 11],
    ['a label with "izost" is an absence group', { label: 'IZOSTANCI', start: 3, end: 3, kind: 'total' }, 'D4', 6, 'D6', 12],
    ['a label with "absence" is an absence group', { label: 'Absences', start: 2, end: 2, kind: 'identity' }, 'C4', 6, 'C6', 12],
    ['passing both tests makes a work group', { label: 'Sati izostanka', start: 2, end: 2, kind: 'absence' }, 'C4', 5, 'C6', 11],
    ['a total group stays uncoloured', { label: 'Ukupno', start: 2, end: 2, kind: 'total' }, 'C4', 4, 'C6', 14],
  ] as const)('%s', (_, group, labelRef, labelFormat, dataRef, dataFormat) => {
    const plan = planSheet(groupedSheet([row], [group as HeaderGroup]), 'x');
    expect(formatAt(plan, labelRef)).toBe(labelFormat);
    expect(formatAt(plan, dataRef)).toBe(dataFormat);
  });

  it('styles headings and the odd first absence column by the first work and absence groups only', () => {
    const groups: HeaderGroup[] = [
      { label: 'Radnik', start: 0, end: 0, kind: 'identity' },
      { label: 'Izostanci', start: 1, end: 2, kind: 'absence' },
      { label: 'Rad', start: 3, end: 4, kind: 'work' },
      { label: 'Drugi rad', start: 5, end: 5, kind: 'work' },
      { label: 'Druge izostanci', start: 6, end: 7, kind: 'absence' },
    ];
    const plan = planSheet(groupedSheet([['Ana', 'tekst', 0, 1, 1, 1, 1, 0]], groups), 'x');
    expect(['A5', 'B5', 'C5', 'D5', 'E5', 'F5', 'G5', 'H5'].map((ref) => formatAt(plan, ref))).toEqual([7, 9, 9, 8, 8, 7, 7, 7]);
    expect(['B6', 'C6', 'D6', 'F6', 'G6', 'H6'].map((ref) => formatAt(plan, ref))).toEqual([16, 14, 11, 11, 11, 15]);
  });
});

describe('planSheet, column widths and filter', () => {
  it.each([
    ['no data: heading length plus 2, at least 11', ['Radnik', 'Kalendarskih dana'], [], [11, 19]],
    ['the longest value wins', ['A'], [['Ana Horvat Kovačević']], [22]],
    ['a 50-character value is clamped to 38', ['A'], [['x'.repeat(50)]], [38]],
    ['numbers count in their decimal form', ['A'], [[1234567.891]], [13]],
    ['absent values count as empty', ['A'], [[null], [undefined]], [11]],
  ] as const)('%s', (_, headings, rows, widths) => {
    const plan = planSheet({ name: 'x', title: 't', headers: headings, rows: rows as unknown as CellValue[][] }, 'x');
    expect(plan.widths).toEqual(widths);
  });

  it('filters the heading row alone when there are no rows', () => {
    expect(planSheet({ name: 'x', title: 't', headers: ['A', 'B'], rows: [] }, 'x').filter).toBe('A4:B4');
  });

  it('a sheet without headings still has one column and no one-cell merges', () => {
    const plan = planSheet({ name: 'x', title: 't', headers: [], rows: [] }, 'x');
    expect(plan.filter).toBe('A4:A4');
    expect(plan.merges).toEqual([]);
    expect(plan.widths).toEqual([]);
  });
});

describe('planSheet, texts as written', () => {
  it.each([
    ['a formula-like name stays a text', '=SUM(A1:A9)', '=SUM(A1:A9)'],
    ['a plus, minus or at sign stays a text', '+385 1 234', '+385 1 234'],
    ['a vertical tab is dropped', 'Ana\u000bHorvat', 'AnaHorvat'],
    ['U+FFFE and U+FFFF are dropped', 'a\uFFFEb\uFFFFc', 'abc'],
    ['an unpaired surrogate is dropped', 'a\uD800b\uDC00c', 'abc'],
    ['a surrogate pair stays', 'Ana 😀', 'Ana 😀'],
    ['tabs and line breaks stay', 'a\tb\nc', 'a\tb\nc'],
  ])('%s', (_, value, written) => {
    const plan = planSheet({ name: 'x', title: 't', headers: ['A'], rows: [[value]] }, 'x');
    expect(cellAt(plan, 'A5')?.value).toBe(written);
  });

  it('writes non-finite numbers as absent', () => {
    const plan = planSheet({ name: 'x', title: 't', headers: ['A', 'B'], rows: [[Number.NaN, Infinity]] }, 'x');
    expect(plannedRows(plan).find((row) => row.row === 5)?.cells).toEqual([]);
  });
});
