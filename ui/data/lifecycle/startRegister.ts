// The register the page starts with, as far as the stored one decides it: read, or why it cannot be.
import { dropPlaceholderCompanies, readStoredDocument, wrapCompanies, type AppState, type IsoDate } from '../../domain';
import { failureText, type LoadOutcome } from '../types';

/** Whether the value, or the JSON text it is, holds an object a register can be read from. */
export function isRegisterShaped(value: unknown): boolean {
  if (typeof value === 'string') {
    try {
      return isRegisterShaped(JSON.parse(value));
    } catch {
      return false;
    }
  }
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The stored register, or the failure that keeps it from being overwritten; neither when nothing is stored. */
export function readLoaded(outcome: LoadOutcome, day: IsoDate): { register?: AppState; failure?: string } {
  if (outcome.kind === 'failed') return { failure: outcome.failure };
  if (outcome.kind === 'nothing') return {};
  // Read as a register it would become an empty one and be saved over what is stored.
  if (!isRegisterShaped(outcome.document)) return { failure: 'spremljeni zapis nije registar.' };
  try {
    const register = readStoredDocument(outcome.document, day);
    performance.mark('dovrika:register-read');
    return { register };
  } catch (error) {
    // A stored text the page cannot read is kept like one the host cannot read.
    return { failure: failureText(error) };
  }
}

/** The register in the key-value copy's text, or nothing when none can be read from it. */
export function readAhead(text: string | null, day: IsoDate): AppState | undefined {
  if (text === null || !isRegisterShaped(text)) return undefined;
  try {
    return readStoredDocument(JSON.parse(text), day);
  } catch {
    return undefined;
  }
}

/** Drops untouched placeholder companies once after loading, keeping the active one when it survives. */
export function withoutPlaceholders(register: AppState, day: IsoDate): AppState {
  const companies = register.companies ?? [];
  const remaining = dropPlaceholderCompanies(companies);
  if (remaining.length === companies.length) return register;
  const activeId = register.activeCompanyId ?? remaining[0]?.id;
  return wrapCompanies(remaining, activeId, day);
}
