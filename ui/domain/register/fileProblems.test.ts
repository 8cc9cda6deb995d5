import { describe, expect, it } from 'vitest';
import { company, employee } from '../testing/fixtures';
import { readStoredDocument } from './document';
import { fileReadingProblems, isPossibleDate, loadQuestion } from './fileProblems';

const TODAY = '2025-12-01';
const twelve = Array.from({ length: 12 }, (_, i) => employee({ id: `e-${i}`, name: `RADNIK ${i}` }));

function problemsOf(content: object, current?: ReturnType<typeof readStoredDocument>) {
  return fileReadingProblems(content, readStoredDocument(content, TODAY), current);
}

describe('what of a loaded file could not be read', () => {
  it.each<[string, boolean]>([
    ['2026-02-28', true],
    ['2024-02-29', true],
    ['2026-02-30', false],
    ['2025-02-29', false],
    ['99999-01-01', false],
    ['0000-00-00', false],
    ['2026-13-01', false],
    ['2026-1-5', false],
  ])('%s is a possible date: %s', (text, possible) => {
    expect(isPossibleDate(text)).toBe(possible);
  });

  it.each<[string, unknown]>([
    ['a text', 'smeće'],
    ['an empty list', []],
    ['a list of numbers', [1, 2, 3]],
  ])('names a companies list that is %s', (_case, companies) => {
    const content = { ...company({ company: 'Alfa', employees: twelve }), multiCompanyVersion: 1, companies };
    expect(problemsOf(content)).toEqual(['Popis poduzeća u datoteci nije moguće pročitati; učitava se samo poduzeće s vrha datoteke.']);
  });

  it('says so when the twelve employees of the top level are not in the register it gives', () => {
    const content = { ...company({ company: 'Alfa', employees: twelve }), multiCompanyVersion: 1, companies: [{ id: 'x', data: { ...company({ company: 'Prazno' }), employees: [] } }, 7] };
    expect(problemsOf(content)).toEqual([
      'Poduzeća u datoteci koja nije moguće pročitati: 1.',
      'Zaposlenika na vrhu datoteke: 12; u učitanom registru: 0.',
    ]);
  });

  it('names impossible dates, and leaves a date-shaped phone number alone', () => {
    const staff = [employee({ id: 'a', employmentStart: '2026-02-30' }), employee({ id: 'b', employmentStart: '2020-01-01', employmentEnd: '99999-01-01', leaves: [{ id: 'l', startDate: '0000-00-00', endDate: '2026-01-02' }] as never })];
    const content = { ...company({ company: 'Alfa', employees: staff }), companyDetails: { phone: '01-234-5678' } };
    expect(problemsOf(content)).toEqual(['Neispravni datumi, koje nije moguće pročitati: 2026-02-30, 99999-01-01, 0000-00-00.']);
  });

  it('says so when the loaded register has fewer employees than the current one', () => {
    const current = readStoredDocument(company({ company: 'Sada', employees: twelve }), TODAY);
    expect(problemsOf(company({ company: 'Nova', employees: twelve.slice(0, 2) }), current)).toEqual(['Zaposlenika u trenutačnom registru: 12; u učitanom: 2.']);
  });

  it('finds nothing in a whole file, and asks the plain question then', () => {
    const register = readStoredDocument({ ...company({ company: 'Alfa', employees: twelve }) }, TODAY);
    expect(fileReadingProblems(JSON.parse(JSON.stringify(register)), register, register)).toEqual([]);
    expect(loadQuestion([], 'Učitati?')).toBe('Učitati?');
    expect(loadQuestion(['A.', 'B.'], 'Učitati?')).toBe('U datoteci nije sve moguće pročitati:\n• A.\n• B.\n\nUčitati?');
  });
});
