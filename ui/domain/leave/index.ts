// What views use of the leave rules: entitlement, carry-over, settlement and the year opening.
export * from './carryover';
export * from './entitlement';
export * from './settlement';
export * from './yearOpening';
export * from './closedYear';
