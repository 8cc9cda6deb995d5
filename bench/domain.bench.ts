// Medians of the page's domain computations on a generated register.
import { readStoredDocument } from '../ui/domain/register/document';
import { computeEntitlement } from '../ui/domain/leave/entitlement';
import { addDays } from '../ui/domain/calendar/dates';
import { presenceViolations } from '../ui/domain/absences/records';
import { absencesInMonth } from '../ui/domain/absences/month';
import type { CompanyData } from '../ui/domain/types';
import { generateRegister } from './generator';
import { measure } from './measure';

const EMPLOYEES = 500;
const YEARS = 5;
const REFERENCE = '2025-09-15';

// Five years of records; daily work-time entries for the open year (the calculation does not read them).
const register = generateRegister({ employees: EMPLOYEES, years: YEARS, seed: 7, workTimeYears: 1 });
const company: CompanyData = register;
const leaves = register.employees.reduce((n, e) => n + e.leaves.length, 0);
console.log(`register: ${register.employees.length} employees, ${YEARS} years (to ${register.year}), ${leaves} leaves, reference ${REFERENCE}`);

let sink = 0;
const warm = measure(50, () => {
  for (const employee of register.employees) sink += computeEntitlement(employee, company, REFERENCE).balance;
});
// A changed holiday list is a new list: nothing cached from the previous one.
const cold = measure(50, () => {
  const changed = { ...company, holidays: [...company.holidays] };
  for (const employee of register.employees) sink += computeEntitlement(employee, changed, REFERENCE).balance;
});
console.log(`computeEntitlement × ${register.employees.length} employees: median ${warm.toFixed(2)} ms`);
console.log(`computeEntitlement × ${register.employees.length} employees, new holiday list: median ${cold.toFixed(2)} ms`);

// The overview's next 30 days of the presence rule and the calendar's month list, same register.
const ruled = { ...company, minimumPresentPercent: 90 };
const presence = measure(20, () => {
  sink += presenceViolations(ruled, REFERENCE, addDays(REFERENCE, 29)).length;
});
const month = measure(20, () => {
  sink += absencesInMonth(register.employees, REFERENCE.slice(0, 7), company.holidays).length;
});
console.log(`presenceViolations over 30 days × ${register.employees.length} employees: median ${presence.toFixed(2)} ms`);
console.log(`absencesInMonth of ${register.employees.length} employees: median ${month.toFixed(2)} ms`);

// Reading a stored register at start: parse and normalisation, for a document of about 20 MB.
const large = JSON.stringify(generateRegister({ employees: 20, years: 3, companies: 2, seed: 1, workTimeYears: 1, targetBytes: 20 * 1024 * 1024 }));
const parse = measure(9, () => {
  sink += (JSON.parse(large) as { year: number }).year;
});
const read = measure(9, () => {
  sink += readStoredDocument(JSON.parse(large), REFERENCE).year;
});
console.log(`JSON.parse of a ${(large.length / 1048576).toFixed(1)} MB register: median ${parse.toFixed(1)} ms`);
console.log(`JSON.parse + readStoredDocument of the same register: median ${read.toFixed(1)} ms`);
if (!Number.isFinite(sink)) console.log('unexpected result');
