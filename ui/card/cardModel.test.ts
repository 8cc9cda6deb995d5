// What the record card computes for one employee: head, figures, statutory texts, answers box.
import { describe, expect, it } from 'vitest';
import { company, documentOf, employee, link } from '../domain/testing/fixtures';
import type { AppState, Employee } from '../domain';
import { archivedLineOf, cardView, fullDecimalRate } from './cardModel';

// Business year 2025; today is 10 May unless a case says otherwise.
const today = '2025-05-10';
const register = (person: Employee, extra: Partial<AppState> = {}): AppState =>
  ({ ...documentOf({ id: 'a', data: company({ employees: [person] }) }), ...extra }) as AppState;
const view = (person: Employee, options: { today?: string; editing?: boolean; document?: AppState } = {}) =>
  cardView({
    document: options.document ?? register(person),
    employee: person,
    today: options.today ?? today,
    editingAnswers: options.editing ?? false,
    language: 'hr',
  });

describe('the head of the card', () => {
  it.each([
    ['archived', { employmentEnd: '2025-03-31', offboardingCompletedAt: '2025-04-02T10:00:00.000Z' }, 'Arhiviran', 'neutral'],
    ['leaving in the future', { employmentEnd: '2025-12-31' }, 'Odjavljen', 'neutral'],
    ['departed', { employmentEnd: '2025-03-31' }, 'Odjavljen', 'neutral'],
    ['with days left', {}, 'U redu', 'success'],
    ['overdrawn', { leaves: [{ id: 'l', start: '2025-01-06', end: '2025-02-28', note: '', status: 'planirano' as const }] }, 'Prekoračenje', 'danger'],
  ])('the chip of an employee %s', (_case, fields, label, tone) => {
    expect(view(employee(fields)).chip).toEqual({ label, tone });
  });

  it('names the linked pair and whether it is aligned', () => {
    const here = employee({ id: 'e1', oib: '555', carryover: 2 });
    const there = employee({ id: 'e9', oib: '555', carryover: 3 });
    const document = documentOf(
      { id: 'a', data: company({ company: 'Alfa', employees: [here], linkedCompanies: [link('b')] }) },
      { id: 'b', data: company({ company: 'Beta', employees: [there] }) },
    );
    expect(view(here, { document }).linked).toEqual({ companies: 'Alfa ↔ Beta', state: 'potrebna provjera', aligned: false });
    expect(view(employee({ oib: '' })).linked).toBeNull();
  });

  it('shows the six figures with the business year and the carry-over tone', () => {
    const person = employee({ carryover: 5, leaves: [{ id: 'l', start: '2025-02-03', end: '2025-02-05', note: '', status: 'planirano' }] });
    expect(view(person).figures.map((f) => [f.label, f.value, f.tone])).toEqual([
      ['Pravo', '20', 'plain'],
      ['Preneseno', '5', 'plain'],
      ['Iskorišteno', '3', 'plain'],
      ['Rezervirano', '0', 'plain'],
      ['Preostalo 2025.', '20', 'strong'],
      ['Ukupno raspoloživo', '22', 'strongest'],
    ]);
    expect(view(person, { today: '2025-07-01' }).figures[1].tone).toBe('expired');
    const excepted = { ...person, carryoverException: true, carryoverExceptionUntil: '2025-10-31', carryoverExceptionApprovedAt: '2025-05-01' };
    expect(view(excepted, { today: '2025-07-01' }).figures[1].tone).toBe('exception');
  });
});

describe('the statutory panel', () => {
  it.each([
    ['a long-serving employee', {}, today, ['Puno godišnje pravo nakon ispunjenog uvjeta šest mjeseci neprekidnog rada: 20 dana. Stanje na 10. 05. 2025.']],
    [
      'a new employee still in the six months, unconfirmed',
      { employmentStart: '2025-03-01', employmentHistoryRequired: true, employmentHistoryConfirmed: false },
      today,
      [
        'Zakonski razmjerni dio ostvaren do današnjeg dana: 2/12 od 20 dana. Stanje na 10. 05. 2025.',
        'Korištenje prije 01. 09. 2025. program ne blokira; termin odobrava ured.',
        'Izračun nije konačan: u „Uredi podatke radnika” potvrdite je li radnik promijenio poslodavca u ovoj godini i primjenjuje li se uvjet šest mjeseci.',
      ],
    ],
    [
      'bonus, adjustment and remaining carry-over',
      { permanentAnnualBonus: 2, permanentAnnualBonusFrom: '2025-01-01', permanentAnnualBonusReason: 'pravilnik', annualAdjustment: 1, annualAdjustmentReason: 'odluka', carryover: 4 },
      today,
      [
        'Puno godišnje pravo nakon ispunjenog uvjeta šest mjeseci neprekidnog rada: 22 dana. Stanje na 10. 05. 2025.',
        'Trajni dodatak: +2 dana od 01. 01. 2025. · pravilnik',
        'Preostali prijenos: 4 dana. Rok korištenja je 30. lipnja.',
        'Godišnja korekcija: +1 dana · odluka',
      ],
    ],
    [
      'expired carry-over',
      { carryover: 4 },
      '2025-07-02',
      [
        'Puno godišnje pravo nakon ispunjenog uvjeta šest mjeseci neprekidnog rada: 20 dana. Stanje na 02. 07. 2025.',
        'Istekli prijenos: 4 dana. Od 1. srpnja više nije raspoloživ; izvorni podatak ostaje u povijesti.',
      ],
    ],
  ])('%s', (_case, fields, date, lines) => {
    expect(view(employee(fields as Partial<Employee>), { today: date }).statutory.map((l) => l.text + (l.data ?? ''))).toEqual(lines);
  });

  it('marks the unconfirmed calculation as an error and the expired carry-over as overdue', () => {
    const tones = view(employee({ employmentHistoryRequired: true, employmentHistoryConfirmed: false, carryover: 1 }), { today: '2025-07-02' }).statutory.map((l) => l.tone);
    expect(tones).toEqual(['info', 'error', 'overdue']);
  });
});

describe('the statutory answers box', () => {
  const newcomer = { employmentStart: '2025-03-01', employmentHistoryRequired: true };
  it.each([
    ['departed', { employmentEnd: '2025-04-30', employmentHistoryConfirmed: true }, false, 'Radnik je odjavljen — podaci su zaključani i služe samo za pregled.', 'Zaključano', null, true],
    ['full without a check', { employmentHistoryConfirmed: false }, false, 'Puno pravo ostvareno — dodatna provjera nije potrebna.', '✓ Puno pravo', 'Promijeni', true],
    ['confirmed', { ...newcomer, employmentHistoryConfirmed: true, workedForAnotherEmployerInStartYear: false, sixMonthWaitingApplies: true }, false, 'Odgovori su potvrđeni i zaštićeni od slučajne promjene.', '✓ Potvrđeno', 'Promijeni', true],
    ['confirmed, being changed', { ...newcomer, employmentHistoryConfirmed: true, workedForAnotherEmployerInStartYear: false, sixMonthWaitingApplies: true }, true, 'Odaberite Da ili Ne za oba pitanja.', '✓ Potvrđeno', 'Završi izmjenu', false],
    ['waiting for answers', { ...newcomer, employmentHistoryConfirmed: false }, false, 'Odaberite Da ili Ne za oba pitanja.', '! Potrebna potvrda', null, false],
    ['leaving later, still answerable', { ...newcomer, employmentEnd: '2025-12-31', employmentHistoryConfirmed: false }, false, 'Odaberite Da ili Ne za oba pitanja.', '! Potrebna potvrda', null, false],
  ])('%s', (_case, fields, editing, line, badge, toggle, locked) => {
    const box = view(employee(fields as Partial<Employee>), { editing }).answers;
    expect([box.line, box.badge.text, box.toggle, box.locked]).toEqual([line, badge, toggle, locked]);
  });

  it('marks the stored answers; an unset answer marks neither', () => {
    const box = view(employee({ ...newcomer, workedForAnotherEmployerInStartYear: true })).answers;
    expect(box.questions.map((q) => q.value)).toEqual(['da', '']);
  });

  it.each([
    ['contradicting answers', { employmentStart: '2025-01-20', workedForAnotherEmployerInStartYear: false, sixMonthWaitingApplies: false }, 'Odgovori nisu logički usklađeni. Program privremeno primjenjuje sigurniji razmjerni izračun dok ih ured ne ispravi.'],
    ['hired this year after another employer', { employmentStart: '2025-03-01', workedForAnotherEmployerInStartYear: true }, 'Danas: 3 dana. Za 2025. ostaje razmjerno pravo; prema sadašnjim podacima do 31. 12. iznosi 17 dana.'],
    ['within the six months', { employmentStart: '2025-03-01' }, 'Danas: 3 dana. Puno pravo od 20 dana nastaje 01. 09. 2025.'],
    ['full', {}, 'Puno pravo od 20 dana već je ostvareno.'],
    ['proportional after the end', { employmentEnd: '2025-03-31' }, 'Danas: 5 dana razmjernog prava.'],
  ])('explains the answers: %s', (_case, fields, text) => {
    expect(view(employee(fields as Partial<Employee>)).answers.explanation).toBe(text);
  });

  it('says why contradicting answers are impossible', () => {
    const box = view(employee({ employmentStart: '2025-01-20', workedForAnotherEmployerInStartYear: false, sixMonthWaitingApplies: false })).answers;
    expect(box.invalidText).toBe(
      'Ova kombinacija nije moguća za datum zaposlenja 20. 01. 2025. Ako prekid nije bio duži od osam dana, radnik je morao raditi kod drugog poslodavca u istoj kalendarskoj godini.',
    );
  });
});

describe('the detail pairs and the archived line', () => {
  it.each([
    [20 / 12, '1,6666666666666667'],
    [2, '2'],
    [1.75, '1,75'],
    [undefined, '0'],
  ])('writes the rate %s in full as %s', (rate, text) => {
    expect(fullDecimalRate(rate)).toBe(text);
  });

  it('lists start, end and the rate of the company', () => {
    expect(view(employee({ employmentStart: '2020-03-02' })).details).toEqual([
      { label: 'Datum zaposlenja', value: '02. 03. 2020.' },
      { label: 'Datum odjave', value: '—' },
      { label: 'Stopa za sve', value: '1,6666666666666667 dana/mj.' },
    ]);
  });

  it('dates the archive by the local calendar, not by the UTC date of the stored moment', () => {
    // 00:30 on 2 April in Zagreb is still 1 April in UTC.
    const previous = process.env.TZ;
    process.env.TZ = 'Europe/Zagreb';
    try {
      expect(archivedLineOf('2025-04-01T22:30:00.000Z', 'hr')).toBe(
        'Završna obrada radnika zaključena je 02. 04. 2025. Karton je sačuvan u arhivi i novi zapisi nisu dopušteni.',
      );
    } finally {
      process.env.TZ = previous;
    }
    expect(archivedLineOf(undefined, 'hr')).toBeNull();
  });

  it('opens an employee whose record lists are damaged or missing', () => {
    const broken = { id: 'emp-x', name: 'X', leaves: 'kaput', sickLeaves: null } as unknown as Employee;
    const shown = view(broken);
    expect(shown.figures[0].value).toBe('20');
    expect(shown.initials).toBe('X');
  });
});
