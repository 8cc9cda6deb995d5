import { describe, expect, it } from 'vitest';
import {
  addCompany,
  dropPlaceholderCompanies,
  isPlaceholderCompany,
  mergeActiveCompany,
  saveLinkSettings,
  stripWrapper,
  switchCompany,
} from './companies';
import { companyDataProblem, companyHeadingLines } from './companyDetails';
import { isImportableDocument, newRegister, readStoredDocument, updateDocument } from './document';
import { newId } from './ids';
import { normaliseCompanyData } from './normalise';
import { publicHolidays, workingDays } from '../calendar/holidays';
import type { AppState, CompanyData, CompanyDetails, CompanyEntry, LinkedCompany } from '../types';

const TODAY = '2025-05-10';
const NOW = new Date('2025-05-10T08:30:00.000Z');

const details: CompanyDetails = {
  shortName: 'Orventa',
  legalName: 'Orventa d.o.o.',
  oib: '69435151530',
  address: 'Ilica 1',
  postalCode: '10000',
  city: 'Zagreb',
  email: 'ured@orventa.hr',
  phone: '01 234 5678',
  iban: 'HR1210010051863000160',
};

/** An older single-company register as an earlier version stored it. */
const olderRegister = {
  company: 'Stara firma',
  year: 2024,
  monthlyRate: 22 / 12,
  standardDailyHours: 7.5,
  holidays: [
    { date: '2024-12-25', name: 'Božić' },
    { date: '2024-01-01', name: 'Nova godina' },
    { date: '2024-12-25', name: 'Božić (dupli)' },
  ],
  employees: [
    { id: 'emp-1', code: 'A1', name: 'ANA HORVAT', workweekDays: 6, leaves: [{ id: 'leave-1', start: '2024-03-04', end: '2024-03-08', note: '', status: 'planirano' }], favouriteColour: 'plava' },
    { id: 'emp-2', code: 'B2', name: 'IVO BABIĆ', employmentStart: '2024-02-01', leaves: [] },
  ],
  customSetting: { kept: true },
};

describe('readStoredDocument', () => {
  it('turns an older single-company register into one active company', () => {
    const doc = readStoredDocument(olderRegister, TODAY);
    expect(doc.multiCompanyVersion).toBe(1);
    expect(doc.activeCompanyId).toBe('initial-company');
    expect(doc.companies.map((c) => c.id)).toEqual(['initial-company']);
    expect(doc.companies[0].data).toEqual(stripWrapper(doc));
    expect(doc).toMatchObject({ auditLog: [], yearArchives: [], closedWorkTimeMonths: [], linkedCompanies: [] });
    expect(doc.companyDetails).toMatchObject({ shortName: 'Stara firma', legalName: 'Stara firma', oib: '' });
    expect(doc.defaultAnnualDays).toBe(22);
    expect(doc.holidays).toEqual([
      { date: '2024-01-01', name: 'Nova godina' },
      { date: '2024-12-25', name: 'Božić' },
    ]);
    // Unknown fields stay, on the company and on the employee.
    expect((doc as unknown as Record<string, unknown>).customSetting).toEqual({ kept: true });
    const [ana, ivo] = doc.employees;
    expect((ana as unknown as Record<string, unknown>).favouriteColour).toBe('plava');
    expect(ana).toMatchObject({ workweekDays: 6, weeklyHours: 45, employmentType: 'puno', carryoverException: false, annualAdjustment: 0, permanentAnnualBonus: 0, sickLeaves: [], workTimeEntries: [], employmentHistoryRequired: false });
    expect(ana.leaves).toHaveLength(1);
    expect(ivo).toMatchObject({ workweekDays: 5, weeklyHours: 37.5, employmentHistoryRequired: true });
  });

  it('reads a multi-company document, normalising every company and dropping placeholders', () => {
    const stored = {
      multiCompanyVersion: 1,
      activeCompanyId: 'company-b',
      companies: [
        { id: 'initial-company', data: { company: 'novo poduzeće 7', employees: [], holidays: [] } },
        { id: 'company-a', data: { company: 'Alfa', employees: [{ id: 'emp-9', name: 'X', code: '9', leaves: [] }], holidays: [] } },
        { id: 'company-b', data: { company: 'Beta', companyDetails: { shortName: ' Beta d ' }, employees: [], holidays: [], standardDailyHours: 30 } },
      ],
    };
    const doc = readStoredDocument(stored, TODAY);
    expect(doc.companies.map((c) => c.id)).toEqual(['company-a', 'company-b']);
    expect(doc.activeCompanyId).toBe('company-b');
    expect(doc.company).toBe('Beta d');
    expect(doc.standardDailyHours).toBe(24);
    expect(doc.companies[0].data.employees[0]).toMatchObject({ workweekDays: 5, leavePayouts: [] });
  });

  it('makes the first remaining company active when the active one was a placeholder or is missing', () => {
    const companies = [
      { id: 'initial-company', data: { company: 'Novo poduzeće 1', employees: [], holidays: [] } },
      { id: 'company-a', data: { company: 'Alfa', companyDetails: { shortName: 'Alfa', oib: '1' }, employees: [], holidays: [] } },
    ];
    expect(readStoredDocument({ multiCompanyVersion: 1, activeCompanyId: 'initial-company', companies }, TODAY).activeCompanyId).toBe('company-a');
    expect(readStoredDocument({ multiCompanyVersion: 1, companies }, TODAY).activeCompanyId).toBe('company-a');
  });

  it('gives a repeated company id its own id, so that a change of one company never overwrites the other', () => {
    const alfa = { company: 'Alfa', holidays: [], employees: [{ id: 'emp-1', name: 'ANA', leaves: [] }] };
    const beta = { company: 'Beta', holidays: [], employees: [{ id: 'emp-1', name: 'IVO', leaves: [] }] };
    const doc = readStoredDocument(
      { multiCompanyVersion: 1, activeCompanyId: 'a', companies: [{ id: 'a', data: alfa }, { id: 'a', data: beta }, { id: 'a-2', data: { ...beta, company: 'Gama' } }] },
      TODAY,
    );
    expect(doc.companies.map((c) => [c.id, c.data.company])).toEqual([['a', 'Alfa'], ['a-3', 'Beta'], ['a-2', 'Gama']]);
    const changed = updateDocument(doc, (d) => ({ ...d, maxAbsentEmployees: 2 }), null, NOW);
    expect(changed.companies.map((c) => [c.data.company, c.data.maxAbsentEmployees])).toEqual([['Alfa', 2], ['Beta', 0], ['Gama', 0]]);
    expect(switchCompany(changed, 'a-3', TODAY).employees.map((e) => e.name)).toEqual(['IVO']);
  });

  it('gives a repeated employee id its own id and keeps both employees', () => {
    const stored = {
      company: 'Alfa',
      holidays: [],
      employees: [
        { id: 'emp-1', name: 'ANA', leaves: [] },
        { id: 'emp-1', name: 'IVO', leaves: [{ id: 'leave-1', start: '2025-03-03', end: '2025-03-04', note: '', status: 'planirano' }] },
        { id: 'emp-1-1', name: 'EVA', leaves: [] },
        { name: 'BEZ ŠIFRE', leaves: [] },
      ],
    };
    const doc = readStoredDocument(stored, TODAY);
    expect(doc.employees.map((e) => [e.id, e.name])).toEqual([
      ['emp-1', 'ANA'],
      ['emp-1-1-1', 'IVO'],
      ['emp-1-1', 'EVA'],
      ['emp-4', 'BEZ ŠIFRE'],
    ]);
    expect(doc.employees[1].leaves).toHaveLength(1);
    expect(readStoredDocument(JSON.parse(JSON.stringify(doc)), TODAY).employees.map((e) => e.id)).toEqual(doc.employees.map((e) => e.id));
  });

  it('keeps a placeholder that is the only company', () => {
    const doc = readStoredDocument({ multiCompanyVersion: 1, companies: [{ id: 'c', data: { company: 'novo poduzeće 7', employees: [], holidays: [] } }] }, TODAY);
    expect(doc.companies.map((c) => c.id)).toEqual(['c']);
  });

  it('never throws and never loses records on damaged input', () => {
    for (const bad of [null, 42, 'not json', '[]', [], { multiCompanyVersion: 1, companies: [null, 7] }]) {
      const doc = readStoredDocument(bad, TODAY);
      expect(doc.companies).toHaveLength(1);
      expect(doc.employees).toEqual([]);
    }
    const damaged = {
      company: 7,
      year: 'dvije tisuće',
      holidays: null,
      employees: [
        null,
        { name: 'BEZ ŠIFRE', leaves: null, sickLeaves: { start: 'x' }, workweekDays: 7, weeklyHours: 'abc', carryover: '4', employmentStart: '2025-02-30', employmentEnd: '2024-01-01' },
        { id: 'emp-1', name: 'DRUGI', code: 'D', leaves: [{ id: 'leave-3', start: '2025-03-03', end: '2025-03-04', status: 'nepoznato' }] },
      ],
      enabledModules: 'all',
      minimumPresentPercent: 150,
      maxAbsentEmployees: -3,
    };
    const doc = readStoredDocument(JSON.stringify(damaged), TODAY);
    expect(doc).toMatchObject({ year: 2025, holidays: [], minimumPresentPercent: 100, maxAbsentEmployees: 0 });
    expect(doc.enabledModules).toMatchObject({ leave: true, sick: true, timesheets: true });
    expect(doc.employees.map((e) => e.name)).toEqual(['BEZ ŠIFRE', 'DRUGI']);
    expect(doc.employees[0]).toMatchObject({ id: 'emp-1-1', code: '', leaves: [], sickLeaves: [], workweekDays: 5, weeklyHours: 40, carryover: 4 });
    expect(doc.employees[0].employmentStart).toBe('2025-02-30');
    expect(doc.employees[1].leaves[0].status).toBe('nepoznato');
  });
});

describe('normaliseCompanyData', () => {
  it.each([
    [{ standardDailyHours: 0 }, { standardDailyHours: 8 }],
    [{ standardDailyHours: 30 }, { standardDailyHours: 24 }],
    [{ standardDailyHours: 0.5 }, { standardDailyHours: 1 }],
    [{ minimumPresentPercent: 150 }, { minimumPresentPercent: 100 }],
    [{ minimumPresentPercent: -5 }, { minimumPresentPercent: 0 }],
    [{ maxAbsentEmployees: -1 }, { maxAbsentEmployees: 0 }],
    [{ defaultAnnualDays: null, monthlyRate: 0 }, { defaultAnnualDays: 20 }],
    [{ monthlyRate: 2.5 }, { defaultAnnualDays: 30 }],
    [{ defaultAnnualDays: 0 }, { defaultAnnualDays: 0 }],
    [{ trackWorkStartEnd: 'yes' }, { trackWorkStartEnd: true }],
    [{ enabledModules: { sick: false } }, { enabledModules: { leave: true, sick: false, timesheets: true } }],
  ])('%j becomes %j', (stored, expected) => {
    expect(normaliseCompanyData({ company: 'X', holidays: [], employees: [], ...stored }, TODAY)).toMatchObject(expected);
  });

  it.each([
    [2, ['regularHours', 'annualLeaveHours'], ['regularHours', 'annualLeaveHours', 'nightHours', 'standbyHours']],
    [3, ['regularHours', 'annualLeaveHours'], ['regularHours', 'annualLeaveHours']],
    [3, ['sickHours', 'bogus', 'sickHours', 'regularHours'], ['sickHours', 'regularHours']],
  ])('visible fields of version %i: %j → %j', (version, stored, expected) => {
    const data = normaliseCompanyData({ visibleWorkTimeFields: stored, workTimeFieldSelectionVersion: version }, TODAY);
    expect(data.visibleWorkTimeFields).toEqual(expected);
    expect(data.workTimeFieldSelectionVersion).toBe(3);
  });

  it('gives the default selection of 13 fields when none is stored', () => {
    expect(normaliseCompanyData({}, TODAY).visibleWorkTimeFields).toHaveLength(13);
  });

  it('is unchanged by a second pass', () => {
    const once = normaliseCompanyData(olderRegister, TODAY);
    expect(normaliseCompanyData(once, TODAY)).toEqual(once);
  });
});

describe('placeholder companies', () => {
  const entry = (data: Partial<CompanyData> | Record<string, unknown>): CompanyEntry => ({ id: 'x', data: data as CompanyData });
  it.each([
    [{ company: 'Novo poduzeće 1', employees: [] }, true],
    [{ company: 'NOVO PODUZEĆE', employees: [] }, true],
    [{ company: 'novo poduzeće   12', employees: [] }, true],
    [{ company: 'Novo poduzeće d.o.o.', employees: [] }, false],
    [{ company: 'Novo poduzeće 1', employees: [{ id: 'e' }] }, false],
    [{ company: 'Novo poduzeće 1', companyDetails: { shortName: 'Novo poduzeće 1', legalName: 'Novo poduzeće 1', oib: '' } }, true],
    [{ company: 'Novo poduzeće 1', companyDetails: { shortName: 'Novo poduzeće 1', legalName: 'Pravi naziv' } }, false],
    [{ company: 'Novo poduzeće 1', companyDetails: { shortName: 'Novo poduzeće 1', iban: ' x ' } }, false],
    [{ company: 'Novo poduzeće 1', companyDetails: { shortName: 'Novo poduzeće 1', iban: '   ' } }, true],
    [{ company: 'Novo poduzeće 1', companyDetails: { shortName: 'Alfa' } }, false],
  ])('%j is a placeholder: %s', (data, expected) => {
    expect(isPlaceholderCompany(entry(data))).toBe(expected);
  });

  it('never drops the last company', () => {
    const only = [entry({ company: 'Novo poduzeće 1' })];
    expect(dropPlaceholderCompanies(only)).toEqual(only);
  });
});

function twoCompanies(): AppState {
  let doc = readStoredDocument({ ...olderRegister, company: 'Alfa', companyDetails: { ...details, shortName: 'Alfa' } }, TODAY);
  doc = addCompany(doc, { ...details, shortName: 'Beta', legalName: 'Beta d.o.o.' }, { now: NOW, today: TODAY });
  return doc;
}

describe('a new register', () => {
  it('holds one untouched company of the current year', () => {
    const doc = newRegister(TODAY);
    expect(doc).toMatchObject({
      multiCompanyVersion: 1,
      activeCompanyId: 'initial-company',
      company: 'Novo poduzeće 1',
      companyDetails: { shortName: 'Novo poduzeće 1', legalName: 'Novo poduzeće 1', oib: '' },
      year: 2025,
      calculationDate: TODAY,
      defaultAnnualDays: 20,
      standardDailyHours: 8,
      holidays: publicHolidays(2025),
      employees: [],
      linkedCompanies: [],
      workTimeFieldSelectionVersion: 3,
    });
    expect(doc.monthlyRate).toBeCloseTo(20 / 12);
    expect(doc.visibleWorkTimeFields).toHaveLength(13);
    expect(doc.companies).toEqual([{ id: 'initial-company', data: stripWrapper(doc) }]);
    expect(isPlaceholderCompany(doc.companies[0])).toBe(true);
  });

  it('counts Easter Monday and the other public holidays of its year as no working days', () => {
    const doc = newRegister('2026-03-10');
    expect(workingDays('2026-04-06', '2026-04-10', doc.holidays)).toBe(4);
    expect(workingDays('2026-12-21', '2026-12-31', doc.holidays)).toBe(8);
  });
});

describe('the public holidays of a new company', () => {
  it('reach a company added to a register stored without them, next to its own days and names', () => {
    const stored = readStoredDocument(
      { ...olderRegister, holidays: [{ date: '2024-12-25', name: 'Božić (naš naziv)' }, { date: '2024-08-14', name: 'Kolektivni odmor' }, { date: '2023-12-25', name: 'Božić' }] },
      TODAY,
    );
    const added = addCompany(stored, { ...details, shortName: 'Beta' }, { now: NOW, today: TODAY });
    expect(added.year).toBe(2024);
    const dates = added.holidays.map((h) => h.date);
    expect(dates).toEqual([...new Set(dates)].sort());
    expect(dates).toEqual(expect.arrayContaining(['2023-12-25', '2024-08-14', ...publicHolidays(2024).map((h) => h.date)]));
    expect(added.holidays).toHaveLength(15);
    expect(added.holidays.find((h) => h.date === '2024-12-25')?.name).toBe('Božić (naš naziv)');
    expect(added.holidays.find((h) => h.date === '2024-04-01')?.name).toBe('Uskrsni ponedjeljak');
  });

  it('leave a stored register as it is', () => {
    const stored = readStoredDocument({ ...olderRegister, holidays: [] }, TODAY);
    expect(stored.holidays).toEqual([]);
    expect(readStoredDocument(JSON.parse(JSON.stringify(newRegister('2026-03-10'))), TODAY).holidays).toEqual(publicHolidays(2026));
  });
});

describe('changing the register', () => {
  it('records an audit entry at the front and writes the company back into the list', () => {
    const doc = newRegister(TODAY);
    const next = updateDocument(doc, (d) => ({ ...d, maxAbsentEmployees: 2 }), { action: 'Promijenjene postavke', detail: 'Prisutnost', employeeId: 'emp-1' }, NOW);
    expect(next.auditLog[0]).toMatchObject({ actor: 'Ured', action: 'Promijenjene postavke', detail: 'Prisutnost', employeeId: 'emp-1', createdAt: '2025-05-10T08:30:00.000Z' });
    expect(next.auditLog[0].id).toMatch(/^audit-1746865800000-[0-9a-z]{5}$/);
    expect(next.companies[0].data).toEqual(stripWrapper(next));
    expect(doc.maxAbsentEmployees).toBe(0);
  });

  it('keeps the newest 1000 audit entries', () => {
    const log = Array.from({ length: 1000 }, (_, i) => ({ id: `a${i}`, createdAt: '', actor: 'Ured', action: 'x', detail: '' }));
    const doc = updateDocument(newRegister(TODAY), (d) => ({ ...d, auditLog: log }), null, NOW);
    const next = updateDocument(doc, (d) => d, { action: 'Novo' }, NOW);
    expect(next.auditLog).toHaveLength(1000);
    expect(next.auditLog[0].action).toBe('Novo');
    expect(next.auditLog[999].id).toBe('a998');
  });

  it('takes the moment of the audit entry only from the caller, never from the clock', () => {
    const doc = newRegister(TODAY);
    // @ts-expect-error the moment is a required argument
    expect(() => updateDocument(doc, (d) => d, { action: 'Novo' })).toThrow(TypeError);
    const later = new Date(Date.UTC(2031, 0, 2, 3, 4, 5));
    expect(updateDocument(doc, (d) => d, { action: 'Novo' }, later).auditLog[0].createdAt).toBe('2031-01-02T03:04:05.000Z');
  });

  it('does nothing without a document, and a change without effect returns the same document', () => {
    expect(updateDocument(null, (d) => d, { action: 'x' }, NOW)).toBeNull();
    const doc = newRegister(TODAY);
    expect(updateDocument(doc, (d) => d, null, NOW)).toBe(doc);
  });

  it('merges a changed top level into an older document without a company list', () => {
    const old = { ...normaliseCompanyData({ company: 'A' }, TODAY) } as AppState;
    const merged = mergeActiveCompany(old, { ...old, company: 'B' });
    expect(merged.activeCompanyId).toBe('initial-company');
    expect(merged.companies.map((c) => c.data.company)).toEqual(['B']);
  });

  it('adds a company carrying over the settings but no links, with its own audit entry, and switches back', () => {
    let doc = readStoredDocument({ ...olderRegister, company: 'Alfa', companyDetails: { ...details, shortName: 'Alfa' }, linkedCompanies: [{ companyId: 'company-z', role: 'dodatni' }] }, TODAY);
    doc = addCompany(doc, { ...details, shortName: 'Beta' }, { now: NOW, today: TODAY });
    expect(doc.companies).toHaveLength(2);
    expect(doc.activeCompanyId).toMatch(/^company-[0-9a-f-]{36}$/);
    expect(doc).toMatchObject({ company: 'Beta', employees: [], year: 2024, standardDailyHours: 7.5 });
    // Its partner would hold no link back, and the new company's absences would be written there.
    expect(doc.linkedCompanies).toEqual([]);
    expect(doc.auditLog.map((a) => [a.action, a.detail])).toEqual([['Dodano poduzeće', 'Beta · OIB 69435151530']]);
    const back = switchCompany(doc, 'initial-company', TODAY);
    expect(back.company).toBe('Alfa');
    expect(back.employees).toHaveLength(2);
    expect(switchCompany(back, 'initial-company')).toBe(back);
    expect(switchCompany(back, 'no-such-company')).toBe(back);
  });

  it('a placeholder next to an added company goes on the next reading', () => {
    const doc = addCompany(newRegister(TODAY), details, { now: NOW, today: TODAY });
    expect(doc.companies.map((c) => c.data.company)).toEqual(['Novo poduzeće 1', 'Orventa']);
    const reread = readStoredDocument(JSON.parse(JSON.stringify(doc)), TODAY);
    expect(reread.companies.map((c) => c.data.company)).toEqual(['Orventa']);
    expect(reread.activeCompanyId).toBe(doc.activeCompanyId);
  });

  it('keeps the edits of the active company when switching', () => {
    const doc = twoCompanies();
    const edited = updateDocument(doc, (d) => ({ ...d, maxAbsentEmployees: 5 }), null, NOW);
    const switched = switchCompany(edited, 'initial-company');
    expect(switchCompany(switched, doc.activeCompanyId).maxAbsentEmployees).toBe(5);
  });

  it('saves a link with its mirror, and removes every link to the active company', () => {
    const doc = twoCompanies();
    const beta = doc.activeCompanyId;
    const link: LinkedCompany = { companyId: 'initial-company', enabled: true, role: 'maticni', syncLeave: true, syncSick: false, syncUnexcused: true, checkTimesheets: true };
    const linked = saveLinkSettings(doc, link);
    expect(linked.linkedCompanies).toEqual([link]);
    const alfa = linked.companies.find((c) => c.id === 'initial-company')!;
    expect(alfa.data.linkedCompanies).toEqual([{ ...link, companyId: beta, role: 'dodatni' }]);
    const unlinked = saveLinkSettings(linked, null);
    expect(unlinked.linkedCompanies).toEqual([]);
    expect(unlinked.companies.every((c) => c.data.linkedCompanies.length === 0)).toBe(true);
    expect(saveLinkSettings(doc, { ...link, companyId: beta })).toBe(doc);
  });
});

describe('company heads and completeness', () => {
  const data = (d: Partial<CompanyDetails> | undefined, company = 'Orventa') =>
    ({ company, ...(d ? { companyDetails: { ...details, ...d } } : {}) }) as unknown as CompanyData;

  it('lists the head lines, leaving out empty items', () => {
    expect(companyHeadingLines(data({}))).toEqual([
      'Orventa d.o.o.',
      'Ilica 1, 10000 Zagreb',
      'OIB: 69435151530',
      'ured@orventa.hr',
      '01 234 5678',
      'IBAN: HR1210010051863000160',
    ]);
    expect(companyHeadingLines(data({ legalName: '', address: '', postalCode: '', oib: '', phone: '', iban: '' }))).toEqual(['Orventa', 'Zagreb', 'ured@orventa.hr']);
    expect(companyHeadingLines(data(undefined, 'Stara firma'))).toEqual(['Stara firma']);
  });

  it.each([
    [{}, undefined],
    [{ legalName: ' ' }, 'U Postavkama upišite kratki i puni naziv firme prije izrade izvještaja.'],
    [{ oib: '69435151531' }, 'U Postavkama upišite ispravan OIB firme prije izrade izvještaja.'],
    [{ postalCode: '' }, 'U Postavkama upišite adresu, poštanski broj i sjedište firme prije izrade izvještaja.'],
    [{ email: 'ured@orventa' }, 'U Postavkama upišite ispravnu e-mail adresu firme prije izrade izvještaja.'],
    [{ email: 'ured orventa@x.hr' }, 'U Postavkama upišite ispravnu e-mail adresu firme prije izrade izvještaja.'],
  ])('%j → %s', (d, expected) => {
    expect(companyDataProblem(data(d))).toBe(expected);
  });
});

describe('identifiers and import', () => {
  it('makes identifiers of a prefix and a UUID', () => {
    expect(newId('leave')).toMatch(/^leave-[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(newId('leave')).not.toBe(newId('leave'));
  });

  it.each([
    [olderRegister, true],
    [{ ...olderRegister, year: 2024.5 }, false],
    [{ ...olderRegister, holidays: undefined }, false],
    [{ ...olderRegister, employees: [{ id: 'e', name: 'X' }] }, false],
    [{ ...olderRegister, company: undefined }, false],
    ['text', false],
  ])('import of %# accepted: %s', (file, expected) => {
    expect(isImportableDocument(file)).toBe(expected);
  });
});
