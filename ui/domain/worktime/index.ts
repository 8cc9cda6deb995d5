// What views use of the work-time rules: fields, proposals, checks, refreshes and closed months.
// A file whose every export is for views is exported whole; the others name what views call.
export * from './checks';
export {
  monthsOfPeriod,
  isMonthClosed,
  closedMonthsOfPeriod,
  closedMonthMessage,
  closeMonth,
  reopenMonth,
} from './closedMonths';
export { closedMonthsAltered, closedFiguresMessage } from './closedFigures';
export {
  WORK_TIME_FIELDS,
  WORK_TIME_FIELD_KEYS,
  DEFAULT_VISIBLE_WORK_TIME_FIELDS,
  NOT_PROCESSED_NOTE,
  isAutomaticNote,
  fieldHours,
  absenceHours,
  hasWorkHours,
  workedHours,
  dayTotal,
  entrySum,
  emptyWorkTimeEntry,
  clearAbsenceHours,
} from './fields';
export * from './proposal';
export * from './refresh';
