// The rule settings as pure changes: each number field's limits and fallback, and its audit note.
import { WORK_TIME_FIELDS, DEFAULT_VISIBLE_WORK_TIME_FIELDS, WORK_TIME_FIELD_KEYS, closedFiguresMessage, closedMonthsAltered } from '../domain';
import type { AuditNote, CompanyData, EnabledModules, WorkTimeFieldKey } from '../domain';

/** One number field: its limits, its fallback for an empty or unreadable entry, and where it is stored. */
export interface NumberSetting {
  key: 'defaultAnnualDays' | 'maxAbsentEmployees' | 'minimumPresentPercent' | 'standardDailyHours';
  min: number;
  max?: number;
  step: number;
  fallback: number;
}

export const NUMBER_SETTINGS = {
  defaultAnnualDays: { key: 'defaultAnnualDays', min: 20, step: 1, fallback: 20 },
  maxAbsentEmployees: { key: 'maxAbsentEmployees', min: 0, step: 1, fallback: 0 },
  minimumPresentPercent: { key: 'minimumPresentPercent', min: 0, max: 100, step: 1, fallback: 0 },
  standardDailyHours: { key: 'standardDailyHours', min: 1, max: 24, step: 0.25, fallback: 8 },
} as const satisfies Record<string, NumberSetting>;

/** The number a field stores for what was typed: the fallback when it is no number, then within the limits. */
export function storedNumber(setting: NumberSetting, typed: string): number {
  const text = typed.trim().replace(',', '.');
  const value = text === '' ? Number.NaN : Number(text);
  const n = Number.isFinite(value) ? value : setting.fallback;
  const low = Math.max(setting.min, n);
  return setting.max === undefined ? low : Math.min(setting.max, low);
}

/** The value a field shows for what is stored. */
export function shownNumber(setting: NumberSetting, company: CompanyData): number {
  const stored = company[setting.key];
  switch (setting.key) {
    case 'defaultAnnualDays':
      return Math.max(20, typeof stored === 'number' && Number.isFinite(stored) ? stored : 20);
    case 'standardDailyHours':
      return typeof stored === 'number' && stored > 0 ? stored : 8;
    default:
      return typeof stored === 'number' && Number.isFinite(stored) ? stored : 0;
  }
}

export interface SettingChange {
  change: (company: CompanyData) => CompanyData;
  audit: AuditNote;
}

/** The refusal of a change that would alter what a month closed for payroll shows, or null. */
export function settingRefusal(company: CompanyData, { change }: SettingChange): string | null {
  const months = closedMonthsAltered(company, change(company));
  return months.length ? closedFiguresMessage(months) : null;
}

/** What storing `n` in one number field writes, with the audit entry of that field. */
export function numberChange(setting: NumberSetting, n: number): SettingChange {
  switch (setting.key) {
    case 'defaultAnnualDays':
      return {
        change: (c) => ({ ...c, defaultAnnualDays: n, monthlyRate: n / 12 }),
        audit: { action: 'Promijenjeno puno pravo', detail: `${n} dana godišnje` },
      };
    case 'maxAbsentEmployees':
      return {
        change: (c) => ({ ...c, maxAbsentEmployees: n }),
        audit: { action: 'Promijenjeno pravilo prisutnosti', detail: `Najviše ${n === 0 ? 'bez ograničenja' : n} odsutnih` },
      };
    case 'minimumPresentPercent':
      return {
        change: (c) => ({ ...c, minimumPresentPercent: n }),
        audit: { action: 'Promijenjeno pravilo prisutnosti', detail: `Najmanje ${n === 0 ? 'bez ograničenja' : n}% prisutnih` },
      };
    case 'standardDailyHours':
      return {
        change: (c) => ({ ...c, standardDailyHours: n }),
        audit: { action: 'Promijenjen standard radnog dana', detail: `${n} sati` },
      };
  }
}

export function trackStartEndChange(on: boolean): SettingChange {
  return {
    change: (c) => ({ ...c, trackWorkStartEnd: on }),
    audit: { action: 'Promijenjena evidencija početka i završetka', detail: on ? 'Uključena' : 'Isključena' },
  };
}

/** The stored visible fields as the timesheet reads them: known keys, once each, the default when none. */
export function visibleFields(company: CompanyData): WorkTimeFieldKey[] {
  const stored = Array.isArray(company.visibleWorkTimeFields) ? company.visibleWorkTimeFields : DEFAULT_VISIBLE_WORK_TIME_FIELDS;
  const known = new Set<string>(WORK_TIME_FIELD_KEYS);
  return [...new Set(stored.filter((key) => known.has(key)))];
}

const VISIBLE_ACTION = 'Promijenjena vidljiva polja evidencije';

export function allFieldsChange(): SettingChange {
  return {
    change: (c) => ({ ...c, visibleWorkTimeFields: [...WORK_TIME_FIELD_KEYS] }),
    audit: { action: VISIBLE_ACTION, detail: 'Prikazana sva polja' },
  };
}

export function defaultFieldsChange(): SettingChange {
  return {
    change: (c) => ({ ...c, visibleWorkTimeFields: [...DEFAULT_VISIBLE_WORK_TIME_FIELDS] }),
    audit: { action: VISIBLE_ACTION, detail: 'Vraćen zadani prikaz' },
  };
}

export function fieldVisibilityChange(key: WorkTimeFieldKey, shown: boolean): SettingChange {
  const label = WORK_TIME_FIELDS.find((f) => f.key === key)?.label ?? key;
  return {
    change: (c) => {
      const current = visibleFields(c).filter((k) => k !== key);
      return { ...c, visibleWorkTimeFields: shown ? [...current, key] : current };
    },
    audit: { action: VISIBLE_ACTION, detail: `${label}: ${shown ? 'prikazano' : 'skriveno'}` },
  };
}

export const CATEGORIES: ReadonlyArray<{ key: keyof EnabledModules; title: string; description: string }> = [
  { key: 'leave', title: 'Godišnji odmori', description: 'Planiranje, unos i uređivanje godišnjih odmora' },
  { key: 'sick', title: 'Bolovanja', description: 'Unos i uređivanje razdoblja bolovanja' },
  { key: 'timesheets', title: 'Evidencija radnog vremena', description: 'Dnevni sati i priprema podataka za obračun plaće' },
];

export function isCategoryOn(company: CompanyData, key: keyof EnabledModules): boolean {
  return company.enabledModules?.[key] !== false;
}

export function categoryChange(key: keyof EnabledModules, on: boolean): SettingChange {
  const title = CATEGORIES.find((c) => c.key === key)!.title;
  return {
    change: (c) => {
      const modules: EnabledModules = {
        leave: isCategoryOn(c, 'leave'),
        sick: isCategoryOn(c, 'sick'),
        timesheets: isCategoryOn(c, 'timesheets'),
      };
      return { ...c, enabledModules: { ...modules, [key]: on } };
    },
    audit: { action: 'Promijenjene aktivne kategorije', detail: `${title}: ${on ? 'uključeno' : 'isključeno'}` },
  };
}
