// A small register for the report builders' tests: three employees with records of every kind.
import { localiseText, type ReportText } from '../text';
import type { SourceCell } from '../reportSheet';
import { publicHolidays } from '../../domain';
import { company, employee } from '../../domain/testing/fixtures';
import type { CompanyData, Employee } from '../../domain';
import type { ReportInputs, ReportParameters } from '../inputs';

export const TODAY = '2025-06-15';

export const ana = employee({
  id: 'ana',
  code: 'A1',
  name: 'ANA HORVAT',
  oib: '12345678903',
  employmentStart: '2020-01-01',
  permanentAnnualBonus: 2,
  permanentAnnualBonusFrom: '2024-01-01',
  permanentAnnualBonusReason: 'Kolektivni ugovor',
  annualAdjustment: 1,
  annualAdjustmentReason: 'Odluka uprave',
  leaves: [
    { id: 'l-cancelled', start: '2025-02-10', end: '2025-02-14', note: '', status: 'otkazano' },
    { id: 'l-march', start: '2025-03-24', end: '2025-04-04', note: 'Proljeće', status: 'planirano' },
    { id: 'l-easter', start: '2025-04-14', end: '2025-04-18', note: '', status: 'planirano' },
    { id: 'l-summer', start: '2025-07-07', end: '2025-07-11', note: 'Kontrola', status: 'planirano' },
  ],
  sickLeaves: [{ id: 's-year-end', start: '2025-12-28', end: '2026-01-05', note: 'Doznaka' }],
  approvedLeaves: [
    { id: 'a-paid', kind: 'paid', start: '2025-03-03', end: '2025-03-04', reason: 'Selidba', documentNumber: 'D-7', note: 'Odobreno' },
    { id: 'a-unpaid', kind: 'unpaid', start: '2025-05-05', end: '2025-05-06', reason: '', note: '' },
  ],
  unexcusedAbsences: [
    { id: 'u-excused', start: '2025-03-10', end: '2025-03-10', status: 'naknadno-opravdano', note: '' },
    { id: 'u-hours', start: '2025-03-12', end: '2025-03-12', hours: 3, status: 'evidentirano', note: 'Kasni' },
  ],
  leavePayouts: [
    { id: 'p-old', entitlementYear: 2023, days: 2, payoutDate: '2024-02-01', note: '', status: 'isplaceno' },
    { id: 'p-new', entitlementYear: 2024, days: 3, payoutDate: '2025-01-31', grossAmount: 240.5, documentNumber: 'OB-1', note: 'Prva', status: 'ponisteno' },
  ],
});

/** Left yesterday; works six days a week. */
export const zeljko = employee({
  id: 'zeljko',
  code: 'B2',
  name: 'ŽELJKO ĆOSIĆ',
  oib: '',
  workweekDays: 6,
  employmentStart: '2024-03-01',
  employmentEnd: '2025-06-14',
  leaves: [{ id: 'z-easter', start: '2025-04-14', end: '2025-04-18', note: '', status: 'planirano' }],
  sickLeaves: [{ id: 'z-sick', start: '2025-03-26', end: '2025-03-28', note: '' }],
  familyLeaves: [{ id: 'f-1', type: 'ocinski', start: '2025-03-31', end: '2025-04-01', note: 'Rođenje' }],
  specialAbsences: [{ id: 'x-1', kind: 'military', start: '2025-03-20', end: '2025-03-21', documentNumber: '', note: '' }],
});

/** Starts tomorrow and has no records. */
export const ivan = employee({ id: 'ivan', code: 'C3', name: 'ivan babić', oib: '69435151530', employmentStart: '2025-06-16' });

export function reportCompany(employees: Employee[] = [ana, zeljko, ivan]): CompanyData {
  const base = company({ company: 'Kontrola' });
  return {
    ...base,
    year: 2025,
    companyDetails: {
      shortName: 'Kontrola',
      legalName: 'Kontrola d.o.o.',
      oib: '94577403194',
      address: 'Ilica 1',
      postalCode: '10000',
      city: 'Zagreb',
      email: '',
      phone: '',
      iban: '',
    },
    holidays: [...publicHolidays(2025), ...publicHolidays(2026)],
    employees,
  };
}

function parameters(overrides: Partial<ReportParameters> = {}): ReportParameters {
  return {
    employeeId: 'ana',
    leaveId: null,
    unpaidLeaveId: null,
    requestReason: '',
    requestDate: TODAY,
    month: '2025-03',
    from: '2025-01-01',
    to: '2025-12-31',
    employeeFilter: '',
    kindFilter: '',
    ...overrides,
  };
}

export function inputs(overrides: Partial<ReportParameters> = {}, rest: Partial<ReportInputs> = {}): ReportInputs {
  return { company: reportCompany(), today: TODAY, parameters: parameters(overrides), language: 'hr', dateLanguage: 'hr', ...rest };
}

/** A built row as written in Croatian: texts joined, numbers kept. */
export function written(row: readonly SourceCell[]): Array<string | number | undefined> {
  return row.map((cell) => (cell === undefined || typeof cell === 'number' ? cell : localiseText(cell as ReportText, 'hr')));
}
