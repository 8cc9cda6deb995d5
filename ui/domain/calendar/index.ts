// What views use of the calendar rules: dates, formats, public holidays and working days.
// Day numbers and the holiday cache stay inside: views work with IsoDate texts.
export {
  monthLength,
  dayNumber,
  isIsoDate,
  isIsoMonth,
  isoFromDayNumber,
  today,
  addDays,
  addMonths,
  calendarDays,
  weekday,
  monthOf,
  firstDayOfMonth,
  lastDayOfMonth,
  daysOfMonth,
  yearText,
  firstDayOfYear,
  isoDateOf,
  addMonthsToMonth,
  dateOfMoment,
  formatDate,
  formatDateTime,
} from './dates';
export {
  publicHolidays,
  workWeekOf,
  isHoliday,
  isScheduledDay,
  workingDays,
  nextWorkingDay,
} from './holidays';
