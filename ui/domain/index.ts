// The domain as views see it: one index per concept.
export * from './types';
export * from './operations';
export * from './calendar';
export * from './register';
export * from './employees';
export * from './absences';
export * from './leave';
export * from './worktime';
