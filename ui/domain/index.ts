export * from './types';
export * from './dates';
