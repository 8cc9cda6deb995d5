// The daily record of one employee: the day table's rows, the monthly card and the panel's marks.
import {
  NOT_PROCESSED_NOTE,
  WEEKDAY_SHORT_NAMES,
  WORK_TIME_FIELDS,
  addDays,
  daysOfMonth,
  effectiveDay,
  isEmployedOn,
  isProcessed,
  isWorkdayFor,
  mondayFirstWeekday,
  monthTotals,
  storedEntry,
} from '../domain';
import type { CompanyData, Employee, IsoDate, IsoMonth, MonthTotals, WorkTimeEntry, WorkTimeField } from '../domain';
import { scheduledKind } from './dayKinds';


export interface DayRow {
  date: IsoDate;
  weekdayName: string;
  entry: WorkTimeEntry;
  stored: boolean;
  afterDeparture: boolean;
  holidayName: string | null;
  /** A working day up to today that still rests on the proposal. */
  missing: boolean;
  processing: boolean;
  saturday: boolean;
  sunday: boolean;
  /** Not a working day for the employee (rest day of the week or holiday). */
  nonWorking: boolean;
  note: { text: string; label: boolean };
}

/** The company's shown hour kinds, in table order. */
export function visibleFields(company: Pick<CompanyData, 'visibleWorkTimeFields'>): WorkTimeField[] {
  const shown = new Set(company.visibleWorkTimeFields ?? []);
  return WORK_TIME_FIELDS.filter((f) => shown.has(f.key));
}

function noteOf(entry: WorkTimeEntry, stored: boolean): DayRow['note'] {
  const note = entry.note ?? '';
  if (stored) return note ? { text: note, label: false } : { text: 'Potvrđeno', label: true };
  if (note === NOT_PROCESSED_NOTE) return { text: note, label: true };
  return { text: note, label: false };
}

function holidayNameOn(company: CompanyData, date: IsoDate): string | null {
  const found = (company.holidays ?? []).find((h) => h?.date === date);
  return found ? found.name || '' : null;
}

/** One row per day of the month from the employment's start on. */
export function dayRows(
  employee: Employee,
  month: IsoMonth,
  company: CompanyData,
  today: IsoDate,
  processingDate: IsoDate,
): DayRow[] {
  const from = employee.employmentStart ?? '';
  return daysOfMonth(month)
    .filter((date) => date >= from)
    .map((date) => {
      const stored = storedEntry(employee, date);
      const entry = effectiveDay(employee, date, company);
      const column = mondayFirstWeekday(date);
      const kind = scheduledKind(employee, date, company);
      const afterDeparture = !!employee.employmentEnd && date > employee.employmentEnd;
      const missing =
        date <= today && isWorkdayFor(employee, date, company) && !isProcessed(employee, date, company);
      return {
        date,
        weekdayName: WEEKDAY_SHORT_NAMES[column],
        entry,
        stored: !!stored,
        afterDeparture,
        holidayName: holidayNameOn(company, date),
        missing,
        processing: date === processingDate,
        saturday: column === 5,
        sunday: column === 6,
        nonWorking: kind !== 'working',
        note: noteOf(entry, !!stored),
      };
    });
}

export interface MonthlyCard {
  processedDays: number;
  /** Working days older than seven days before today, still unprocessed. */
  waitingDays: number;
  totals: MonthTotals;
}

export function monthlyCard(employee: Employee, month: IsoMonth, company: CompanyData, today: IsoDate): MonthlyCard {
  const weekAgo = addDays(today, -7);
  let processedDays = 0;
  let waitingDays = 0;
  for (const date of daysOfMonth(month)) {
    const processed = isProcessed(employee, date, company);
    if (processed) processedDays += 1;
    else if (date < weekAgo && isWorkdayFor(employee, date, company)) waitingDays += 1;
  }
  return { processedDays, waitingDays, totals: monthTotals(employee, month, company) };
}

/** Every employee employed on the date has it processed. */
export function dateComplete(employees: readonly Employee[], date: IsoDate, company: CompanyData): boolean {
  return employees.every((e) => !isEmployedOn(e, date) || isProcessed(e, date, company));
}
