// The automatic proposal of a day's work-time entry, the effective entries of a month and their totals.
import { daysOfMonth } from '../calendar/dates';
import { isScheduledDay, isWeekdayOfSchedule, scheduledDayKind } from '../calendar/holidays';
import { absenceOnDate, approvedLeaveKindText, familyLeaveTypeText, leaveCategoryOn, sickCategoryOn } from '../absences/records';
import { isEmployedOn } from '../employees/employment';
import { proposedEntryId } from '../register/ids';
import { finiteNumber } from '../register/values';
import type { CompanyData, Employee, IsoDate, IsoMonth, WorkTimeEntry } from '../types';
import { NOT_PROCESSED_NOTE, SPECIAL_KIND_FIELDS, absenceHours, emptyWorkTimeEntry, entrySum } from './fields';

// The parts of a company the work-time rules read; any CompanyData (or AppState) fits.
export type WorkTimeCompany = Pick<CompanyData, 'holidays' | 'enabledModules' | 'standardDailyHours'>;

/** "Planirani broj sati": the hours every absence day is worth in this company. */
export function plannedDailyHours(employee: Employee, company: Pick<CompanyData, 'standardDailyHours'>): number {
  const days = employee.workweekDays || 5;
  const daily = company.standardDailyHours || 8;
  const weekly = typeof employee.weeklyHours === 'number' && employee.weeklyHours > 0 ? employee.weeklyHours : days * daily;
  return Math.round((weekly / days) * 100) / 100;
}

function specialKindEntry(kind: string | undefined) {
  return SPECIAL_KIND_FIELDS.find((s) => s.kind === kind) ?? SPECIAL_KIND_FIELDS[SPECIAL_KIND_FIELDS.length - 1];
}

/** The automatic proposal of a day; `createdMs` goes into the id of an entry made from it. */
export function proposeDay(employee: Employee, date: IsoDate, company: WorkTimeCompany, createdMs = 0): WorkTimeEntry {
  const entry = emptyWorkTimeEntry(proposedEntryId(date, createdMs), date);
  if (!isEmployedOn(employee, date)) return entry;
  const h = plannedDailyHours(employee, company);
  const kind = scheduledDayKind(employee, date, company);
  if (kind === 'holiday') {
    // Holiday pay replaces the work of a scheduled day; a holiday on a day off replaces nothing.
    if (isWeekdayOfSchedule(employee, date)) entry.holidayNonWorkHours = h;
    entry.note = 'Blagdan / neradni dan';
    return entry;
  }
  if (kind === 'rest') return entry;
  const absence = absenceOnDate(employee, date, company);
  if (!absence) {
    entry.note = NOT_PROCESSED_NOTE;
    return entry;
  }
  switch (absence.kind) {
    case 'leave':
      entry.annualLeaveHours = h;
      entry.note = 'Godišnji odmor';
      break;
    case 'sick':
      entry.sickHours = h;
      entry.note = 'Bolovanje';
      break;
    case 'family':
      entry.parentalHours = h;
      entry.note = familyLeaveTypeText(absence.record.type);
      break;
    case 'approved':
      if (absence.record.kind === 'paid') entry.paidLeaveHours = h;
      else entry.unpaidLeaveHours = h;
      entry.note = `${approvedLeaveKindText(absence.record.kind)}: ${absence.record.reason ?? ''}`;
      break;
    case 'special': {
      const special = specialKindEntry(absence.record.kind);
      entry[special.field] = h;
      entry.note = special.text;
      break;
    }
    case 'unexcused': {
      const hours = absence.record.hours;
      entry.unexcusedHours = typeof hours === 'number' && hours > 0 ? hours : h;
      entry.note = 'Neopravdani izostanak';
      break;
    }
  }
  return entry;
}

const entryIndexes = new WeakMap<WorkTimeEntry[], Map<IsoDate, WorkTimeEntry>>();

/** The stored entry of a date; the index is built once per entry list. */
export function storedEntry(employee: Employee, date: IsoDate): WorkTimeEntry | undefined {
  const list = employee.workTimeEntries;
  if (!list || list.length === 0) return undefined;
  let index = entryIndexes.get(list);
  if (!index) {
    index = new Map();
    for (const entry of list) if (!index.has(entry.date)) index.set(entry.date, entry);
    entryIndexes.set(list, index);
  }
  return index.get(date);
}

/** The stored entry or the proposal, with switched-off categories counting as 0. */
export function effectiveDay(employee: Employee, date: IsoDate, company: WorkTimeCompany): WorkTimeEntry {
  const entry = storedEntry(employee, date) ?? proposeDay(employee, date, company);
  return withoutSwitchedOff(entry, !leaveCategoryOn(company), !sickCategoryOn(company));
}

function withoutSwitchedOff(entry: WorkTimeEntry, leaveOff: boolean, sickOff: boolean): WorkTimeEntry {
  const leave = leaveOff && entry.annualLeaveHours > 0;
  const sick = sickOff && entry.sickHours > 0;
  if (!leave && !sick) return entry;
  return { ...entry, ...(leave ? { annualLeaveHours: 0 } : {}), ...(sick ? { sickHours: 0 } : {}) };
}

/** A working day without absence counts only once the office has confirmed or entered it. */
export function isProcessed(employee: Employee, date: IsoDate, company: WorkTimeCompany): boolean {
  if (!isEmployedOn(employee, date)) return false;
  if (!isScheduledDay(employee, date, company)) return true;
  const stored = storedEntry(employee, date);
  if (stored && entrySum(stored) > 0) return true;
  return absenceHours(proposeDay(employee, date, company)) > 0;
}

export interface MonthTotals {
  regular: number;
  overtime: number;
  night: number;
  sunday: number;
  holidayWork: number;
  field: number;
  standby: number;
  stoppage: number;
  annual: number;
  holiday: number;
  sick: number;
  paid: number;
  unpaid: number;
  family: number;
  other: number;
  unexcused: number;
}

export function emptyMonthTotals(): MonthTotals {
  return {
    regular: 0,
    overtime: 0,
    night: 0,
    sunday: 0,
    holidayWork: 0,
    field: 0,
    standby: 0,
    stoppage: 0,
    annual: 0,
    holiday: 0,
    sick: 0,
    paid: 0,
    unpaid: 0,
    family: 0,
    other: 0,
    unexcused: 0,
  };
}

// Bound once: it runs for every hour field of every entry, and a module loaded through export
// getters (as the benchmarks load it) would otherwise pay a getter per call.
const finite = finiteNumber;

function addEntry(totals: MonthTotals, e: WorkTimeEntry): void {
  totals.regular += finite(e.regularHours);
  totals.overtime += finite(e.overtimeHours);
  totals.night += finite(e.nightHours);
  totals.sunday += finite(e.sundayHours);
  totals.holidayWork += finite(e.holidayWorkHours);
  totals.field += finite(e.fieldHours);
  totals.standby += finite(e.standbyHours);
  totals.stoppage += finite(e.stoppageHours);
  totals.annual += finite(e.annualLeaveHours);
  totals.holiday += finite(e.holidayNonWorkHours);
  totals.sick += finite(e.sickHours);
  totals.paid += finite(e.paidLeaveHours);
  totals.unpaid += finite(e.unpaidLeaveHours);
  totals.family += finite(e.parentalHours);
  totals.other +=
    finite(e.personalCareHours) +
    finite(e.candidateHours) +
    finite(e.requestedAbsenceHours) +
    finite(e.militaryHours) +
    finite(e.strikeHours) +
    finite(e.lockoutHours);
  totals.unexcused += finite(e.unexcusedHours);
}

/** The effective entry of every day of the month, in order. */
export function monthEntries(employee: Employee, month: IsoMonth, company: WorkTimeCompany): WorkTimeEntry[] {
  // One pass over the stored entries picks the month's; cheaper than indexing a fresh list.
  const stored = new Map<IsoDate, WorkTimeEntry>();
  for (const e of employee.workTimeEntries ?? []) {
    // A damaged stored entry without a date belongs to no day.
    if (typeof e.date === 'string' && e.date.startsWith(month) && !stored.has(e.date)) stored.set(e.date, e);
  }
  const leaveOff = !leaveCategoryOn(company);
  const sickOff = !sickCategoryOn(company);
  return daysOfMonth(month).map((date) =>
    withoutSwitchedOff(stored.get(date) ?? proposeDay(employee, date, company), leaveOff, sickOff),
  );
}

/** Totals of a list of entries by kind, rounded to two decimals. */
export function totalsOfEntries(entries: readonly WorkTimeEntry[]): MonthTotals {
  const totals = emptyMonthTotals();
  for (const entry of entries) addEntry(totals, entry);
  for (const key of Object.keys(totals) as Array<keyof MonthTotals>) totals[key] = Math.round(totals[key] * 100) / 100;
  return totals;
}

/** Sums of the effective entries of every day of the month. */
export function monthTotals(employee: Employee, month: IsoMonth, company: WorkTimeCompany): MonthTotals {
  return totalsOfEntries(monthEntries(employee, month, company));
}
