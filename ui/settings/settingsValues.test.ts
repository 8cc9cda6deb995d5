import { describe, expect, it } from 'vitest';
import { company } from '../domain/testing/fixtures';
import { NUMBER_SETTINGS, categoryChange, fieldVisibilityChange, numberChange, storedNumber, visibleFields } from './settingsValues';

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
