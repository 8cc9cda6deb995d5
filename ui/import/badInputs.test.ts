// Hostile and broken files: each gets its own text or a refused row each, and nothing is changed.
import { describe, expect, it } from 'vitest';
import { employee } from '../domain/testing/fixtures';
import { applyPlan } from './applyImport';
import * as text from './messages';
import { readInBackground } from './readInBackground';
import { readSpreadsheet } from './readSpreadsheet';
import { csvBytes, NOW, planOf, register, workbookOf } from './testing/plans';
import { deflatedRepeats, inlineSheet, workbookParts, zipOf } from './testing/zipFixture';

const ENTITIES = '<!DOCTYPE sst [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]>';
const SST = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main';

function compoundFile(streamName?: string): Uint8Array {
  const bytes = new Uint8Array(4096);
  bytes.set([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1]);
  if (streamName) [...streamName].forEach((ch, i) => (bytes[1024 + i * 2] = ch.charCodeAt(0)));
  return bytes;
}

const refusals: Array<[string, () => Uint8Array, string, string]> = [
  ['a zip bomb', () => zipOf(workbookParts(deflatedRepeats(300))), 'bomb.xlsx', text.UNPACKS_TOO_LARGE],
  [
    'XML with a DOCTYPE and entities',
    () => zipOf(workbookParts(inlineSheet([['OIB']]), `<?xml version="1.0"?>${ENTITIES}<sst xmlns="${SST}"><si><t>&b;</t></si></sst>`)),
    'entiteti.xlsx',
    text.UNSAFE_XML,
  ],
  ['an entity never declared', () => zipOf(workbookParts(`<?xml version="1.0"?><worksheet xmlns="${SST}"><sheetData><row r="1"><c t="inlineStr"><is><t>&xxe;</t></is></c></row></sheetData></worksheet>`)), 'xxe.xlsx', text.UNSAFE_XML],
  ['a 50 MB file', () => new Uint8Array(50 * 1024 * 1024), 'velika.csv', text.TOO_LARGE],
  ['more rows than the import reads', () => csvBytes(`OIB;Vrsta;Od;Do\n${'1;GO;1.1.2025;1.1.2025\n'.repeat(200_001)}`), 'redovi.csv', text.TOO_MANY_ROWS],
  ['an empty sheet', () => zipOf(workbookParts(inlineSheet([]))), 'prazno.xlsx', text.NO_DATA],
  ['a CSV in an unknown encoding', () => new Uint8Array([0x4f, 0x49, 0x42, 0x3b, 0x81, 0x8d, 0x3b, 0x0a, 0x31, 0x90, 0x0a]), 'nepoznato.csv', text.UNKNOWN_ENCODING],
  ['a CSV in UTF-16 without its byte-order mark', () => new Uint8Array([0x4f, 0, 0x49, 0, 0x42, 0, 0x0a, 0]), 'utf16.csv', text.UNKNOWN_ENCODING],
  ['an old .xls workbook', () => compoundFile(), 'stara.xls', text.OLD_EXCEL],
  ['an encrypted workbook', () => compoundFile('EncryptedPackage'), 'lozinka.xlsx', text.ENCRYPTED],
  ['a picture named as a workbook', () => new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d]), 'slika.xlsx', text.NOT_A_SPREADSHEET],
  ['a web page saved as .xls', () => csvBytes('<html><body><table><tr><td>OIB</td></tr></table></body></html>'), 'stranica.xls', text.NOT_A_SPREADSHEET],
  ['a damaged package', () => zipOf(workbookParts(inlineSheet([['OIB']]))).subarray(0, 200), 'osteceno.xlsx', text.DAMAGED_WORKBOOK],
];

describe('files the import refuses whole', () => {
  // Unpacking a bomb to its limit and reading 200 000 rows is real work: give a busy machine room.
  it.each(refusals)('%s gets its own text', (_case, bytes, name, message) => {
    expect(readSpreadsheet(bytes(), name)).toEqual({ ok: false, message });
  }, 60_000);

  it('never loads a file whose size is already too large', async () => {
    let read = false;
    const file = { name: 'velika.xlsx', size: 50 * 1024 * 1024, arrayBuffer: async () => ((read = true), new ArrayBuffer(0)) };
    expect(await readInBackground(file)).toEqual({ ok: false, message: text.TOO_LARGE });
    expect(read).toBe(false);
  });
});

const ANA = employee({ id: 'emp-1', code: 'A1', name: 'ANA HORVAT', oib: '12345678903', workedForAnotherEmployerInStartYear: false, sixMonthWaitingApplies: true });

describe('files whose rows are refused one by one', () => {
  it('takes 100 000 rows, refusing each that names no employee, and changes nothing before the confirmation', () => {
    const document = register({ employees: [ANA] });
    const before = structuredClone(document);
    const workbook = workbookOf(csvBytes(`OIB;Vrsta;Od;Do\n${'69435151530;GO;1.1.2025;1.1.2025\n'.repeat(100_000)}`), 'redovi.csv');
    const plan = planOf(document, workbook);
    expect(plan.rows).toHaveLength(100_000);
    expect(plan.counts.refused).toBe(100_000);
    expect(document).toEqual(before);
    expect(applyPlan(document, plan, NOW)).toBe(document);
  });

  it('keeps cells starting with = + - and @ as text, never as formulas', () => {
    const workbook = workbookOf(csvBytes('Šifra;Ime i prezime;OIB;Datum zaposlenja\n=1+2;@SUM(A1:A9);+385 91 234;1.1.2019\n'), 'formule.csv');
    const plan = planOf(register(), workbook);
    expect(plan.rows.map((r) => r.outcome)).toEqual(['new']);
    expect(applyPlan(plan.base, plan, NOW).employees[0]).toMatchObject({ code: '=1+2', name: '@SUM(A1:A9)', oib: '+38591234' });
  });

  it('reads half an emoji in a cell as U+FFFD, so that the imported register can be saved', () => {
    const workbook = {
      fileName: 'polovica.xlsx',
      sheets: [{ name: 'List1', rows: [
        { number: 1, cells: ['Šifra', 'Ime i prezime', 'OIB', 'Datum zaposlenja'] },
        { number: 2, cells: ['A\ud83d', 'ana \ude00 horvat \ud83d\ude00', '+385 91 234', '1.1.2019'] },
      ] }],
    };
    const plan = planOf(register(), workbook);
    expect(plan.rows.map((r) => r.outcome)).toEqual(['new']);
    expect(applyPlan(plan.base, plan, NOW).employees[0]).toMatchObject({ code: 'A\ufffd', name: 'ANA \ufffd HORVAT \ud83d\ude00' });
  });

  it('reads a negative number and a formula\'s cached value as written, never as a calculation', () => {
    const sheet = `<?xml version="1.0"?><worksheet xmlns="${SST}"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>Šifra</t></is></c><c r="B1" t="inlineStr"><is><t>Prijenos</t></is></c></row><row r="2"><c r="A2" t="inlineStr"><is><t>A1</t></is></c><c r="B2"><f>1/0</f><v>3</v></c></row><row r="3"><c r="A3" t="str"><f>"A"&amp;"1"</f><v>A1</v></c><c r="B3"><v>-2</v></c></row></sheetData></worksheet>`;
    const plan = planOf(register({ employees: [ANA] }), workbookOf(zipOf(workbookParts(sheet)), 'formule.xlsx'));
    expect(plan.rows.map((r) => [r.outcome, r.message])).toEqual([
      ['carryover', '0 → 3 dana'],
      ['refused', 'Preneseni dani ne mogu biti negativni.'],
    ]);
  });

  it('leaves columns under a merged header unchosen, and refuses their rows until the office chooses them', () => {
    const sheet = inlineSheet(
      [
        ['OIB', 'Vrsta', 'Razdoblje', ''],
        ['12345678903', 'Bolovanje', '10.2.2025', '12.2.2025'],
      ],
      '<mergeCells count="1"><mergeCell ref="C1:D1"/></mergeCells>',
    );
    const workbook = workbookOf(zipOf(workbookParts(sheet)), 'spojeno.xlsx');
    const plan = planOf(register({ employees: [ANA] }), workbook);
    expect(plan.rows.map((r) => [r.outcome, r.message])).toEqual([['refused', 'Upišite početni i završni datum.']]);
  });
});
