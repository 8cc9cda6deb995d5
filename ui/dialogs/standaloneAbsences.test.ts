// What the family, approved and special dialogs open with, refuse and store.
import { describe, expect, it } from 'vitest';
import type { AppState } from '../domain';
import { employee } from '../domain/testing/fixtures';
import { translateText } from '../i18n';
import {
  approvedLeaveHeading,
  initialApprovedLeave,
  initialFamilyLeave,
  initialSpecialAbsence,
  planApprovedLeave,
  planFamilyLeave,
  planSpecialAbsence,
} from './standaloneAbsences';
import { croatianLeft } from './testing/croatianLeft';
import { contextOf, dialogRegister, today } from './testing/fixture';

const fixedId = (prefix: string) => `${prefix}-new`;
const register = (): AppState =>
  dialogRegister({
    employees: [
      employee({
        id: 'emp-ana',
        name: 'ANA HORVAT',
        employmentStart: '2026-02-01',
        employmentEnd: '2026-09-30',
        familyLeaves: [{ id: 'fam-1', sharedId: 'shared-fam', start: '2026-04-01', end: '2026-04-30', type: 'ocinski', note: 'x' }],
        approvedLeaves: [{ id: 'app-1', start: '2026-05-04', end: '2026-05-05', kind: 'unpaid', reason: 'selidba', note: '' }],
      }),
    ],
  });
const ctx = () => contextOf(register());
const period = { employeeId: 'emp-ana', start: '2026-06-01', end: '2026-06-03', note: '' };

describe('family, approved and special dialogs', () => {
  it('open a new record on today with the kind defaults, an edit with its stored values', () => {
    expect(initialFamilyLeave(ctx(), { kind: 'family' }).values).toMatchObject({ employeeId: 'emp-ana', start: today, end: today, type: 'rodiljni' });
    expect(initialSpecialAbsence(ctx(), { kind: 'special' }).values).toMatchObject({ kind: 'military', documentNumber: '' });
    expect(initialApprovedLeave(ctx(), { kind: 'approved', approvedKind: 'unpaid' }).values.kind).toBe('unpaid');
    expect(initialApprovedLeave(ctx(), { kind: 'approved', employeeId: 'emp-ana', recordId: 'app-1', approvedKind: 'paid' }).values).toMatchObject({ kind: 'unpaid', reason: 'selidba' });
    expect(approvedLeaveHeading('paid', false)).toBe('Dodaj plaćeni dopust');
    expect(approvedLeaveHeading('unpaid', true)).toBe('Uredi neplaćeni dopust');
  });

  it.each<[string, () => ReturnType<typeof planFamilyLeave> | ReturnType<typeof planApprovedLeave> | ReturnType<typeof planSpecialAbsence>, string]>([
    ['family: no employee', () => planFamilyLeave(ctx(), { ...period, employeeId: '', type: 'rodiljni' }, undefined), 'Odaberite radnika.'],
    ['family: no end', () => planFamilyLeave(ctx(), { ...period, end: '', type: 'rodiljni' }, undefined), 'Odaberite ispravno razdoblje dopusta.'],
    ['family: before the employment', () => planFamilyLeave(ctx(), { ...period, start: '2026-01-30', type: 'rodiljni' }, undefined), 'Dopust ne može početi prije datuma zaposlenja.'],
    ['family: after the departure', () => planFamilyLeave(ctx(), { ...period, end: '2026-10-01', type: 'rodiljni' }, undefined), 'Dopust ne može završiti nakon datuma odjave radnika.'],
    ['approved: start after end', () => planApprovedLeave(ctx(), { ...period, start: '2026-06-04', kind: 'paid', reason: 'x', documentNumber: '' }, undefined), 'Odaberite ispravno razdoblje dopusta.'],
    ['approved: no reason, before the dates', () => planApprovedLeave(ctx(), { ...period, start: '2026-01-05', kind: 'paid', reason: '  ', documentNumber: '' }, undefined), 'Upišite svrhu ili razlog dopusta.'],
    ['approved: after the departure', () => planApprovedLeave(ctx(), { ...period, end: '2026-12-01', kind: 'paid', reason: 'x', documentNumber: '' }, undefined), 'Dopust ne može završiti nakon datuma odjave radnika.'],
    ['special: no start', () => planSpecialAbsence(ctx(), { ...period, start: '', kind: 'strike', documentNumber: '' }, undefined), 'Odaberite ispravno razdoblje izostanka.'],
    ['special: before the employment', () => planSpecialAbsence(ctx(), { ...period, start: '2026-01-01', kind: 'strike', documentNumber: '' }, undefined), 'Izostanak ne može početi prije datuma zaposlenja.'],
    ['special: after the departure', () => planSpecialAbsence(ctx(), { ...period, end: '2026-10-01', kind: 'strike', documentNumber: '' }, undefined), 'Izostanak ne može završiti nakon datuma odjave radnika.'],
  ])('refuse %s', (_case, plan, message) => {
    expect(plan()).toEqual({ kind: 'refuse', message });
    expect(croatianLeft(translateText(message, 'en'))).toBeNull();
  });

  it('store an approved leave without a decision number and a special absence with an empty document', () => {
    expect(planApprovedLeave(ctx(), { ...period, kind: 'paid', reason: ' vjenčanje ', documentNumber: ' ', note: ' ' }, undefined, fixedId)).toEqual({
      kind: 'save',
      warnings: [],
      record: { id: 'approved-leave-new', start: '2026-06-01', end: '2026-06-03', kind: 'paid', reason: 'vjenčanje', note: '' },
    });
    expect(planSpecialAbsence(ctx(), { ...period, kind: 'strike', documentNumber: '  ' }, undefined, fixedId)).toMatchObject({
      record: { id: 'special-absence-new', kind: 'strike', documentNumber: '', note: '' },
    });
  });

  it('keep the edited id and shared id', () => {
    const edited = register().employees[0].familyLeaves[0];
    expect(planFamilyLeave(ctx(), { ...period, type: 'ocinski', note: ' rješenje 4 ' }, edited, fixedId)).toMatchObject({
      record: { id: 'fam-1', sharedId: 'shared-fam', type: 'ocinski', note: 'rješenje 4' },
    });
  });
});
