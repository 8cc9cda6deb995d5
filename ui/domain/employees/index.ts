// What views use of the employee rules: employment, search, the form's save and the history answers.
// A file whose every export is for views is exported whole; the others name what views call.
export * from './changes';
export { EMPLOYMENT_TYPE_TEXTS, isEmployedOn, isDeparted, isArchived, employedDuring, isWorkdayFor } from './employment';
export * from './history';
export * from './initials';
export * from './search';
export * from './removal';
