// Medians of the work-time month and of an absence save across linked companies.
import { saveAbsence } from '../ui/domain/absences/save';
import { daysOfMonth } from '../ui/domain/calendar/dates';
import type { AppState, Employee, LeaveRecord } from '../ui/domain/types';
import { monthEntries, monthTotals, proposeDay, totalsOfEntries } from '../ui/domain/worktime/proposal';
import { generateRegister } from './generator';
import { measure } from './measure';

const EMPLOYEES = 500;
const MONTH = '2025-11';
const context = { today: '2025-11-10', now: new Date(Date.UTC(2025, 10, 10, 9)) };

// Three companies of 500 employees, a tenth of them working in all three; daily entries for 2025.
const register = generateRegister({ employees: EMPLOYEES, years: 3, companies: 3, seed: 11, workTimeYears: 1 });
const entries = register.employees.reduce((n, e) => n + e.workTimeEntries.length, 0);
console.log(`register: ${register.companies.length} companies × ${register.employees.length} employees, ${entries} work-time entries in the active one`);

let sink = 0;
// What the timesheet needs: every day's entry (stored or proposed) and the month's totals.
function month(employees: Employee[], which = MONTH) {
  for (const employee of employees) {
    const days = monthEntries(employee, which, register);
    sink += days.length + totalsOfEntries(days).regular;
  }
}
// The same through the single-day calls: a proposal per day, then monthTotals on its own.
function separately(employees: Employee[]) {
  const days = daysOfMonth(MONTH);
  for (const employee of employees) {
    for (const day of days) sink += proposeDay(employee, day, register).regularHours;
    sink += monthTotals(employee, MONTH, register).regular;
  }
}
const once = measure(30, () => month(register.employees));
const twice = measure(30, () => separately(register.employees));
const storedMonth = measure(30, () => month(register.employees, '2025-05'));
console.log(`propose and total ${MONTH} × ${register.employees.length} employees: median ${once.toFixed(2)} ms`);
console.log(`propose and total 2025-05 (stored entries) × ${register.employees.length} employees: median ${storedMonth.toFixed(2)} ms`);
console.log(`proposeDay per day and monthTotals × ${register.employees.length} employees: median ${twice.toFixed(2)} ms`);

// A person present in all three companies with a free week in November.
const leave: LeaveRecord = { id: 'leave-bench', start: '2025-11-17', end: '2025-11-21', note: 'Godišnji odmor', status: 'planirano' };
const oibs = register.companies.slice(1).map((c) => new Set(c.data.employees.map((e) => e.oib)));
const person = register.employees.find(
  (e) =>
    oibs.every((set) => set.has(e.oib)) &&
    saveAbsence.check(register, { kind: 'leave', employeeId: e.id, record: leave, editing: false }, context).kind === 'proceed',
);
if (!person) throw new Error('no shared employee with a free week');
const input = { kind: 'leave' as const, employeeId: person.id, record: leave, editing: false };
let saved: AppState = register;
const save = measure(50, () => {
  if (saveAbsence.check(register, input, context).kind !== 'proceed') throw new Error('refused');
  saved = saveAbsence.apply(register, input, context);
});
const written = saved.companies.filter((c) => c.data.employees.some((e) => e.leaves.some((l) => l.sharedId === 'leave-bench'))).length;
console.log(`saveAbsence (check and apply) across ${written} linked companies: median ${save.toFixed(2)} ms`);
if (!Number.isFinite(sink)) console.log('unexpected total');
