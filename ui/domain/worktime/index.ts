// What views use of the worktime rules.
export * from './checks';
export * from './closedMonths';
export * from './fields';
export * from './proposal';
export * from './refresh';
