// Readers of loose stored values: a register may come from an older program or a damaged file.

export type Loose = Record<string, unknown>;

/** A plain object; arrays and null are not. */
export function isObject(value: unknown): value is Loose {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** "Missing" means absent or null; a stored 0, false or empty text is a value. */
export function isMissing(value: unknown): value is null | undefined {
  return value === undefined || value === null;
}

/** The list, or an empty one when the value is no list. */
export function listOf<T>(value: T[] | null | undefined): T[];
export function listOf<T>(value: unknown): T[];
export function listOf<T>(value: unknown): T[] {
  return Array.isArray(value) ? (value as T[]) : [];
}

/** The objects of a list; entries that are not objects are no records. */
export function recordsOf<T>(value: unknown): T[] {
  if (!Array.isArray(value)) return [];
  return value.every(isObject) ? (value as T[]) : (value.filter(isObject) as T[]);
}

/** A finite number, also from a numeric text with a decimal comma or point; otherwise nothing. */
export function numberOf(value: unknown): number | undefined {
  if (typeof value === 'number') return Number.isFinite(value) ? value : undefined;
  if (typeof value === 'string' && value.trim() !== '') {
    const n = Number(value.replace(',', '.'));
    return Number.isFinite(n) ? n : undefined;
  }
  return undefined;
}

/** A stored number that is finite, else the fallback; texts are not read as numbers. */
export function finiteNumber(value: unknown, fallback = 0): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : fallback;
}

/** A text, or a finite number written as text; anything else is the empty text. */
export function textOf(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  return '';
}
