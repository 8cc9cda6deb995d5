// The record card's sheets and printed card on a small register.
import { describe, expect, it } from 'vitest';
import { recordCardDocument, recordCardSheets } from './recordCard';
import { inputs, ivan, reportCompany, written } from '../testing/reportFixture';
import { plainText } from '../text';

describe('the record card sheets', () => {
  const sheets = recordCardSheets(inputs());

  it('are the eight sheets in order, titled with the name', () => {
    expect(sheets.map((s) => [plainText(s.name), plainText(s.title)])).toEqual([
      ['Karton radnika', 'Karton radnika — ANA HORVAT'],
      ['Godišnji odmori', 'Godišnji odmori — ANA HORVAT'],
      ['Bolovanja', 'Bolovanja — ANA HORVAT'],
      ['Neopravdani izostanci', 'Neopravdani izostanci — ANA HORVAT'],
      ['Obiteljski dopusti', 'Rodiljni i obiteljski dopusti — ANA HORVAT'],
      ['Plaćeni i neplaćeni', 'Plaćeni i neplaćeni dopusti — ANA HORVAT'],
      ['Posebni izostanci', 'Posebni izostanci — ANA HORVAT'],
      ['Isplate GO', 'Naknade za neiskorišteni GO — ANA HORVAT'],
    ]);
    expect(plainText(sheets[0].subtitle)).toBe('Kontrola d.o.o. · Ilica 1, 10000 Zagreb · OIB: 94577403194 · godina 2025 · stanje 15. 06. 2025.');
  });

  it('lists the twelve facts with the figures as numbers', () => {
    expect(sheets[0].rows.map(written)).toEqual([
      ['Šifra', 'A1'],
      ['OIB', '12345678903'],
      ['Zaposlen od', '01. 01. 2020.'],
      ['Datum odjave', '—'],
      ['Osnovno pravo', 22],
      ['Trajni dodatak', 2],
      ['Godišnja korekcija', 1],
      ['Preneseno iz prethodne godine', 0],
      ['Iskorišteno', 15],
      ['Rezervirano', 5],
      ['Isplaćeno', 0],
      ['Preostalo', 3],
    ]);
  });

  it('lists every annual leave in stored order, the cancelled one with its working days', () => {
    expect(sheets[1].rows.map(written)).toEqual([
      ['10. 02. 2025.', '14. 02. 2025.', 5, 'Otkazano', ''],
      ['24. 03. 2025.', '04. 04. 2025.', 10, 'Iskorišteno', 'Proljeće'],
      ['14. 04. 2025.', '18. 04. 2025.', 5, 'Iskorišteno', ''],
      ['07. 07. 2025.', '11. 07. 2025.', 5, 'Nadolazeći godišnji', 'Kontrola'],
    ]);
  });

  it('gives whole-day unexcused absences their text and missing numbers an empty text', () => {
    expect(sheets[3].rows.map(written)).toEqual([
      ['10. 03. 2025.', '10. 03. 2025.', 1, 'Cijeli dan', 'Naknadno opravdano', ''],
      ['12. 03. 2025.', '12. 03. 2025.', 1, 3, 'Evidentirano', 'Kasni'],
    ]);
    expect(sheets[7].rows.map(written)).toEqual([
      [2023, 2, '01. 02. 2024.', '', '', 'Isplaćeno', ''],
      [2024, 3, '31. 01. 2025.', 240.5, 'OB-1', 'Poništeno', 'Prva'],
    ]);
  });

  it('still gives an employee without records every sheet, with headings and no rows', () => {
    const empty = recordCardSheets(inputs({ employeeId: 'ivan' }, { company: reportCompany([ivan]) }));
    expect(empty).toHaveLength(8);
    expect(empty.slice(1).every((s) => s.rows.length === 0 && s.headers.length > 0)).toBe(true);
  });

  it('gives nothing without a selected employee', () => {
    expect(recordCardSheets(inputs({ employeeId: null }))).toEqual([]);
  });
});

describe('the printed record card', () => {
  const document = recordCardDocument(inputs());
  const kinds = document.blocks.map((b) => b.kind);

  it('runs heading, facts, figures, the two notes, seven sections and the signature', () => {
    expect(kinds).toEqual(['heading', 'info', 'summary', 'note', 'note', ...Array(7).fill(['section', 'table']).flat(), 'signature']);
    const summary = document.blocks[2];
    expect(summary.kind === 'summary' && summary.figures).toEqual([
      ['Pravo', 23],
      ['Preneseno', 0],
      ['Iskorišteno', 15],
      ['Rezervirano', 5],
      ['Isplaćeno', 0],
      ['Preostalo', 3],
    ]);
  });

  it('prints a dash for a missing document number and gross amount', () => {
    const payouts = document.blocks.at(-2)!;
    expect(payouts.kind === 'table' && payouts.rows.map(written)).toEqual([
      [2023, 2, '01. 02. 2024.', '—', '—', 'Isplaćeno', ''],
      [2024, 3, '31. 01. 2025.', 240.5, 'OB-1', 'Poništeno', 'Prva'],
    ]);
  });

  it('writes the bonus note with its start date and reason', () => {
    const note = document.blocks[3];
    expect(note.kind === 'note' && note.parts.map((p) => plainText(typeof p === 'object' && p && 'bold' in p ? p.bold : p))).toEqual([
      'Trajni dodatak +2 dana od 01. 01. 2024.:',
      ' ',
      'Kolektivni ugovor',
    ]);
  });

  it('keeps the document frame alone without an employee', () => {
    const alone = recordCardDocument(inputs({ employeeId: 'nobody' }));
    expect(alone.blocks).toEqual([]);
    expect(alone.header).toEqual({
      companyName: 'Kontrola d.o.o.',
      otherCompanyLines: ['Ilica 1, 10000 Zagreb', 'OIB: 94577403194'],
      title: 'Karton radnika',
      createdOn: '15. 06. 2025.',
    });
  });
});
