// The record checks behind the alerts: overlapping leaves, absences after termination, data problems.
import { countedRecords, placeableRecords } from '../domain';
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

const overlapCache = new WeakMap<readonly LeaveRecord[], Array<[number, number]>>();

/**
 * The index pairs (earlier, later in stored order) of overlapping leaves, found by sweeping the
 * leaves in order of start: years of history cost a sort, not a comparison of every pair.
 */
function overlappingPairs(leaves: readonly LeaveRecord[]): Array<[number, number]> {
  const cached = overlapCache.get(leaves);
  if (cached) return cached;
  const order = leaves.map((_, i) => i).sort((a, b) => (leaves[a].start < leaves[b].start ? -1 : leaves[a].start > leaves[b].start ? 1 : a - b));
  const pairs: Array<[number, number]> = [];
  for (let x = 0; x < order.length; x += 1) {
    const first = leaves[order[x]];
    // Sorted by start, a later leaf overlaps exactly when it starts by the end of this one.
    for (let y = x + 1; y < order.length && leaves[order[y]].start <= first.end; y += 1) {
      pairs.push(order[x] < order[y] ? [order[x], order[y]] : [order[y], order[x]]);
    }
  }
  pairs.sort((p, q) => p[0] - q[0] || p[1] - q[1]);
  overlapCache.set(leaves, pairs);
  return pairs;
}

export function leaveOverlaps(employees: readonly Employee[]): LeaveOverlap[] {
  const result: LeaveOverlap[] = [];
  for (const employee of employees) {
    const leaves = countedRecords(employee, 'leave') as LeaveRecord[];
    for (const [i, j] of overlappingPairs(leaves)) result.push({ employee, first: leaves[i], second: leaves[j] });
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
