// Who is absent today and how the workforce splits into working, leave, sick, unexcused, other absences and not employed.
import { absenceLabel, countedRecords, employeeList, isDeparted, isEmployedOn, periodCovers, withKind } from '../domain';
import type { RecordsOf } from './liveRecords';
import type { AbsenceKind, CompanyData, Employee, IsoDate } from '../domain';

export interface TodayAbsentee {
  employee: Employee;
  /** "Godišnji odmor", "Bolovanje", the family, approved and special labels, "Neopravdani izostanak", in that order. */
  labels: string[];
  kinds: ReadonlySet<AbsenceKind>;
}

export interface AbsenceGroups {
  sick: Set<string>;
  unexcused: Set<string>;
  family: Set<string>;
  approved: Set<string>;
  special: Set<string>;
  onLeave: Set<string>;
  /** Family, approved or special absence, and neither sick, unexcused nor on leave: each absentee counts in one group. */
  otherAbsence: Set<string>;
}

export interface WorkforceCounts {
  total: number;
  active: number;
  working: number;
  leave: number;
  sick: number;
  unexcused: number;
  otherAbsence: number;
  /** Not employed at the date: departed, or not started yet. */
  notEmployed: number;
  /** Employment ended before the date. */
  departed: number;
}

type ModuleCompany = Pick<CompanyData, 'enabledModules'>;

/** Every employee active at the date with at least one absence covering it. */
export function todaysAbsentees(company: ModuleCompany & { employees?: unknown }, date: IsoDate, recordsOf: RecordsOf = countedRecords): TodayAbsentee[] {
  const leaveOn = company.enabledModules?.leave !== false;
  const sickOn = company.enabledModules?.sick !== false;
  const result: TodayAbsentee[] = [];
  for (const employee of employeeList(company)) {
    if (!isEmployedOn(employee, date)) continue;
    const labels: string[] = [];
    const kinds = new Set<AbsenceKind>();
    const take = (kind: AbsenceKind, all: boolean) => {
      for (const record of recordsOf(employee, kind)) {
        if (!periodCovers(record, date)) continue;
        const label = absenceLabel(withKind(kind, record));
        if (!labels.includes(label)) labels.push(label);
        kinds.add(kind);
        if (!all) return;
      }
    };
    if (leaveOn) take('leave', false);
    if (sickOn) take('sick', false);
    take('family', false);
    take('approved', false);
    take('special', false);
    take('unexcused', false);
    if (labels.length > 0) result.push({ employee, labels, kinds });
  }
  return result;
}

export function absenceGroups(absentees: readonly TodayAbsentee[]): AbsenceGroups {
  const groups: AbsenceGroups = {
    sick: new Set(),
    unexcused: new Set(),
    family: new Set(),
    approved: new Set(),
    special: new Set(),
    onLeave: new Set(),
    otherAbsence: new Set(),
  };
  for (const { employee, kinds } of absentees) {
    const sick = kinds.has('sick');
    const unexcused = kinds.has('unexcused');
    if (sick) groups.sick.add(employee.id);
    if (unexcused && !sick) groups.unexcused.add(employee.id);
    if (kinds.has('family')) groups.family.add(employee.id);
    if (kinds.has('approved')) groups.approved.add(employee.id);
    if (kinds.has('special')) groups.special.add(employee.id);
    const onLeave = kinds.has('leave') && !sick && !unexcused;
    if (onLeave) groups.onLeave.add(employee.id);
    if (!sick && !unexcused && !onLeave && (kinds.has('family') || kinds.has('approved') || kinds.has('special'))) {
      groups.otherAbsence.add(employee.id);
    }
  }
  return groups;
}

/** Every employee counts in exactly one of the six groups, so the counts add up to all employees. */
export function workforceCounts(company: { employees?: unknown }, date: IsoDate, groups: AbsenceGroups): WorkforceCounts {
  const employees = employeeList(company);
  const active = employees.filter((e) => isEmployedOn(e, date)).length;
  return {
    total: employees.length,
    active,
    working: active - groups.sick.size - groups.unexcused.size - groups.onLeave.size - groups.otherAbsence.size,
    leave: groups.onLeave.size,
    sick: groups.sick.size,
    unexcused: groups.unexcused.size,
    otherAbsence: groups.otherAbsence.size,
    notEmployed: employees.length - active,
    departed: employees.filter((e) => isDeparted(e, date)).length,
  };
}
