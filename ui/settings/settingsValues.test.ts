import { describe, expect, it } from 'vitest';
import { company, employee } from '../domain/testing/fixtures';
import { NUMBER_SETTINGS, categoryChange, fieldVisibilityChange, numberChange, settingRefusal, storedNumber, visibleFields, type SettingChange } from './settingsValues';

describe('the number fields of the settings', () => {
  it.each([
    ['defaultAnnualDays', '15', 20],
    ['defaultAnnualDays', '25', 25],
    ['defaultAnnualDays', '', 20],
    ['defaultAnnualDays', 'abc', 20],
    ['maxAbsentEmployees', '-3', 0],
    ['maxAbsentEmployees', '', 0],
    ['maxAbsentEmployees', '4', 4],
    ['minimumPresentPercent', '150', 100],
    ['minimumPresentPercent', '-1', 0],
    ['minimumPresentPercent', '', 0],
    ['minimumPresentPercent', '60', 60],
    ['standardDailyHours', '0', 1],
    ['standardDailyHours', '30', 24],
    ['standardDailyHours', '', 8],
    ['standardDailyHours', '7,5', 7.5],
  ] as const)('%s typed as "%s" stores %s', (key, typed, stored) => {
    expect(storedNumber(NUMBER_SETTINGS[key], typed)).toBe(stored);
  });

  it('stores the full entitlement with its monthly rate and audit detail', () => {
    const { change, audit } = numberChange(NUMBER_SETTINGS.defaultAnnualDays, 25);
    expect(change(company())).toMatchObject({ defaultAnnualDays: 25, monthlyRate: 25 / 12 });
    expect(audit).toEqual({ action: 'Promijenjeno puno pravo', detail: '25 dana godišnje' });
  });

  it.each([
    ['maxAbsentEmployees', 0, 'Najviše bez ograničenja odsutnih'],
    ['maxAbsentEmployees', 3, 'Najviše 3 odsutnih'],
    ['minimumPresentPercent', 0, 'Najmanje bez ograničenja% prisutnih'],
    ['minimumPresentPercent', 60, 'Najmanje 60% prisutnih'],
    ['standardDailyHours', 7.5, '7.5 sati'],
  ] as const)('%s at %s records "%s"', (key, n, detail) => {
    expect(numberChange(NUMBER_SETTINGS[key], n).audit.detail).toBe(detail);
  });
});

describe('visible fields and categories', () => {
  it('adds a ticked field once and removes an unticked one, from the normalised list', () => {
    const c = company({ visibleWorkTimeFields: ['regularHours', 'regularHours', 'unknown' as never] });
    const shown = fieldVisibilityChange('sickHours', true);
    expect(visibleFields(shown.change(c))).toEqual(['regularHours', 'sickHours']);
    expect(visibleFields(shown.change(shown.change(c)))).toEqual(['regularHours', 'sickHours']);
    expect(fieldVisibilityChange('regularHours', false).change(c).visibleWorkTimeFields).toEqual([]);
    expect(shown.audit).toEqual({ action: 'Promijenjena vidljiva polja evidencije', detail: 'Bolovanje: prikazano' });
  });

  it('writes all three categories with the changed one replaced', () => {
    const off = categoryChange('sick', false);
    expect(off.change(company({ enabledModules: { leave: true } as never })).enabledModules).toEqual({ leave: true, sick: false, timesheets: true });
    expect(off.audit).toEqual({ action: 'Promijenjene aktivne kategorije', detail: 'Bolovanja: isključeno' });
  });
});

describe('changes that a closed payroll month refuses', () => {
  // December closed with three days of annual leave and two of sick leave proposed, nothing stored.
  const closed = company({
    employees: [
      employee({
        weeklyHours: 0,
        leaves: [{ id: 'l', start: '2025-12-22', end: '2025-12-24', note: '', status: 'planirano' }],
        sickLeaves: [{ id: 's', start: '2025-12-29', end: '2025-12-30', note: '' }],
      }),
    ],
    closedWorkTimeMonths: [{ month: '2025-12', closedAt: '2026-01-05T08:00:00.000Z' }],
  });
  const refused = 'Promjena mijenja obračun zaključanih mjeseci 2025-12. Prvo ih ponovno otvorite u Evidencijama.';
  it.each<[string, SettingChange, string | null]>([
    ['annual leave switched off', categoryChange('leave', false), refused],
    ['sick leave switched off', categoryChange('sick', false), refused],
    ['the timesheets switched off', categoryChange('timesheets', false), null],
    ['another standard day for an employee without weekly hours', numberChange(NUMBER_SETTINGS.standardDailyHours, 7.5), refused],
    ['another presence rule', numberChange(NUMBER_SETTINGS.maxAbsentEmployees, 2), null],
    ['another field shown', fieldVisibilityChange('sickHours', true), null],
  ])('%s', (_name, change, expected) => {
    expect(settingRefusal(closed, change)).toBe(expected);
    expect(settingRefusal({ ...closed, closedWorkTimeMonths: [] }, change)).toBeNull();
  });
});
