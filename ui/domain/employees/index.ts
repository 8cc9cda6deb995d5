// What views use of the employee rules: employment, search, the form's save and the history answers.
export { saveEmployee, updateEmployeeFields, type SaveEmployeeInput, type UpdateEmployeeFieldsInput } from './changes';
export { EMPLOYMENT_TYPE_TEXTS, isEmployedOn, isDeparted, employedDuring, isWorkdayFor } from './employment';
export {
  EMPLOYMENT_HISTORY_LOCKED,
  confirmEmploymentHistory,
  withEmploymentHistoryAnswer,
  type EmploymentHistoryField,
  type EmploymentHistoryAnswer,
} from './history';
export { compareNames, compareEmployees, sortEmployees, normaliseSearchText, matchesSearch, searchEmployees } from './search';
