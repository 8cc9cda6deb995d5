// What views use of the register rules.
export * from './document';
export * from './links';
export * from './normalise';
export * from './oib';
