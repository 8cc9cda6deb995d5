import { describe, expect, it } from 'vitest';
import type { Employee, EntitlementCalc } from '../domain';
import { employee } from '../domain/testing/fixtures';
import type { Alert } from './alerts';
import { alertText, attentionReason, carryoverLine, dateTile, historyLine, offboardingLine, type TextPart } from './overviewText';

const ana = employee({ name: 'ANA HORVAT', employmentStart: '2025-12-15', employmentEnd: '2026-06-05' });
const plain = (parts: TextPart[]) => parts.map((p) => (typeof p === 'string' ? p : `<${p.name}>`)).join('');
const calc = (fields: Partial<EntitlementCalc>) => ({ balance: 10, employmentHistoryNeedsConfirmation: false, ...fields }) as EntitlementCalc;

describe('alert texts', () => {
  it.each<[Alert, string, string]>([
    [{ kind: 'code', tone: 'danger', employee: ana }, '<ANA HORVAT>: nedostaje šifra radnika', 'Podatak nije upisan u kartici radnika.'],
    [
      { kind: 'oib', tone: 'danger', employee: ana, earlier: employee({ name: 'IVO IVIĆ' }) },
      '<ANA HORVAT>: OIB se ponavlja',
      'Isti OIB upisan je i kod radnika <IVO IVIĆ>. Provjerite izvorni podatak.',
    ],
    [
      { kind: 'afterTermination', tone: 'danger', employee: ana, absence: { employee: ana, kind: 'family', record: { id: 'f', type: 'rodiljni', start: '2026-06-01', end: '2026-06-20', note: '' } as never } },
      '<ANA HORVAT>: izostanak nakon odjave',
      'rodiljni dopust 01. 06. 2026.–20. 06. 2026., odjava 05. 06. 2026. Zapis treba ispraviti ili obrisati.',
    ],
    [{ kind: 'overdrawn', tone: 'danger', employee: ana, balance: -2.5 }, '<ANA HORVAT>: prekoračenje', '2,5 dana iznad raspoloživog stanja.'],
    [{ kind: 'carryoverEnding', tone: 'warning', employee: ana, remaining: 3 }, '<ANA HORVAT>: prijenos uskoro istječe', 'Preostalo 3 dana prijenosa do 30. lipnja.'],
    [
      { kind: 'carryoverExpired', tone: 'danger', employee: ana, expired: 4 },
      '<ANA HORVAT>: preneseni GO je istekao',
      '4 dana isteklo je 1. srpnja i više nije raspoloživo za korištenje, prijenos ili isplatu.',
    ],
    [
      { kind: 'overlap', tone: 'warning', employee: ana, leave: { id: 'l', start: '2026-07-06', end: '2026-07-10', note: '', status: 'planirano' } },
      '<ANA HORVAT>: preklapanje',
      '06. 07. 2026.–10. 07. 2026. preklapa se s drugim unosom.',
    ],
  ])('%#: %s', (alert, title, text) => {
    const shown = alertText(alert, 'hr');
    expect([plain(shown.title), plain(shown.text)]).toEqual([title, text]);
  });

  it('writes the date of termination in English without a doubled stop', () => {
    const alert: Alert = { kind: 'afterTermination', tone: 'danger', employee: ana, absence: { employee: ana, kind: 'sick', record: { id: 's', start: '2026-06-01', end: '2026-06-20', note: '' } } };
    expect(plain(alertText(alert, 'en').text)).toBe('bolovanje 01/06/2026–20/06/2026, odjava 05/06/2026. Zapis treba ispraviti ili obrisati.');
  });
});

describe('list lines', () => {
  const flags = { overlapping: new Set(['o']), otherReason: new Map([['p', 'Nedostaje šifra radnika']]) };
  it.each<[string, Partial<EntitlementCalc>, string]>([
    ['x', { employmentHistoryNeedsConfirmation: true, balance: -1 }, 'Potvrdite prethodno zaposlenje za zakonski izračun'],
    ['x', { balance: -1.5 }, 'Prekoračenje 1,5 dana'],
    ['x', { balance: 3 }, 'Preostalo 3 dana'],
    ['o', { balance: 10 }, 'Preklapanje razdoblja'],
    ['p', { balance: 10 }, 'Nedostaje šifra radnika'],
  ])('gives %s with %j the reason "%s"', (id, fields, reason) => {
    expect(attentionReason({ employee: employee({ id }), calc: calc(fields) }, flags, 'hr')).toBe(reason);
  });

  it('names the six-month date of an earlier hire only', () => {
    expect(historyLine(ana, false, 'hr')).toBe('Zaposlen 15. 12. 2025. · otvori karticu');
    expect(historyLine(ana, true, 'hr')).toBe('Zaposlen 15. 12. 2025. · šest mjeseci 15. 06. 2026. · otvori karticu');
  });

  it('tells the carry-over as used, then expired or remaining', () => {
    const base = { recordedCarryover: 6, consumedCarryover: 2, remainingCarryover: 4, expiredCarryover: 0 };
    expect(carryoverLine({ employee: ana, calc: calc(base) }, 'hr')).toBe('Preneseno 6 · iskorišteno iz prijenosa 2 · preostalo 4 · rok 30. lipnja');
    expect(carryoverLine({ employee: ana, calc: calc({ ...base, remainingCarryover: 0, expiredCarryover: 4 }) }, 'hr')).toBe('Preneseno 6 · iskorišteno iz prijenosa 2 · isteklo 4');
  });

  it.each<[Partial<{ openLeave: { end: string } }>, number, string]>([
    [{ openLeave: { end: '2026-06-30' } }, 5, 'Odjava 05. 06. 2026. · godišnji do 30. 06. 2026.'],
    [{}, 2, 'Odjava 05. 06. 2026. · preostalo 2 dana za raspisati'],
    [{}, 0, 'Odjava 05. 06. 2026. · godišnji završen'],
  ])('words an offboarding row %#', (extra, balance, line) => {
    const item = { employee: ana as Employee, calc: calc({ balance }), ready: false, openLeave: undefined, ...extra } as never;
    expect(offboardingLine(item, 'hr')).toBe(line);
  });

  it.each([
    ['hr', '2026-05-01', { day: '1', month: 'svi' }],
    ['en', '2026-09-07', { day: '7', month: 'Sept' }],
  ] as const)('tiles a date in %s', (language, date, tile) => {
    expect(dateTile(date, language)).toEqual(tile);
  });
});
