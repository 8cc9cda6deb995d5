// The column choices the office made, kept in the web view's storage for the next import.
import { FIELDS, type FieldKey } from './fields';
import type { RememberedChoices } from './mapping';

export const MAPPING_STORAGE_KEY = 'orventa-dovrika-import-columns';

const KNOWN = new Set<string>([...FIELDS.map((f) => f.key), 'none']);

type KeyValueStorage = Pick<Storage, 'getItem' | 'setItem'>;

function storage(): KeyValueStorage | undefined {
  try {
    return globalThis.localStorage ?? undefined;
  } catch {
    return undefined;
  }
}

export function readRememberedChoices(store: KeyValueStorage | undefined = storage()): RememberedChoices {
  try {
    const value: unknown = JSON.parse(store?.getItem(MAPPING_STORAGE_KEY) ?? '{}');
    if (typeof value !== 'object' || value === null || Array.isArray(value)) return {};
    // Only known fields: the stored text may come from another version or be damaged.
    const choices: Record<string, FieldKey | 'none'> = {};
    for (const [header, field] of Object.entries(value)) if (typeof field === 'string' && KNOWN.has(field)) choices[header] = field as FieldKey | 'none';
    return choices;
  } catch {
    return {};
  }
}

export function storeRememberedChoices(choices: RememberedChoices, store: KeyValueStorage | undefined = storage()): void {
  try {
    store?.setItem(MAPPING_STORAGE_KEY, JSON.stringify(choices));
  } catch {
    // A full or blocked storage only means the choices are asked again next time.
  }
}
