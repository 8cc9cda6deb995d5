// The carry-over modal's rules: opening state, summary texts and when each save is allowed.
import { describe, expect, it } from 'vitest';
import { company, employee } from '../domain/testing/fixtures';
import { computeEntitlement, type Employee } from '../domain';
import {
  canDeleteCarryover,
  canSaveCorrection,
  canSaveException,
  confirmationWordPlaceholder,
  initialCarryoverState,
  summaryActions,
  summaryCells,
  summaryNote,
  toCorrect,
  toException,
  type CarryoverState,
} from './carryoverForm';

const alfa = company();
const calcOf = (person: Employee, date = '2025-05-10') => computeEntitlement(person, alfa, date);
const base = initialCarryoverState(employee({ carryover: 4 }), 2025);

describe('opening carry-over management', () => {
  it.each([
    ['without an exception', { carryover: 4 }, { days: '4', basis: 'roditeljski', until: '2025-12-31' }],
    ['with a stored exception', { carryover: -2, carryoverException: true, carryoverExceptionBasis: 'inozemstvo' as const, carryoverExceptionUntil: '2025-09-30' }, { days: '0', basis: 'inozemstvo', until: '2025-09-30' }],
  ])('starts in the summary %s', (_case, fields, expected) => {
    expect(initialCarryoverState(employee(fields), 2025)).toEqual({ mode: 'summary', reason: '', word: '', busy: false, ...expected });
  });

  it('presets the stored reason for the exception and the recorded days for the correction', () => {
    const person = employee({ carryover: 4, carryoverExceptionReason: 'rješenje 7' });
    expect(toException(base, person)).toMatchObject({ mode: 'exception', reason: 'rješenje 7' });
    expect(toCorrect({ ...base, days: '9', reason: 'x' }, calcOf(person))).toMatchObject({ mode: 'correct', days: '4', reason: '' });
  });
});

describe('the summary', () => {
  it('shows the five cells, the expired one after 30 June', () => {
    const person = employee({ carryover: 5, leaves: [{ id: 'l', start: '2025-02-03', end: '2025-02-05', note: '', status: 'planirano' }] });
    expect(summaryCells(calcOf(person), 2025, 'hr').map((c) => [c.label, c.value])).toEqual([
      ['Preneseno iz prethodne godine', '5'],
      ['Iskorišteno iz prijenosa', '3'],
      ['Preostalo do 30. lipnja', '2'],
      ['Preostalo 2025.', '20'],
      ['Ukupno raspoloživo', '22'],
    ]);
    expect(summaryCells(calcOf(person, '2025-07-01'), 2025, 'hr')[2]).toEqual({ label: 'Isteklo 1. srpnja', value: '2', expired: true });
  });

  it.each([
    ['an exception', { carryover: 3, carryoverException: true, carryoverExceptionUntil: '2025-10-31' }, '2025-05-10', 'Odobrena je zakonska iznimka do 31. 10. 2025. Vrijedi od dana odobrenja; ranije korišteni dani nisu naknadno preraspoređeni.', false],
    ['expired days', { carryover: 3 }, '2025-07-01', 'Istek je evidentiran automatski. Ovi dani više ne ulaze u raspoloživo stanje i ne mogu se koristiti, dalje prenijeti ni isplatiti. Izvorni broj ostaje u povijesti.', true],
    ['days still usable', { carryover: 3 }, '2025-05-10', 'Neiskorišteni prijenos može se koristiti najkasnije do 30. lipnja. Nakon toga automatski prestaje biti raspoloživ.', false],
  ])('notes %s', (_case, fields, date, text, expired) => {
    const person = employee(fields);
    expect(summaryNote(person, calcOf(person, date), 2025, 'hr')).toEqual({ text, expired });
  });

  it.each([
    ['no carried-over days', { carryover: 0 }, { exceptionLabel: 'Odobri zakonsku iznimku', exceptionDisabled: true, removeShown: false, deleteDisabled: true }],
    ['carried-over days', { carryover: 2 }, { exceptionLabel: 'Odobri zakonsku iznimku', exceptionDisabled: false, removeShown: false, deleteDisabled: false }],
    ['an exception', { carryover: 2, carryoverException: true }, { exceptionLabel: 'Promijeni zakonsku iznimku', exceptionDisabled: false, removeShown: true, deleteDisabled: false }],
  ])('offers its actions with %s', (_case, fields, expected) => {
    const person = employee(fields);
    expect(summaryActions(person, calcOf(person))).toEqual(expected);
  });
});

describe('the save buttons', () => {
  const at = (change: Partial<CarryoverState>): CarryoverState => ({ ...base, ...change });
  it.each([
    ['0 days', at({ days: '0', reason: 'ispravak' }), true],
    ['12 days, blanks around', at({ days: ' 12 ', reason: 'ispravak' }), true],
    ['4.5 days', at({ days: '4.5', reason: 'ispravak' }), false],
    ['-2 days', at({ days: '-2', reason: 'ispravak' }), false],
    ['an empty number', at({ days: '', reason: 'ispravak' }), false],
    ['a reason of two characters', at({ days: '3', reason: ' ab ' }), false],
    ['while busy', at({ days: '3', reason: 'ispravak', busy: true }), false],
  ])('a correction with %s may be saved: %s', (_case, state, allowed) => {
    expect(canSaveCorrection(state)).toBe(allowed);
  });

  it.each([
    ['today', '2025-05-10', 'rješenje', true],
    ['the end of the year', '2025-12-31', 'rješenje', true],
    ['yesterday', '2025-05-09', 'rješenje', false],
    ['next year', '2026-01-05', 'rješenje', false],
    ['no last day', '', 'rješenje', false],
    ['a two-letter reason', '2025-09-30', 'ab', false],
  ])('an exception until %s may be saved: %s', (_case, until, reason, allowed) => {
    expect(canSaveException(at({ until, reason }), '2025-05-10', 2025)).toBe(allowed);
  });

  it.each([
    ['the surname in lower case', 'horvat', true],
    ['the first name with blanks', '  Ana ', true],
    ['first and last name together', 'ana horvat', false],
    ['a single letter', 'a', false],
    ['a word not in the name', 'kovač', false],
  ])('deleting with %s is allowed: %s', (_case, word, allowed) => {
    expect(canDeleteCarryover(at({ reason: 'istekao', word }), 'ANA HORVAT')).toBe(allowed);
  });

  it('needs the reason for deleting as well', () => {
    expect(canDeleteCarryover(at({ reason: 'is', word: 'horvat' }), 'ANA HORVAT')).toBe(false);
  });

  it.each([
    ['ANA MARIJA HORVAT', 'Npr. HORVAT'],
    ['  ', 'Npr. ime'],
  ])('suggests the last word of %j', (name, placeholder) => {
    expect(confirmationWordPlaceholder(name)).toBe(placeholder);
  });
});
