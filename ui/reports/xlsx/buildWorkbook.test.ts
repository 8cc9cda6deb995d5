// One fixture workbook unpacked and checked part by part.
import { unzipSync } from 'fflate';
import { describe, expect, it } from 'vitest';
import { buildWorkbook } from './buildWorkbook';
import { fflateDeflate, nativeDeflate } from './deflate';
import { fixed } from './sheetText';
import { STYLESHEET_XML } from './styles';
import { readWorkbook } from './testing/readWorkbook';
import { findAll, findOne } from './testing/xmlTree';
import type { ReportSheet } from './types';

const payroll: ReportSheet = {
  name: fixed('Obračun plaće'),
  title: fixed('Izvoz za obračun plaće — siječanj 2026.'),
  subtitle: 'Kontrola d.o.o. · OIB 12345678903',
  headers: ['Radnik', 'OIB', 'Redovni sati', 'Bolovanje', 'Ukupno'],
  headerGroups: [
    { label: 'Radnik', start: 0, end: 1, kind: 'identity' },
    { label: 'Evidencija sati', start: 2, end: 2, kind: 'work' },
    { label: 'Izostanci', start: 3, end: 3, kind: 'absence' },
    { label: 'Ukupno', start: 4, end: 4, kind: 'total' },
  ],
  rows: [
    ['=HYPERLINK("http://x","klik")', '12345678903', 160, 8, 168],
    ['<img src=x onerror=alert(1)>', '@SUM(1)', 0, 0, 0],
    ['  Ivo & "Eva"  ', '-1', 1.5, null, 1.5],
    ['Ana\u000bHorvat\uFFFF', '_x0041_', 0, 0, 0],
  ],
};
const card: ReportSheet = { name: "'Karton: Ana'", title: 'Karton radnika — Ana', headers: ['Podatak', 'Vrijednost'], rows: [] };

const bytes = await buildWorkbook([payroll, card]);
const book = readWorkbook(bytes);
const [payrollSheet, cardSheet] = book.sheets;

describe('buildWorkbook package', () => {
  it('holds exactly the parts of a workbook, all well-formed XML', () => {
    expect([...book.parts.keys()].sort()).toEqual([
      '[Content_Types].xml',
      '_rels/.rels',
      'docProps/app.xml',
      'docProps/core.xml',
      'xl/_rels/workbook.xml.rels',
      'xl/sharedStrings.xml',
      'xl/styles.xml',
      'xl/workbook.xml',
      'xl/worksheets/sheet1.xml',
      'xl/worksheets/sheet2.xml',
    ]);
  });

  it('compresses every part with deflate', () => {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const methods: number[] = [];
    for (let at = 0; view.getUint32(at, true) === 0x04034b50; ) {
      methods.push(view.getUint16(at + 8, true));
      at += 30 + view.getUint16(at + 26, true) + view.getUint16(at + 28, true) + view.getUint32(at + 18, true);
    }
    expect(methods).toEqual(Array(10).fill(8));
  });

  it('holds the same parts whichever deflater compressed them', async () => {
    const parts = (workbook: Uint8Array) => Object.entries(unzipSync(workbook)).map(([path, data]) => [path, new TextDecoder().decode(data)]);
    const [native, script] = await Promise.all([buildWorkbook([payroll, card], nativeDeflate), buildWorkbook([payroll, card], fflateDeflate)]);
    expect(parts(native)).toEqual(parts(script));
    expect(parts(native).map(([path]) => path)).toEqual([...book.parts.keys()]);
  });

  it('declares every sheet and its relationship', () => {
    const overrides = findAll(book.parts.get('[Content_Types].xml')!, 'Override').map((entry) => entry.attributes.PartName);
    expect(overrides).toEqual(expect.arrayContaining(['/xl/worksheets/sheet1.xml', '/xl/worksheets/sheet2.xml', '/xl/sharedStrings.xml']));
    const targets = findAll(book.parts.get('xl/_rels/workbook.xml.rels')!, 'Relationship').map((entry) => entry.attributes.Target);
    expect(targets).toEqual(['worksheets/sheet1.xml', 'worksheets/sheet2.xml', 'styles.xml', 'sharedStrings.xml']);
  });

  it('names the sheets in order by the sheet-name rule and keeps their filter names', () => {
    expect(book.sheets.map((sheet) => sheet.name)).toEqual(['Obračun plaće', 'Karton  Ana']);
    const filters = findAll(book.parts.get('xl/workbook.xml')!, 'definedName').map((entry) => entry.text);
    expect(filters).toEqual(["'Obračun plaće'!$A$5:$E$9", "'Karton  Ana'!$A$4:$B$4"]);
  });

  it('sets the document properties', () => {
    const core = book.parts.get('docProps/core.xml')!;
    expect(findOne(core, 'dc:title').text).toBe('ORVENTA Dovrika');
    expect(findOne(core, 'dc:creator').text).toBe('ORVENTA');
    expect(findOne(book.parts.get('docProps/app.xml')!, 'Company').text).toBe('ORVENTA');
  });
});

describe('buildWorkbook styles part', () => {
  const styles = book.parts.get('xl/styles.xml')!;
  const xfs = findAll(findOne(styles, 'cellXfs'), 'xf');

  it('is the fixed stylesheet with its counts', () => {
    const decoded = new TextDecoder().decode(unzipSync(bytes)['xl/styles.xml']);
    expect(decoded).toBe(STYLESHEET_XML);
    expect(decoded.startsWith('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>')).toBe(true);
    expect(['numFmts', 'fonts', 'fills', 'borders', 'cellStyleXfs', 'cellXfs', 'cellStyles', 'dxfs', 'tableStyles'].map((name) => findOne(styles, name).attributes.count)).toEqual(
      ['0', '6', '7', '3', '1', '17', '1', '0', '0'],
    );
    expect(findOne(styles, 'tableStyles').attributes).toMatchObject({ defaultTableStyle: 'TableStyleMedium2', defaultPivotStyle: 'PivotStyleLight16' });
    expect(findOne(styles, 'cellStyle').attributes).toEqual({ name: 'Normal', xfId: '0', builtinId: '0' });
  });

  it.each([
    [0, '0 0 0', '', ''],
    [1, '1 0 0', 'Font Alignment', '- center -'],
    [2, '2 0 0', 'Font', ''],
    [3, '3 2 1', 'Font Fill Border Alignment', 'center center 1'],
    [4, '3 2 1', 'Font Fill Border Alignment', 'center center -'],
    [5, '4 3 1', 'Font Fill Border Alignment', 'center center -'],
    [6, '5 4 1', 'Font Fill Border Alignment', 'center center -'],
    [7, '3 2 1', 'Font Fill Border Alignment', 'center center 1'],
    [8, '4 3 1', 'Font Fill Border Alignment', 'center center 1'],
    [9, '5 4 1', 'Font Fill Border Alignment', 'center center 1'],
    [10, '0 0 2', 'Border Alignment', 'center center -'],
    [11, '0 5 0', 'Fill Alignment', 'center center -'],
    [12, '0 5 2', 'Fill Border Alignment', 'center center -'],
    [13, '0 6 0', 'Fill Alignment', '- center -'],
    [14, '0 0 0', 'Alignment', 'center center -'],
    [15, '0 6 0', 'Fill Alignment', 'center center -'],
    [16, '0 6 2', 'Fill Border Alignment', 'center center -'],
  ])('cell format %i uses font, fill, border %s, applies %s, aligns %s', (index, ids, apply, alignment) => {
    const xf = xfs[index]!;
    expect([xf.attributes.fontId, xf.attributes.fillId, xf.attributes.borderId].join(' ')).toBe(ids);
    expect(xf.attributes).toMatchObject({ numFmtId: '0', xfId: '0' });
    const flags = ['Font', 'Fill', 'Border', 'Alignment'].filter((flag) => xf.attributes[`apply${flag}`] === '1');
    expect(flags.join(' ')).toBe(apply);
    const align = xf.children.find((child) => child.name === 'alignment');
    expect(align ? [align.attributes.horizontal ?? '-', align.attributes.vertical ?? '-', align.attributes.wrapText ?? '-'].join(' ') : '').toBe(alignment);
  });

  it('has the fonts, fills and borders of the house style', () => {
    const fonts = findAll(findOne(styles, 'fonts'), 'font').map(
      (font) => `${font.children.some((c) => c.name === 'b') ? 'b' : '-'} ${findOne(font, 'sz').attributes.val} ${font.children.find((c) => c.name === 'color')?.attributes.rgb ?? '-'} ${findOne(font, 'name').attributes.val} ${findOne(font, 'family').attributes.val}`,
    );
    expect(fonts).toEqual(['- 10 - Arial 2', 'b 14 FF173F68 Arial 2', '- 10 FF5B6F84 Arial 2', 'b 10 FFFFFFFF Arial 2', 'b 10 FF245C35 Arial 2', 'b 10 FF8B3028 Arial 2']);
    const fills = findAll(findOne(styles, 'fills'), 'patternFill').map(
      (fill) => `${fill.attributes.patternType} ${fill.children.map((c) => c.attributes.rgb ?? c.attributes.indexed).join(' ')}`.trim(),
    );
    expect(fills).toEqual(['none', 'gray125', 'solid FF1F5F99 64', 'solid FFDFF3E5 64', 'solid FFFDE5E2 64', 'solid FFFFF2CC 64', 'solid FFF2F4F7 64']);
    const borders = findAll(findOne(styles, 'borders'), 'border').map((border) =>
      border.children.map((side) => `${side.name}:${side.attributes.style ?? ''}${side.children[0] ? `/${side.children[0].attributes.rgb}` : ''}`).join(' '),
    );
    expect(borders).toEqual([
      'left: right: top: bottom: diagonal:',
      'left:thin/FFB7CADC right:thin/FFB7CADC top:thin/FFB7CADC bottom:thin/FFB7CADC diagonal:',
      'left:medium/FFBA6258 right: top: bottom: diagonal:',
    ]);
  });
});

describe('buildWorkbook worksheets', () => {
  it('writes every text as a shared-string text cell, never as a formula', () => {
    expect(findAll(payrollSheet!.xml, 'f')).toEqual([]);
    const textCells = findAll(payrollSheet!.xml, 'c').filter((cell) => cell.attributes.t !== undefined);
    expect(new Set(textCells.map((cell) => cell.attributes.t))).toEqual(new Set(['s']));
    expect(['A6', 'B7', 'B8', 'A7'].map((ref) => payrollSheet!.cells.get(ref)?.value)).toEqual([
      '=HYPERLINK("http://x","klik")',
      '@SUM(1)',
      '-1',
      '<img src=x onerror=alert(1)>',
    ]);
  });

  it('keeps blanks, escapes markup and drops forbidden characters in the shared strings', () => {
    const sst = book.parts.get('xl/sharedStrings.xml')!;
    const items = findAll(sst, 'si');
    expect(sst.attributes.uniqueCount).toBe(String(items.length));
    expect(Number(sst.attributes.count)).toBeGreaterThan(items.length);
    expect(payrollSheet!.cells.get('A8')?.value).toBe('  Ivo & "Eva"  ');
    expect(items.map((item) => findOne(item, 't')).find((t) => t.text === '  Ivo & "Eva"  ')?.attributes['xml:space']).toBe('preserve');
    expect(payrollSheet!.cells.get('A9')?.value).toBe('AnaHorvat');
    // A literal _xHHHH_ is escaped so that clients do not decode it into a character.
    expect(payrollSheet!.cells.get('B9')?.value).toBe('_x005F_x0041_');
  });

  it('writes numbers as numeric cells and no cell for an absent value', () => {
    expect(payrollSheet!.cells.get('C6')).toEqual({ value: 160, style: 11 });
    expect(payrollSheet!.cells.get('E8')).toEqual({ value: 1.5, style: 14 });
    expect(payrollSheet!.cells.has('D8')).toBe(false);
  });

  it('merges title, subtitle and multi-column groups only', () => {
    expect(findAll(payrollSheet!.xml, 'mergeCell').map((merge) => merge.attributes.ref)).toEqual(['A1:E1', 'A2:E2', 'A4:B4']);
    expect(findOne(payrollSheet!.xml, 'mergeCells').attributes.count).toBe('3');
  });

  it('freezes columns A–B and rows 1–5 of the group sheet only', () => {
    expect(findOne(payrollSheet!.xml, 'pane').attributes).toEqual({
      xSplit: '2',
      ySplit: '5',
      topLeftCell: 'C6',
      activePane: 'bottomRight',
      state: 'frozen',
    });
    expect(findAll(cardSheet!.xml, 'pane')).toEqual([]);
    expect(findOne(payrollSheet!.xml, 'sheetView').attributes.tabSelected).toBe('1');
    expect(findOne(cardSheet!.xml, 'sheetView').attributes.tabSelected).toBeUndefined();
  });

  it('writes the filter, widths and row heights', () => {
    expect(findOne(payrollSheet!.xml, 'autoFilter').attributes.ref).toBe('A5:E9');
    expect(findAll(payrollSheet!.xml, 'col').map((col) => [col.attributes.min, col.attributes.width, col.attributes.customWidth])).toEqual([
      ['1', '31', '1'],
      ['2', '13', '1'],
      ['3', '14', '1'],
      ['4', '11', '1'],
      ['5', '11', '1'],
    ]);
    expect(findAll(payrollSheet!.xml, 'row').map((row) => `${row.attributes.r}:${row.attributes.ht ?? ''}`)).toEqual(['1:22', '2:17', '4:18', '5:20', '6:', '7:', '8:', '9:']);
    expect(findAll(cardSheet!.xml, 'row').map((row) => `${row.attributes.r}:${row.attributes.ht ?? ''}`)).toEqual(['1:22', '2:17', '4:20']);
  });

  it('orders the worksheet elements as the schema requires', () => {
    const order = payrollSheet!.xml.children.map((child) => child.name);
    expect(order).toEqual(['dimension', 'sheetViews', 'sheetFormatPr', 'cols', 'sheetData', 'autoFilter', 'mergeCells', 'pageMargins']);
  });

  it('refuses a workbook without sheets', async () => {
    await expect(buildWorkbook([])).rejects.toThrow('Radna knjiga mora imati barem jedan list.');
  });
});
