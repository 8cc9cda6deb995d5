import { describe, expect, it } from 'vitest';
import type { CompanyData, Employee } from '../domain';
import { employee as baseEmployee } from '../domain/testing/fixtures';
import {
  buildEmployee,
  departureNote,
  formNumber,
  fullEntitlementOf,
  initialFormValues,
  oibHint,
  validateEmployeeForm,
  withEmploymentType,
  type EmployeeFormValues,
  type FormContext,
} from './employeeFormModel';

const today = '2026-03-15';

// A long-serving employee whose earlier employment was never asked about.
function employee(fields: Partial<Employee>): Employee {
  return baseEmployee({ code: 'A 12', name: 'KOVAČ ANA', oib: '123 45', employmentStart: '2015-04-01', employmentHistoryConfirmed: undefined, ...fields });
}

const veteran = employee({});
const departed = employee({
  id: 'emp-2',
  code: 'B7',
  name: 'BABIĆ IVO',
  oib: 'X9',
  employmentEnd: '2026-01-31',
  employmentHistoryConfirmed: true,
  workedForAnotherEmployerInStartYear: false,
  sixMonthWaitingApplies: true,
});

const company = {
  year: 2026,
  standardDailyHours: 7.5,
  defaultAnnualDays: 20,
  employees: [veteran, departed],
  closedWorkTimeMonths: [
    { month: '2025-12', closedAt: '2026-01-05T10:00:00.000Z' },
    { month: '2025-11', closedAt: '2025-12-03T10:00:00.000Z' },
  ],
} as unknown as CompanyData;

const newContext: FormContext = { company, today };
const editContext = (stored: Employee): FormContext => ({ company, stored, today });

function newValues(fields: Partial<EmployeeFormValues>): EmployeeFormValues {
  return {
    ...initialFormValues(newContext),
    name: 'horvat petar',
    code: 'c5',
    oib: '999',
    employmentStart: '2026-03-02',
    workedForAnotherEmployer: 'da',
    sixMonthWaiting: 'ne',
    ...fields,
  };
}

describe('employee form validation', () => {
  const CLOSED =
    'Datum zaposlenja ili odjave utječe na zaključane mjesece 2025-12, 2025-11. Prvo ih ponovno otvorite u Evidencijama.';
  it.each<[string, Partial<EmployeeFormValues>, string | null]>([
    ['a complete new employee', {}, null],
    ['a blank name', { name: '   ' }, 'Upišite šifru, ime, OIB / osobni identifikator i datum zaposlenja.'],
    ['a code of blanks only', { code: ' \t ' }, 'Upišite šifru, ime, OIB / osobni identifikator i datum zaposlenja.'],
    ['no start date', { employmentStart: '' }, 'Upišite šifru, ime, OIB / osobni identifikator i datum zaposlenja.'],
    ['one answer missing', { sixMonthWaiting: '' }, 'Odaberite oba podatka o prethodnom zaposlenju radi zakonskog izračuna godišnjeg odmora.'],
    ['no answers for a new employee', { workedForAnotherEmployer: '', sixMonthWaiting: '' }, 'Odaberite oba podatka o prethodnom zaposlenju radi zakonskog izračuna godišnjeg odmora.'],
    [
      'both "Ne" with a start on 10 January',
      { employmentStart: '2026-01-10', workedForAnotherEmployer: 'ne', sixMonthWaiting: 'ne' },
      'Odgovori nisu mogući za odabrani datum zaposlenja. Ako prekid nije bio duži od osam dana, radnik je morao raditi kod drugog poslodavca u istoj kalendarskoj godini.',
    ],
    ['both "Ne" with a start on 9 January', { employmentStart: '2026-01-09', workedForAnotherEmployer: 'ne', sixMonthWaiting: 'ne' }, null],
    ['a code that differs only by blanks and case', { code: ' a12 ' }, 'Šifra A12 već pripada radniku KOVAČ ANA. Upišite drugu šifru.'],
    ['an OIB that differs only by blanks', { oib: '12345' }, 'OIB / osobni identifikator već pripada radniku KOVAČ ANA.'],
    ['an OIB of letters and any length', { oib: 'hr ab-1' }, null],
    ['an end before the start', { employmentEnd: '2026-03-01' }, 'Datum odjave ne može biti prije zaposlenja.'],
    ['48 hours', { employmentType: 'nepuno', weeklyHours: '48' }, null],
    ['48.25 hours', { employmentType: 'nepuno', weeklyHours: '48.25' }, 'Ugovoreni broj sati tjedno mora biti veći od 0 i najviše 48.'],
    ['empty hours', { weeklyHours: '' }, 'Ugovoreni broj sati tjedno mora biti veći od 0 i najviše 48.'],
    ['non-numeric hours', { weeklyHours: 'osam' }, 'Ugovoreni broj sati tjedno mora biti veći od 0 i najviše 48.'],
    [
      '"dodatni" with 8.25 hours',
      { employmentType: 'dodatni', weeklyHours: '8.25' },
      'Kod jednakog rasporeda dodatnog rada ugovoreni fond ne može biti veći od 8 sati tjedno.',
    ],
    ['a new employee reaching into closed months', { employmentStart: '2025-10-01', employmentEnd: '2025-12-01' }, CLOSED],
    ['a new employee reaching into one closed month', { employmentStart: '2025-10-01', employmentEnd: '2025-11-01' }, CLOSED.replace('2025-12, ', '')],
    ['a new employee ending before the closed months', { employmentStart: '2025-01-01', employmentEnd: '2025-10-31' }, null],
    ['negative extra days', { annualAdjustment: '-1', annualAdjustmentReason: 'x' }, 'Dodatni dani ne mogu biti negativni.'],
    ['permanent days without a reason', { permanentAnnualBonus: '2', permanentAnnualBonusReason: ' ' }, 'Za trajni dodatak upišite razlog i datum početka.'],
    ['permanent days without a valid-from date', { permanentAnnualBonus: '2', permanentAnnualBonusReason: 'ugovor', permanentAnnualBonusFrom: '' }, 'Za trajni dodatak upišite razlog i datum početka.'],
    ['extra days without a reason', { annualAdjustment: '1' }, 'Upišite razlog godišnje korekcije.'],
    ['hours with a decimal comma', { employmentType: 'nepuno', weeklyHours: '37,5' }, null],
    ['a name of a zero-width space only', { name: '\u200B' }, 'Upišite šifru, ime, OIB / osobni identifikator i datum zaposlenja.'],
    ['a code of invisible characters', { code: '\u200B\u2060\uFEFF' }, 'Upišite šifru, ime, OIB / osobni identifikator i datum zaposlenja.'],
    ['half a permanent day', { permanentAnnualBonus: '2,5', permanentAnnualBonusReason: 'ugovor' }, 'Dodatni dani upisuju se kao cijeli broj.'],
    ['half a day of correction', { annualAdjustment: '0.5', annualAdjustmentReason: 'x' }, 'Dodatni dani upisuju se kao cijeli broj.'],
  ])('%s', (_, fields, expected) => {
    expect(validateEmployeeForm(newValues(fields), newContext)).toBe(expected);
  });

  it('lets a long-serving employee be saved with no answers but not with exactly one', () => {
    const values = initialFormValues(editContext(veteran));
    expect(values.workedForAnotherEmployer).toBe('');
    expect(validateEmployeeForm(values, editContext(veteran))).toBeNull();
    expect(validateEmployeeForm({ ...values, sixMonthWaiting: 'da' }, editContext(veteran))).toBe(
      'Odaberite oba podatka o prethodnom zaposlenju radi zakonskog izračuna godišnjeg odmora.',
    );
  });

  it('allows a name change in a closed month but refuses a changed start date', () => {
    const ctx = editContext(veteran);
    const values = initialFormValues(ctx);
    expect(validateEmployeeForm({ ...values, name: 'KOVAČ ANA MARIJA' }, ctx)).toBeNull();
    expect(validateEmployeeForm({ ...values, employmentStart: '2015-05-01' }, ctx)).toMatch(/^Datum zaposlenja ili odjave utječe na zaključane mjesece 2025-12, 2025-11\./);
  });

  it('refuses weekly hours or a work week that would change a closed month, naming the months', () => {
    const onLeave = employee({ leaves: [{ id: 'l', start: '2025-12-22', end: '2025-12-23', note: '', status: 'planirano' }] });
    const ctx: FormContext = { company: { ...company, employees: [onLeave, departed] }, stored: onLeave, today };
    const values = initialFormValues(ctx);
    expect(validateEmployeeForm({ ...values, weeklyHours: '37,5' }, ctx)).toBe(
      'Promjena mijenja obračun zaključanih mjeseci 2025-12. Prvo ih ponovno otvorite u Evidencijama.',
    );
    expect(validateEmployeeForm({ ...values, workweekDays: '6' }, ctx)).toBe(
      'Promjena mijenja obračun zaključanih mjeseci 2025-11, 2025-12. Prvo ih ponovno otvorite u Evidencijama.',
    );
    expect(validateEmployeeForm({ ...values, weeklyHours: '40', name: 'KOVAČ ANA MARIJA' }, ctx)).toBeNull();
  });

  it('does not check the answers of a departed employee', () => {
    const ctx = editContext(departed);
    expect(validateEmployeeForm({ ...initialFormValues(ctx), workedForAnotherEmployer: '' }, ctx)).toBeNull();
  });
});

describe('employee form values', () => {
  it('starts a new employee with five days of the company hours and today as valid-from', () => {
    const values = initialFormValues(newContext);
    expect(values).toMatchObject({ weeklyHours: '37.5', workweekDays: '5', employmentType: 'puno', permanentAnnualBonusFrom: today });
  });

  it('shows hours with the decimal mark of the interface language', () => {
    expect(initialFormValues({ ...newContext, language: 'hr' }).weeklyHours).toBe('37,5');
    expect(initialFormValues({ ...newContext, language: 'en' }).weeklyHours).toBe('37.5');
    expect(formNumber('37,5')).toBe(37.5);
  });

  it.each<[string, '5' | '6', string, number]>([
    ['a five-day week', '5', '2', 22],
    ['a six-day week counts four weeks of six days', '6', '2', 26],
    ['no permanent days', '6', '0', 24],
  ])('full entitlement for %s', (_, days, bonus, expected) => {
    expect(fullEntitlementOf({ ...newValues({}), workweekDays: days, permanentAnnualBonus: bonus }, company)).toBe(expected);
  });

  it.each<[string, string, string | null]>([
    ['no end date', '', null],
    ['an end already past', '2026-03-01', 'Radnik će nakon spremanja biti prikazan među odjavljenima, a njegova povijest ostaje sačuvana.'],
    ['an end later than today', '2026-06-30', 'Radnik ostaje među aktivnima do datuma odjave, a zatim će biti prikazan među odjavljenima; njegova povijest ostaje sačuvana.'],
    ['an end today', today, 'Radnik ostaje među aktivnima do datuma odjave, a zatim će biti prikazan među odjavljenima; njegova povijest ostaje sačuvana.'],
  ])('the departure note for %s', (_, end, note) => {
    expect(departureNote(end, today)).toBe(note);
  });

  it('falls back to days × company hours when the stored hours are 0', () => {
    const values = initialFormValues(editContext(employee({ weeklyHours: 0, workweekDays: 6 })));
    expect(values.weeklyHours).toBe('45');
  });

  it.each<[EmployeeFormValues['employmentType'], string, string]>([
    ['puno', '20', '40'],
    ['dodatni', '20', '8'],
    ['dodatni', '6', '6'],
    ['nepuno', '20', '20'],
  ])('choosing %s with %s hours gives %s', (type, before, after) => {
    expect(withEmploymentType({ ...newValues({}), weeklyHours: before }, type).weeklyHours).toBe(after);
  });
});

describe('the saved record', () => {
  it('saves half an emoji pasted into a text as U+FFFD', () => {
    const values = newValues({ name: 'ana \ud83d', code: '\ude00a', oib: 'x\ud83d', annualAdjustment: '1', annualAdjustmentReason: 'razlog \ud83d' });
    const record = buildEmployee(values, newContext, 1767225600000);
    expect(record).toMatchObject({ name: 'ANA \ufffd', code: '\ufffdA', oib: 'X\ufffd', annualAdjustmentReason: 'razlog \ufffd' });
  });

  it('normalises name, code and OIB', () => {
    const record = buildEmployee(newValues({ name: '  horvat  petar ', code: ' a 12 ', oib: ' hr 12 ab ' }), newContext, 1767225600000);
    expect(record).toMatchObject({ id: 'emp-1767225600000', name: 'HORVAT  PETAR', code: 'A12', oib: 'HR12AB' });
    expect(record).toMatchObject({
      employmentHistoryConfirmed: true,
      employmentHistoryRequired: true,
      workedForAnotherEmployerInStartYear: true,
      sixMonthWaitingApplies: false,
      employmentEnd: null,
      carryover: 0,
      leaves: [],
    });
  });

  it('never reuses the id of another employee added in the same millisecond', () => {
    const taken = { ...company, employees: [...company.employees, employee({ id: 'emp-5' }), employee({ id: 'emp-6' })] };
    expect(buildEmployee(newValues({}), { company: taken, today }, 5).id).toBe('emp-7');
  });

  it('keeps the stored answers and confirmation of a departed employee', () => {
    const ctx = editContext(departed);
    const record = buildEmployee({ ...initialFormValues(ctx), workedForAnotherEmployer: 'da', sixMonthWaiting: 'ne' }, ctx, 0);
    expect(record).toMatchObject({ employmentHistoryConfirmed: true, workedForAnotherEmployerInStartYear: false, sixMonthWaitingApplies: true });
  });

  it('removes the reason and date of permanent days set back to 0 and keeps unrelated fields', () => {
    const stored = employee({
      permanentAnnualBonus: 2,
      permanentAnnualBonusReason: 'ugovor',
      permanentAnnualBonusFrom: '2024-01-01',
      annualAdjustment: 1,
      annualAdjustmentReason: 'odluka',
      carryover: -3,
      serviceYears: 12,
      offboardingCompletedAt: undefined,
      leavePayouts: [{ id: 'payout-1' } as Employee['leavePayouts'][number]],
    });
    const ctx = editContext(stored);
    const record = buildEmployee({ ...initialFormValues(ctx), permanentAnnualBonus: '0', annualAdjustment: '' }, ctx, 0);
    expect(record).not.toHaveProperty('permanentAnnualBonusReason');
    expect(record).not.toHaveProperty('permanentAnnualBonusFrom');
    expect(record).not.toHaveProperty('annualAdjustmentReason');
    expect(record).not.toHaveProperty('serviceYears');
    expect(record).toMatchObject({ id: 'emp-1', permanentAnnualBonus: 0, annualAdjustment: 0, carryover: 0, leavePayouts: [{ id: 'payout-1' }] });
  });
});

describe('OIB hint', () => {
  it.each([
    ['12345678903', false],
    [' 123 456 789 03 ', false],
    ['12345678901', true],
    ['1234567890', false], // not an OIB at all: a foreign identifier
    ['HR12345678901', false],
  ])('"%s" warns: %s', (oib, warns) => {
    expect(oibHint(oib) !== null).toBe(warns);
  });
});
