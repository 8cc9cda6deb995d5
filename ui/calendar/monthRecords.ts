// The calendar's month: which absences fall into it, what each day holds and how the grid is laid out.
import { absenceLabel, compareNames, countedRecords, daysOfMonth, employeeList, employeeName, isDeparted, isIsoDate, mondayFirstWeekday, monthOf } from '../domain';
import type { AbsenceKind, AbsenceRecord, ApprovedLeaveRecord, CompanyData, Employee, Holiday, IsoDate, IsoMonth, KindedAbsence } from '../domain';

type CalendarKind = 'leave' | 'sick' | 'family' | 'paid' | 'unpaid' | 'unexcused';

export interface MonthRecord {
  employee: Employee;
  kind: CalendarKind;
  record: AbsenceRecord;
}

// Special absences are not shown in the calendar; the category switches are not applied here.
const SHOWN_KINDS: readonly Exclude<AbsenceKind, 'special'>[] = ['leave', 'sick', 'family', 'approved', 'unexcused'];

function calendarKind(kind: Exclude<AbsenceKind, 'special'>, record: AbsenceRecord): CalendarKind {
  if (kind === 'approved') return (record as ApprovedLeaveRecord).kind === 'paid' ? 'paid' : 'unpaid';
  return kind;
}

/** Every shown record whose period touches the month, by employee in list order, then by kind. */
function monthRecords(company: { employees?: unknown }, month: IsoMonth): MonthRecord[] {
  const result: MonthRecord[] = [];
  for (const employee of employeeList(company)) {
    for (const kind of SHOWN_KINDS) {
      for (const record of countedRecords(employee, kind)) {
        if (monthOf(record.start) <= month && monthOf(record.end) >= month) {
          result.push({ employee, kind: calendarKind(kind, record), record });
        }
      }
    }
  }
  return result;
}

function recordsOnDay(records: readonly MonthRecord[], date: IsoDate): MonthRecord[] {
  return records.filter(({ record }) => record.start <= date && date <= record.end);
}

/** The kind as the day dialog names it: the label of the absence itself. */
export function kindLabel(entry: MonthRecord): string {
  const kind = entry.kind === 'paid' || entry.kind === 'unpaid' ? 'approved' : entry.kind;
  return absenceLabel({ kind, record: entry.record } as KindedAbsence);
}

/** The word of an entry's tooltip, after the name and " · ". */
export function kindWord(entry: MonthRecord): string {
  if (entry.kind === 'leave') return 'godišnji';
  // A family-leave type is named as its label is written, capital included.
  return entry.kind === 'family' ? kindLabel(entry) : kindLabel(entry).toLocaleLowerCase('hr');
}

const DAY_ENTRY_LIMIT = 3;

interface DayEntry extends MonthRecord {
  departed: boolean;
  /** 0–3 for annual leave, by the entry's position among the day's records. */
  shade: number;
}

export interface DayCell {
  date: IsoDate;
  day: number;
  weekend: boolean;
  today: boolean;
  holiday: Holiday | undefined;
  entries: DayEntry[];
  /** Records beyond the three shown. */
  more: number;
}

interface MonthView {
  month: IsoMonth;
  /** Empty cells before the 1st: 0 for a Monday … 6 for a Sunday. */
  leading: number;
  cells: DayCell[];
  records: MonthRecord[];
  distinctEmployees: number;
  holidays: Holiday[];
}

function holidaysOf(company: { holidays?: unknown }): Holiday[] {
  return Array.isArray(company.holidays) ? (company.holidays as Holiday[]).filter((h) => !!h && isIsoDate(h.date)) : [];
}

export function monthView(company: Pick<CompanyData, 'employees' | 'holidays'>, month: IsoMonth, today: IsoDate): MonthView {
  const records = monthRecords(company, month);
  const holidays = holidaysOf(company).filter((h) => h.date.startsWith(`${month}-`));
  const holidayOn = new Map<IsoDate, Holiday>();
  for (const holiday of holidays) if (!holidayOn.has(holiday.date)) holidayOn.set(holiday.date, holiday);
  const days = daysOfMonth(month);
  const cells = days.map((date, index): DayCell => {
    const all = recordsOnDay(records, date);
    const column = mondayFirstWeekday(date);
    return {
      date,
      day: index + 1,
      weekend: column >= 5,
      today: date === today,
      holiday: holidayOn.get(date),
      entries: all.slice(0, DAY_ENTRY_LIMIT).map((entry, position) => ({ ...entry, departed: isDeparted(entry.employee, date), shade: position % 4 })),
      more: Math.max(0, all.length - DAY_ENTRY_LIMIT),
    };
  });
  return {
    month,
    leading: mondayFirstWeekday(days[0]),
    cells,
    records,
    distinctEmployees: new Set(records.map((r) => r.employee.id)).size,
    holidays,
  };
}

/** The day dialog's lines: all of the day's records by name in Croatian order. */
export function dayDialogEntries(records: readonly MonthRecord[], date: IsoDate): DayEntry[] {
  return recordsOnDay(records, date)
    .map((entry, position) => ({ ...entry, departed: isDeparted(entry.employee, date), shade: position % 4 }))
    .sort((a, b) => compareNames(employeeName(a.employee), employeeName(b.employee)));
}
