// The record checks behind the alerts: overlapping leaves, absences after termination, data problems.
import { countedRecords, periodsOverlap, placeableRecords } from '../domain';
import type { AbsenceKind, AbsenceRecord, Employee, LeaveRecord } from '../domain';

export interface LeaveOverlap {
  employee: Employee;
  /** The earlier of the pair in stored order. */
  first: LeaveRecord;
  second: LeaveRecord;
}

export interface AfterTermination {
  employee: Employee;
  kind: Exclude<AbsenceKind, 'leave' | 'special'>;
  record: AbsenceRecord;
}

export type DataProblem =
  | { kind: 'code'; employee: Employee }
  | { kind: 'start'; employee: Employee }
  | { kind: 'oib'; employee: Employee; earlier: Employee };

export function leaveOverlaps(employees: readonly Employee[]): LeaveOverlap[] {
  const result: LeaveOverlap[] = [];
  for (const employee of employees) {
    const leaves = countedRecords(employee, 'leave') as LeaveRecord[];
    for (let i = 0; i < leaves.length; i += 1) {
      for (let j = i + 1; j < leaves.length; j += 1) {
        if (periodsOverlap(leaves[i], leaves[j])) result.push({ employee, first: leaves[i], second: leaves[j] });
      }
    }
  }
  return result;
}

const AFTER_TERMINATION_KINDS = ['sick', 'family', 'approved', 'unexcused'] as const;

export function absencesAfterTermination(employees: readonly Employee[]): AfterTermination[] {
  const result: AfterTermination[] = [];
  for (const employee of employees) {
    const end = employee.employmentEnd;
    if (!end) continue;
    for (const kind of AFTER_TERMINATION_KINDS) {
      for (const record of placeableRecords(employee, kind)) {
        if (record.end > end) result.push({ employee, kind, record });
      }
    }
  }
  return result;
}

function trimmed(value: unknown): string {
  return typeof value === 'string' ? value.trim() : '';
}

/** Per employee in stored order: missing code, missing start date, an OIB seen earlier (naming the earliest). */
export function dataProblems(employees: readonly Employee[]): DataProblem[] {
  const firstWithOib = new Map<string, Employee>();
  const result: DataProblem[] = [];
  for (const employee of employees) {
    if (trimmed(employee.code) === '') result.push({ kind: 'code', employee });
    if (!employee.employmentStart) result.push({ kind: 'start', employee });
    const oib = typeof employee.oib === 'string' ? employee.oib : '';
    if (oib !== '') {
      const earlier = firstWithOib.get(oib);
      if (earlier) result.push({ kind: 'oib', employee, earlier });
      else firstWithOib.set(oib, employee);
    }
  }
  return result;
}
