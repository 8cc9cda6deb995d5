// A small register on Monday 16 March 2026 for the timesheets: leave, an entered day, a departure and a
// linked company with the same person on sick leave; shared by the browser test and the screenshots.
import { publicHolidays } from '../../ui/domain/calendar/holidays';
import { company, documentOf, employee, entry, link } from '../../ui/domain/testing/fixtures';
import { oibCheckDigit } from '../../ui/domain/register/oib';
import { DEFAULT_VISIBLE_WORK_TIME_FIELDS } from '../../ui/domain/worktime/fields';
import type { AppState, CompanyData } from '../../ui/domain/types';

/** 09:30 in Zagreb on the register's reference date. */
export const timesheetNow = new Date('2026-03-16T08:30:00.000Z');

function oib(n: number): string {
  const ten = String(1000000000 + n * 7919).slice(0, 10);
  return `${ten}${oibCheckDigit(ten)}`;
}

function details(name: string, n: number): Pick<CompanyData, 'company' | 'companyDetails'> {
  return {
    company: name,
    companyDetails: { shortName: name, legalName: `${name} d.o.o.`, oib: oib(n), address: 'Ilica 1', postalCode: '10000', city: 'Zagreb', email: 'ured@example.hr', phone: '', iban: '' },
  };
}

export function timesheetRegister(extraEmployees = 0): AppState {
  const ana = employee({ id: 'emp-ana', code: '101', name: 'ANA HORVAT', oib: oib(1), leaves: [{ id: 'l-ana', start: '2026-03-11', end: '2026-03-13', note: '', status: 'planirano' }] as never });
  const branko = employee({
    id: 'emp-branko',
    code: '102',
    name: 'BRANKO KOVAČ',
    oib: oib(2),
    leaves: [{ id: 'l-branko', start: '2026-03-19', end: '2026-03-19', note: '', status: 'planirano' }] as never,
    workTimeEntries: [entry('2026-03-17', { id: 'w-branko-17', regularHours: 7, note: 'Sastanak' })],
  });
  const cvita = employee({ id: 'emp-cvita', code: '103', name: 'CVITA LUKIĆ', oib: oib(3), employmentEnd: '2026-03-10' });
  const more = Array.from({ length: extraEmployees }, (_, i) =>
    employee({ id: `emp-x${i}`, code: String(200 + i), name: `RADNIK ${String(i + 1).padStart(2, '0')}`, oib: oib(10 + i) }),
  );
  const holidays = publicHolidays(2026);
  const main = company({
    ...details('Orventa', 90),
    year: 2026,
    holidays,
    visibleWorkTimeFields: [...DEFAULT_VISIBLE_WORK_TIME_FIELDS],
    employees: [ana, branko, cvita, ...more],
    linkedCompanies: [link('c-lumeta', { checkTimesheets: true })],
  });
  const partner = company({
    ...details('Lumeta', 91),
    year: 2026,
    holidays,
    employees: [employee({ id: 'p-ana', code: '9', name: 'ANA HORVAT', oib: ana.oib, sickLeaves: [{ id: 's-ana', start: '2026-03-05', end: '2026-03-05', note: '' }] as never })],
  });
  return documentOf({ id: 'c-orventa', data: main }, { id: 'c-lumeta', data: partner });
}
