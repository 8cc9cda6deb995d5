// What views use of the calendar rules.
export * from './dates';
export * from './holidays';
