// What views use of the work-time rules: fields, proposals, checks, refreshes and closed months.
export { validateEntry, workSpan, timesOverlap, crossCompanyClash, absenceLabelOfHours } from './checks';
export {
  monthsOfPeriod,
  isMonthClosed,
  closedMonthsOfPeriod,
  closedMonthMessage,
  unprocessedWorkdays,
  closeMonth,
  reopenMonth,
  type MonthInput,
} from './closedMonths';
export {
  WORK_TIME_FIELDS,
  WORK_TIME_FIELD_KEYS,
  WORK_FIELD_KEYS,
  ABSENCE_FIELD_KEYS,
  DEFAULT_VISIBLE_WORK_TIME_FIELDS,
  SPECIAL_KIND_FIELDS,
  SPECIAL_KIND_TEXTS,
  NOT_PROCESSED_NOTE,
  isAutomaticNote,
  fieldHours,
  absenceHours,
  workHours,
  hasWorkHours,
  workedHours,
  dayTotal,
  entrySum,
  emptyWorkTimeEntry,
  clearWorkHours,
  clearAbsenceHours,
} from './fields';
export {
  plannedDailyHours,
  proposeDay,
  storedEntry,
  effectiveDay,
  isProcessed,
  emptyMonthTotals,
  monthEntries,
  totalsOfEntries,
  monthTotals,
  type WorkTimeCompany,
  type MonthTotals,
} from './proposal';
export { refreshWorkTimeEntries, refreshForHolidays, refreshCompanyForHolidays } from './refresh';
