// The employees a dialog offers and how each option reads.
import type { Employee, IsoDate } from '../domain';
import { isDeparted, matchesSearch, sortEmployees } from '../domain';
import type { SelectOption } from '../widgets/form';

export const NO_EMPLOYEES = 'Nema pronađenih radnika';

/** By name, without archived employees except the one the dialog was opened for. */
export function pickListEmployees(employees: readonly Employee[], givenId: string | undefined): Employee[] {
  return sortEmployees(employees.filter((e) => !e.offboardingCompletedAt || e.id === givenId));
}

export function searchedEmployees(list: readonly Employee[], query: string): Employee[] {
  return list.filter((e) => matchesSearch(e, query));
}

/** The chosen employee when the dialog opens: the given one, else the first of the list. */
export function initialEmployeeId(list: readonly Employee[], givenId: string | undefined): string {
  if (givenId && list.some((e) => e.id === givenId)) return givenId;
  return list[0]?.id ?? '';
}

/** "{code} · {name}", marked when the employee has departed; used by the dialogs with a search. */
export function searchOptions(list: readonly Employee[], today: IsoDate): SelectOption[] {
  if (list.length === 0) return [{ value: '', label: NO_EMPLOYEES }];
  return list.map((e) => {
    const departed = isDeparted(e, today);
    return { value: e.id, label: `${e.code} · ${e.name}${departed ? ' · ODJAVLJEN' : ''}`, className: departed ? 'is-departed' : undefined };
  });
}

/** The name, followed by " · odjavljen" once an end of employment is recorded. */
export function nameOptions(list: readonly Employee[]): SelectOption[] {
  if (list.length === 0) return [{ value: '', label: NO_EMPLOYEES }];
  return list.map((e) => ({ value: e.id, label: `${e.name}${e.employmentEnd ? ' · odjavljen' : ''}`, className: e.employmentEnd ? 'is-departed' : undefined }));
}
