// What views use of the leave rules.
export * from './carryover';
export * from './entitlement';
export * from './settlement';
export * from './yearOpening';
