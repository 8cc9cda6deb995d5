// Identifiers of new records: a prefix of the record's kind and a random UUID, or for work-time
// entries the day and the moment they were made.
import type { IsoDate } from '../types';

/** Identifier prefixes of new records, used with `newId`. */
export const RECORD_ID_PREFIXES = {
  leave: 'leave',
  sick: 'sick',
  family: 'family-leave',
  approved: 'approved-leave',
  special: 'special-absence',
  unexcused: 'unexcused',
  payout: 'leave-payout',
  company: 'company',
} as const;

// Web Crypto, as browsers and Node both provide it; the domain is compiled without the DOM's types.
interface RandomSource {
  randomUUID?: () => string;
  getRandomValues?: (bytes: Uint8Array) => Uint8Array;
}

function randomUuid(): string {
  const c = (globalThis as { crypto?: RandomSource }).crypto;
  if (c && typeof c.randomUUID === 'function') return c.randomUUID();
  // randomUUID exists only in secure contexts; build the same version-4 form from random bytes.
  const bytes = new Uint8Array(16);
  if (c && typeof c.getRandomValues === 'function') c.getRandomValues(bytes);
  else for (let i = 0; i < 16; i += 1) bytes[i] = Math.floor(Math.random() * 256);
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  const hex = Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

/** Identifier of a new record: the prefix, a hyphen and a random UUID. */
export function newId(prefix: string): string {
  return `${prefix}-${randomUuid()}`;
}

/** Identifier of a work-time entry made from the day's proposal at `createdMs` (milliseconds since 1970). */
export function proposedEntryId(date: IsoDate, createdMs: number): string {
  return `work-${date}-${createdMs}`;
}

/** Identifier of a work-time entry the office writes for the employee's day at `createdMs`. */
export function workEntryId(employeeId: string, date: IsoDate, createdMs: number): string {
  return `work-${employeeId}-${date}-${createdMs}`;
}
