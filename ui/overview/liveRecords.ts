// The counted records that end on or after the reference date: all that today's lists and the
// coming windows can see, without walking years of history on every change.
import { ABSENCE_KINDS, absenceListName, countedRecords } from '../domain';
import type { AbsenceKind, AbsenceRecord, Employee, IsoDate } from '../domain';

export type RecordsOf = (employee: Employee, kind: AbsenceKind) => AbsenceRecord[];

const liveCache = new WeakMap<AbsenceRecord[], { today: IsoDate; records: AbsenceRecord[] }>();

export function liveRecords(today: IsoDate): RecordsOf {
  return (employee, kind) => {
    const counted = countedRecords(employee, kind);
    const cached = liveCache.get(counted);
    if (cached && cached.today === today) return cached.records;
    const records = counted.filter((r) => r.end >= today);
    liveCache.set(counted, { today, records });
    return records;
  };
}

/** The employee with only these records, for rules that scan every record of every day. */
export function withOnlyRecords(employee: Employee, recordsOf: RecordsOf): Employee {
  const trimmed: Record<string, unknown> = { ...employee };
  for (const kind of ABSENCE_KINDS) trimmed[absenceListName(kind)] = recordsOf(employee, kind);
  return trimmed as unknown as Employee;
}
