// What views use of the work-time rules: fields, proposals, checks, refreshes and closed months.
// A file whose every export is for views is exported whole; the others name what views call.
export * from './checks';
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
export * from './proposal';
export * from './refresh';
