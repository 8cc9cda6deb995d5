// What views use of the employees rules.
export * from './changes';
export * from './history';
export * from './search';
export * from './removal';
