// What views use of the absences rules.
export * from './delete';
export * from './month';
export * from './records';
export * from './save';
export * from './placeable';
