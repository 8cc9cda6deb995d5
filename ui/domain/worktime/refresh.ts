// Keeping stored work-time entries in step with the absences and holidays they were filled from.
import type { CompanyData, Employee, IsoMonth, WorkTimeEntry, WorkTimeFieldKey } from '../types';
import { absenceOnDate } from '../absences/records';
import { isScheduledDay } from '../calendar/holidays';
import { proposeDay, type WorkTimeCompany } from './proposal';
import {
  FAMILY_LEAVE_NOTES,
  SPECIAL_KIND_HOUR_FIELDS,
  SPECIAL_KIND_TEXTS,
  WORK_TIME_FIELD_KEYS,
  absenceHours,
  entrySum,
  fieldHours,
  hasWorkHours,
  isApprovedLeaveNote,
} from './fields';

// What the refreshes read of a company; its closed months are left as they were closed.
type RefreshCompany = WorkTimeCompany & Partial<Pick<CompanyData, 'closedWorkTimeMonths'>>;

/** Entries of months closed for payroll are what went to payroll; no refresh rewrites them. */
function closedMonthsOf(company: RefreshCompany): ReadonlySet<IsoMonth> {
  return new Set((company.closedWorkTimeMonths ?? []).map((c) => c.month));
}

function inClosedMonth(entry: WorkTimeEntry, closed: ReadonlySet<IsoMonth>): boolean {
  return closed.size > 0 && typeof entry.date === 'string' && closed.has(entry.date.slice(0, 7));
}

const RESETTABLE_NOTES = new Set<string>(['Godišnji odmor', 'Bolovanje', 'Neopravdani izostanak', ...SPECIAL_KIND_TEXTS]);
const FAMILY_NOTES = new Set(FAMILY_LEAVE_NOTES);
const SPECIAL_NOTES = new Set(SPECIAL_KIND_TEXTS);

/** Same hours, note and (empty) times: replacing the entry would change nothing but its form. */
function sameContent(entry: WorkTimeEntry, proposal: WorkTimeEntry): boolean {
  if ((entry.note ?? '') !== proposal.note || (entry.startTime ?? '') !== '' || (entry.endTime ?? '') !== '') return false;
  return WORK_TIME_FIELD_KEYS.every((key) => entry[key] === proposal[key]);
}

function anyAbove(entry: WorkTimeEntry, keys: readonly WorkTimeFieldKey[]): boolean {
  return keys.some((key) => fieldHours(entry, key) > 0);
}

/** Clears the automatic hours an absence that no longer covers the day left behind; null when there are none. */
function withoutStaleAbsenceHours(employee: Employee, entry: WorkTimeEntry, company: WorkTimeCompany): WorkTimeEntry | null {
  const note = entry.note ?? '';
  const always = anyAbove(entry, ['annualLeaveHours', 'sickHours', 'unexcusedHours']);
  const family = fieldHours(entry, 'parentalHours') > 0 && FAMILY_NOTES.has(note);
  const approved = anyAbove(entry, ['paidLeaveHours', 'unpaidLeaveHours']) && isApprovedLeaveNote(note);
  const special = anyAbove(entry, SPECIAL_KIND_HOUR_FIELDS) && SPECIAL_NOTES.has(note);
  if (!always && !family && !approved && !special) return null;

  const next: WorkTimeEntry = { ...entry, annualLeaveHours: 0, sickHours: 0, unexcusedHours: 0 };
  if (family) next.parentalHours = 0;
  if (approved) {
    next.paidLeaveHours = 0;
    next.unpaidLeaveHours = 0;
  }
  if (special) for (const key of SPECIAL_KIND_HOUR_FIELDS) next[key] = 0;
  const proposal = proposeDay(employee, entry.date, company);
  if (proposal.holidayNonWorkHours > 0) next.holidayNonWorkHours = proposal.holidayNonWorkHours;
  if (RESETTABLE_NOTES.has(note)) next.note = proposal.holidayNonWorkHours > 0 ? proposal.note : '';
  return next;
}

/**
 * Brings the stored entries up to date after an absence list changed: covered days take the
 * proposal, days an absence left lose its automatic hours, empty entries go.
 * Work the office recorded on a weekend or holiday inside an absence is kept: the absence gives
 * that day no hours, so replacing the entry by the proposal would only erase the work.
 */
export function refreshWorkTimeEntries(employee: Employee, company: RefreshCompany): WorkTimeEntry[] {
  const entries = employee.workTimeEntries ?? [];
  const closed = closedMonthsOf(company);
  let changed = false;
  const next: WorkTimeEntry[] = [];
  for (const entry of entries) {
    if (inClosedMonth(entry, closed)) {
      next.push(entry);
      continue;
    }
    let result: WorkTimeEntry = entry;
    if (absenceOnDate(employee, entry.date, company)) {
      const keepsWork = hasWorkHours(entry) && !isScheduledDay(employee, entry.date, company);
      if (!keepsWork) {
        const proposal = proposeDay(employee, entry.date, company);
        if (!sameContent(entry, proposal)) result = { ...proposal, id: entry.id };
      }
    } else {
      result = withoutStaleAbsenceHours(employee, entry, company) ?? entry;
    }
    if (result !== entry) changed = true;
    if (entrySum(result) > 0) next.push(result);
    else changed = true;
  }
  return changed ? next : entries;
}

/**
 * Brings the stored entries up to date after the holiday list changed. A day that became a
 * holiday takes the proposal when the entry holds no work (stoppage included) and no absence
 * other than holiday or annual-leave hours: leave is not counted on a holiday, and stoppage is
 * recorded work that must not be overwritten. Holiday hours the proposal no longer gives (the
 * day is no holiday, or a holiday on the employee's day off) are taken away.
 */
export function refreshForHolidays(employee: Employee, company: RefreshCompany): WorkTimeEntry[] {
  const entries = employee.workTimeEntries ?? [];
  const closed = closedMonthsOf(company);
  let changed = false;
  const next: WorkTimeEntry[] = [];
  for (const entry of entries) {
    if (inClosedMonth(entry, closed)) {
      next.push(entry);
      continue;
    }
    const proposal = proposeDay(employee, entry.date, company);
    let result: WorkTimeEntry = entry;
    const otherAbsence =
      absenceHours(entry) - fieldHours(entry, 'holidayNonWorkHours') - fieldHours(entry, 'annualLeaveHours');
    if (proposal.holidayNonWorkHours > 0 && !hasWorkHours(entry) && otherAbsence <= 0) {
      if (!sameContent(entry, proposal)) result = { ...proposal, id: entry.id };
    } else if (fieldHours(entry, 'holidayNonWorkHours') > 0 && proposal.holidayNonWorkHours <= 0) {
      result = { ...entry, holidayNonWorkHours: 0 };
      if (entry.note === 'Blagdan / neradni dan') result.note = proposal.note;
    }
    if (result !== entry) changed = true;
    if (entrySum(result) > 0) next.push(result);
    else changed = true;
  }
  return changed ? next : entries;
}

/** Every employee's entries brought up to date after a non-working day was added or removed. */
export function refreshCompanyForHolidays<C extends RefreshCompany & { employees: Employee[] }>(company: C): C {
  let changed = false;
  const employees = company.employees.map((employee) => {
    const entries = refreshForHolidays(employee, company);
    if (entries === employee.workTimeEntries) return employee;
    changed = true;
    return { ...employee, workTimeEntries: entries };
  });
  return changed ? { ...company, employees } : company;
}
