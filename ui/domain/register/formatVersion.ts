// The register's format version: a document written by a newer program is refused, never read
// as an older one (which would drop every company but the top level's).
import { isObject } from './values';

/** The newest format this program writes and reads (`multiCompanyVersion`). */
export const KNOWN_FORMAT_VERSION = 1;

export const NEWER_FORMAT_MESSAGE =
  'Podatke je zapisala novija verzija programa Dovrika. Ova verzija ih ne može učitati bez gubitka podataka; otvorite ih u novijoj verziji programa.';

/** Whether a document (parsed) declares a format newer than this program knows. */
export function isNewerFormat(document: unknown): boolean {
  if (!isObject(document)) return false;
  const version = document.multiCompanyVersion;
  return typeof version === 'number' && version > KNOWN_FORMAT_VERSION;
}

/** Thrown by reading a document of a newer format; its message is the office's text. */
export class NewerFormatError extends Error {
  constructor() {
    super(NEWER_FORMAT_MESSAGE);
    this.name = 'NewerFormatError';
  }
}
