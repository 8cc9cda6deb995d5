// How today's timesheet work stands: processed and waiting employees, the month's state, incomplete times.
import { employeeList, isEmployedOn, isMonthClosed, isProcessed, monthOf } from '../domain';
import type { CompanyData, IsoDate, WorkTimeEntry } from '../domain';

export interface TimesheetFigures {
  active: number;
  processed: number;
  waiting: number;
  monthClosed: boolean;
  /** Only counted while the company tracks start and end of work. */
  incomplete: number | null;
}

// Stoppage is no work done, so an entry with stoppage alone needs no times.
const TIMED_WORK_FIELDS = ['regularHours', 'overtimeHours', 'nightHours', 'sundayHours', 'holidayWorkHours', 'fieldHours', 'standbyHours'] as const;

function hasTimedWork(entry: WorkTimeEntry): boolean {
  let sum = 0;
  for (const key of TIMED_WORK_FIELDS) {
    const value = entry[key];
    if (typeof value === 'number' && Number.isFinite(value)) sum += value;
  }
  return sum > 0;
}

export function timesheetFigures(company: CompanyData, today: IsoDate): TimesheetFigures {
  const active = employeeList(company).filter((e) => isEmployedOn(e, today));
  const processed = active.filter((e) => isProcessed(e, today, company)).length;
  const month = monthOf(today);
  let incomplete: number | null = null;
  if (company.trackWorkStartEnd) {
    incomplete = 0;
    for (const employee of active) {
      for (const entry of employee.workTimeEntries ?? []) {
        if (!entry || typeof entry.date !== 'string' || !entry.date.startsWith(month)) continue;
        if (hasTimedWork(entry) && (!entry.startTime || !entry.endTime)) incomplete += 1;
      }
    }
  }
  return { active: active.length, processed, waiting: active.length - processed, monthClosed: isMonthClosed(company, month), incomplete };
}
