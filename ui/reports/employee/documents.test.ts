// The annual-leave decision and the unpaid-leave request, printed and as sheets.
import { describe, expect, it } from 'vitest';
import { decisionDocument, decisionLeaves, decisionSheets } from './decision';
import { unpaidRequestDocument, unpaidRequestSheets } from './unpaidRequest';
import { ana, inputs, reportCompany, written, zeljko } from '../testing/reportFixture';
import { employee } from '../../domain/testing/fixtures';
import type { DocumentBlock } from '../printedDocument';
import { plainText, type ReportText } from '../text';

/** The running text of a printed block, bold pieces included. */
function prose(block: DocumentBlock | undefined): string {
  if (!block || !('parts' in block)) return '';
  return block.parts.map((part) => plainText(typeof part === 'object' && part !== null && 'bold' in part ? part.bold : (part as ReportText))).join('');
}

describe('the annual-leave decision', () => {
  it('offers the leaves that are not cancelled, earliest first', () => {
    expect(decisionLeaves(ana).map((l) => l.id)).toEqual(['l-march', 'l-easter', 'l-summer']);
  });

  it.each([
    ['a five-day week returns on the Tuesday after Easter Monday', 'ana', 'l-easter', '22. 04. 2025.'],
    ['a six-day week returns on the Saturday', 'zeljko', 'z-easter', '19. 04. 2025.'],
  ])('%s', (_, employeeId, leaveId, back) => {
    const [sheet] = decisionSheets(inputs({ employeeId, leaveId }));
    expect(sheet.rows.map(written)[0][5]).toBe(back);
  });

  it('writes one row of the default leave', () => {
    const [sheet] = decisionSheets(inputs());
    expect(plainText(sheet.name)).toBe('Odluka');
    expect(plainText(sheet.title)).toBe('Odluka o godišnjem — ANA HORVAT');
    expect(sheet.rows.map(written)).toEqual([['ANA HORVAT', 'A1', '24. 03. 2025.', '04. 04. 2025.', 10, '07. 04. 2025.', 'Proljeće']]);
  });

  it('prints its own wording in Croatian and in English, dates in the report language', () => {
    const hr = decisionDocument(inputs());
    expect(prose(hr.blocks[2])).toBe(
      'Radniku ANA HORVAT, šifra A1, odobrava se korištenje godišnjeg odmora u razdoblju od 24. 03. 2025. do 04. 04. 2025., u trajanju od 10 radnih dana.',
    );
    expect(prose(hr.blocks[3])).toBe('Radnik se vraća na posao dana 07. 04. 2025. Evidentirana napomena: Proljeće.');
    const en = decisionDocument(inputs({}, { language: 'en' }));
    expect(plainText((en.blocks[0] as { text: ReportText }).text)).toBe('ANNUAL LEAVE USE DECISION');
    expect(prose(en.blocks[2])).toBe(
      'Employee ANA HORVAT, code A1, is granted annual leave from 24/03/2025 to 04/04/2025, for a total of 10 working days.',
    );
    expect(prose(en.blocks[3])).toBe('The employee returns to work on 07/04/2025. Recorded note: Proljeće.');
    expect(en.blocks.at(-1)).toEqual({ kind: 'signature', variant: 'worker' });
  });

  it('gives nothing for an employee whose only leaves are cancelled, the header alone in print', () => {
    const cancelled = employee({ id: 'c', leaves: [{ id: 'x', start: '2025-02-03', end: '2025-02-04', note: '', status: 'otkazano' }] });
    const only = inputs({ employeeId: 'c' }, { company: reportCompany([cancelled]) });
    expect(decisionSheets(only)).toEqual([]);
    expect(decisionDocument(only).blocks).toEqual([]);
  });
});

describe('the unpaid-leave request', () => {
  it('writes "Osobni razlozi" for a leave without reason and note, the request date in the report language', () => {
    const [hr] = unpaidRequestSheets(inputs({ requestReason: 'edited', requestDate: '2025-04-30' }));
    expect(plainText(hr.name)).toBe('Zahtjev');
    expect(hr.headers.map(plainText)).toEqual(['Podnositelj', 'Poslodavac', 'Od', 'Do', 'Razlog', 'Datum zahtjeva']);
    expect(hr.rows.map(written)).toEqual([['ANA HORVAT', 'Kontrola d.o.o.', '05. 05. 2025.', '06. 05. 2025.', 'Osobni razlozi', '30. 04. 2025.']]);
    const [en] = unpaidRequestSheets(inputs({ requestDate: '2025-04-30' }, { language: 'en' }));
    expect(plainText(en.name)).toBe('Unpaid leave request');
    expect(plainText(en.title)).toBe('Unpaid leave request — ANA HORVAT');
    expect(en.rows.map(written)[0].slice(4)).toEqual(['Personal reasons', '30/04/2025']);
  });

  it('prints the edited reason, or a blank line when it is empty, and no signature block', () => {
    const edited = unpaidRequestDocument(inputs({ requestReason: 'Obiteljski razlozi' }));
    expect(edited.blocks.find((b) => b.kind === 'reason')).toMatchObject({ text: { data: 'Obiteljski razlozi' } });
    expect(edited.blocks.some((b) => b.kind === 'signature')).toBe(false);
    const empty = unpaidRequestDocument(inputs());
    expect(empty.blocks.find((b) => b.kind === 'reason')).toMatchObject({ text: { data: '' } });
    expect(prose(empty.blocks[2])).toBe('Molim poslodavca da mi odobri neplaćeni dopust u razdoblju od 05. 05. 2025. do 06. 05. 2025.');
  });

  it('gives nothing for an employee without unpaid leave', () => {
    expect(unpaidRequestSheets(inputs({ employeeId: zeljko.id }))).toEqual([]);
    expect(unpaidRequestDocument(inputs({ employeeId: zeljko.id })).blocks).toEqual([]);
  });
});
