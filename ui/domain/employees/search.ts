// Employees by name: Croatian order, and the list's search by the start of a name or a code.
import type { Employee } from '../types';

const collator = new Intl.Collator('hr', { sensitivity: 'base' });

/** Croatian collation that ignores case and accents. */
export function compareNames(a: string, b: string): number {
  return collator.compare(a ?? '', b ?? '');
}

/** The sort comparison of employees: by name. */
export function compareEmployees(a: Pick<Employee, 'name'>, b: Pick<Employee, 'name'>): number {
  return compareNames(a.name, b.name);
}

export function sortEmployees<T extends Pick<Employee, 'name'>>(list: readonly T[]): T[] {
  return [...list].sort(compareEmployees);
}

/** Lower case with Croatian rules, accents removed, trimmed. */
export function normaliseSearchText(text: unknown): string {
  return String(text ?? '')
    .toLocaleLowerCase('hr-HR')
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .trim();
}

/**
 * A query beginning with a digit matches the start of the code, any other the start of the name.
 * A query with a digit further on ("H1", "R0001") is a code as well: names hardly hold digits.
 */
export function matchesSearch(employee: Pick<Employee, 'name' | 'code'>, query: string): boolean {
  const q = normaliseSearchText(query);
  if (q === '') return true;
  const byCode = () => normaliseSearchText(employee.code).startsWith(q);
  if (/^\d/.test(q)) return byCode();
  return normaliseSearchText(employee.name).startsWith(q) || (/\d/.test(q) && byCode());
}

export function searchEmployees<T extends Pick<Employee, 'name' | 'code'>>(list: readonly T[], query: string): T[] {
  return sortEmployees(list).filter((e) => matchesSearch(e, query));
}
