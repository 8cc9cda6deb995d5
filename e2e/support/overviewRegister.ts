// A small register on Monday 15 June 2026 that gives the overview every notice and most alert kinds,
// and the calendar a busy month; shared by the browser tests and the screenshots.
import { publicHolidays } from '../../ui/domain/calendar/holidays';
import { company, documentOf, employee, link } from '../../ui/domain/testing/fixtures';
import { oibCheckDigit } from '../../ui/domain/register/oib';
import type { AppState, Employee } from '../../ui/domain/types';

/** 09:30 in Zagreb on the register's reference date. */
export const overviewNow = new Date('2026-06-15T07:30:00.000Z');

function oib(n: number): string {
  const ten = String(1000000000 + n * 7919).slice(0, 10);
  return `${ten}${oibCheckDigit(ten)}`;
}

const leave = (id: string, start: string, end: string, status: 'planirano' | 'otkazano' = 'planirano') => ({ id, start, end, note: '', status });
const sick = (id: string, start: string, end: string, note = '') => ({ id, start, end, note });

let counter = 0;
function person(name: string, overrides: Partial<Employee> = {}): Employee {
  counter += 1;
  return employee({ id: `emp-${counter}`, code: String(100 + counter), name, oib: oib(counter), employmentStart: '2019-03-01', ...overrides });
}

export function overviewRegister(): AppState {
  counter = 0;
  const shared = oib(99);
  const employees: Employee[] = [
    person('ANA HORVAT', { leaves: [leave('l-ana', '2026-06-10', '2026-06-19')] }),
    person('BORIS KOVAČ', { leaves: [leave('l-boris', '2026-06-15', '2026-06-16')], sickLeaves: [sick('s-boris', '2026-06-11', '2026-06-18', 'Doznake dostavljene')] }),
    person('CVITA MARIĆ', { unexcusedAbsences: [{ id: 'u-cvita', start: '2026-06-15', end: '2026-06-15', status: 'evidentirano', note: '' }] }),
    person('DINO BABIĆ', { familyLeaves: [{ id: 'f-dino', type: 'roditeljski', start: '2026-05-01', end: '2026-08-31', note: '' }] }),
    person('EMA JURIĆ', { approvedLeaves: [{ id: 'a-ema', kind: 'paid', reason: 'selidba', note: '', start: '2026-06-15', end: '2026-06-16' }] }),
    person('FILIP NOVAK', { leaves: [leave('l-filip-1', '2026-06-17', '2026-06-18'), leave('l-filip-2', '2026-06-20', '2026-06-26')] }),
    person('GORAN TOMIĆ', { employmentStart: '2026-03-02', employmentHistoryConfirmed: false, employmentHistoryRequired: true }),
    person('HANA PERIĆ', { employmentStart: '2025-12-15', employmentHistoryConfirmed: false, employmentHistoryRequired: true }),
    person('IVO ŠARIĆ', { code: '' }),
    person('JOSIP LOVRIĆ', { employmentStart: '' }),
    person('KATA VIDOVIĆ', { oib: shared }),
    person('LUKA PERKOVIĆ', { oib: shared, employmentEnd: '2026-06-05', sickLeaves: [sick('s-luka', '2026-06-01', '2026-06-20')] }),
    person('MARIJA JUKIĆ', { leaves: [leave('l-marija', '2026-01-12', '2026-03-20')] }),
    person('NIKOLA BOŠNJAK', { carryover: 6 }),
    person('OLGA ČOVIĆ', { leaves: [leave('l-olga-1', '2026-07-06', '2026-07-10'), leave('l-olga-2', '2026-07-09', '2026-07-14')] }),
    person('PETRA ŠIMIĆ', { employmentEnd: '2026-04-30' }),
    person('RUŽA MIKULIĆ', { employmentEnd: '2026-02-27', leaves: [leave('l-ruza', '2026-02-02', '2026-02-13')] }),
    person('ZORAN KLARIĆ', { leaves: [leave('l-zoran', '2026-06-15', '2026-06-15')] }),
  ];
  const main = company({
    company: 'Orventa',
    year: 2026,
    holidays: [...publicHolidays(2026), { date: '2026-06-26', name: 'Dan tvrtke' }].sort((a, b) => (a.date < b.date ? -1 : 1)),
    maxAbsentEmployees: 5,
    trackWorkStartEnd: true,
    employees,
    linkedCompanies: [link('c-lumeta')],
  });
  const partner = company({ company: 'Lumeta', year: 2026, employees: [person('ANA HORVAT', { id: 'p-ana', oib: employees[0].oib, leaves: [] })] });
  return documentOf({ id: 'c-orventa', data: main }, { id: 'c-lumeta', data: partner });
}
