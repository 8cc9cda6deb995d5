export * from './types';
export * from './dates';
export * from './oib';
export * from './holidays';
