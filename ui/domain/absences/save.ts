// Saving absences of every kind, in the active company and in the linked companies where the same person works.
import {
  type Period,
  clearWorkHoursIn,
  recordsOf,
  samePeriod,
  sortByStart,
  withRecords,
  workHoursDays,
} from './periods';
import { auditEntry, withAudit } from '../register/audit';
import { commitCompanies, replaceEmployee } from '../register/companies';
import { companyDisplayName } from '../register/companyDetails';
import { employedDuring } from '../employees/employment';
import { formatDate } from '../calendar/dates';
import { participants, type Participant } from '../register/links';
import { noop, proceed, refuse, type Confirmation, type DomainOperation } from '../operations';
import type {
  AbsenceKind,
  AbsenceRecord,
  AbsenceRecordBase,
  AppState,
  ApprovedLeaveRecord,
  CompanyData,
  Employee,
  FamilyLeaveRecord,
  LeaveRecord,
  SickLeaveRecord,
  SpecialAbsenceRecord,
  UnexcusedAbsenceRecord,
} from '../types';
import {
  ABSENCE_KINDS,
  approvedLeaveKindText,
  countsAsAbsence,
  familyLeaveTypeText,
  periodsOverlap,
  specialAbsenceKindText,
} from './records';
import { closedMonthMessage, closedMonthsOfPeriods } from '../worktime/closedMonths';
import { refreshWorkTimeEntries } from '../worktime/refresh';
import { closedYearMessage, closedYearOfLeaves } from '../leave/closedYear';

type TrackedAbsenceKind = 'leave' | 'sick' | 'unexcused';
type StandaloneAbsenceKind = 'family' | 'approved' | 'special';

interface SaveAbsenceInput {
  kind: TrackedAbsenceKind;
  employeeId: string;
  record: LeaveRecord | SickLeaveRecord | UnexcusedAbsenceRecord;
  editing: boolean;
}

interface SaveStandaloneInput<R> {
  employeeId: string;
  record: R;
  editing: boolean;
}

const REPLACE_LABELS = { okLabel: 'Zamijeni sate odsutnošću', cancelLabel: 'Odustani' };

/** The question asked before an absence replaces recorded work hours. */
function workHoursConfirmation(found: Array<{ company: string; employee: string; count: number }>): Confirmation {
  const lines = found.map((f) => `• ${f.company}: ${f.employee} — ${f.count} ${f.count === 1 ? 'dan' : 'dana'}`);
  return {
    message:
      'U odabranom razdoblju već postoje radni sati:\n\n' +
      lines.join('\n') +
      '\n\nSpremanjem odsutnosti radni sati uklonit će se samo za navedene dane i zamijeniti odsutnošću. Ostali dani neće se mijenjati.',
    ...REPLACE_LABELS,
  };
}

/**
 * Companies an absence is written into. A copy goes only where the person is employed on at
 * least one day of the period: a leave must not reach a company the person has left.
 */
function targets(document: AppState, employeeId: string, kind: AbsenceKind, period: Period): Participant[] {
  return participants(document, employeeId, kind).filter((p) => p.active || employedDuring(p.employee, period));
}

function otherAbsenceOverlaps(employee: Employee, period: Period, except: AbsenceRecordBase | undefined): boolean {
  return ABSENCE_KINDS.some((kind) =>
    recordsOf(employee, kind).some(
      (r) => r !== except && periodsOverlap(r, period) && countsAsAbsence(kind, r as AbsenceRecord),
    ),
  );
}

function sharedIdOf(record: AbsenceRecordBase, old: AbsenceRecordBase | undefined): string {
  return record.sharedId || old?.sharedId || record.id;
}

/**
 * The copy of the record in a linked company, or the record itself in the active company.
 * The record's own id wins, then its shared id, and equal dates only after both: an edit that
 * moves a leave onto the dates of a cancelled one must replace the edited leave, not the other.
 */
function matchingRecord(
  list: AbsenceRecordBase[],
  sharedId: string,
  record: AbsenceRecordBase,
  old: AbsenceRecordBase | undefined,
  editing: boolean,
  tryOldPeriod: boolean,
): AbsenceRecordBase | undefined {
  const direct =
    list.find((r) => r.id === record.id) ?? list.find((r) => r.sharedId === sharedId) ?? list.find((r) => samePeriod(r, record));
  if (direct) return direct;
  if (tryOldPeriod && old) {
    const byOld = list.find((r) => samePeriod(r, old));
    if (byOld) return byOld;
  }
  if (editing && old) {
    const overlapping = list.filter((r) => periodsOverlap(r, old));
    if (overlapping.length === 1) return overlapping[0];
  }
  return undefined;
}

function trackedAction(kind: TrackedAbsenceKind, editing: boolean): string {
  switch (kind) {
    case 'leave':
      return editing ? 'Promijenjen godišnji odmor' : 'Dodan godišnji odmor';
    case 'sick':
      return editing ? 'Promijenjeno bolovanje' : 'Dodano bolovanje';
    case 'unexcused':
      return editing ? 'Promijenjen neopravdani izostanak' : 'Dodan neopravdani izostanak';
  }
}

function periodText(period: Period): string {
  return `${formatDate(period.start)} – ${formatDate(period.end)}`;
}

function replacedSuffix(cleared: number): string {
  return cleared > 0 ? ` · zamijenjeni radni sati: ${cleared} dana` : '';
}

function activeEmployee(document: AppState, employeeId: string): Employee | undefined {
  return document.employees.find((e) => e.id === employeeId);
}

function workHoursCheck(found: Array<{ company: string; employee: string; count: number }>) {
  return proceed(found.length ? [workHoursConfirmation(found)] : []);
}

function saveCounts(kind: TrackedAbsenceKind, record: AbsenceRecordBase): boolean {
  return countsAsAbsence(kind, record as AbsenceRecord);
}

/** Annual leave, sick leave or an unexcused absence, written in every linked company with the kind's switch on. */
export const saveAbsence: DomainOperation<SaveAbsenceInput> = {
  check(document, { kind, employeeId, record, editing }) {
    const employee = activeEmployee(document, employeeId);
    if (!employee) return noop();
    const old = recordsOf(employee, kind).find((r) => r.id === record.id);
    const sharedId = sharedIdOf(record, old);
    const counts = saveCounts(kind, record);
    // An edit that moves a record away from a closed month changes that month as much as a delete.
    const closedHere = closedMonthsOfPeriods(document, [record, old]);
    if (closedHere.length) return refuse(closedMonthMessage(closedHere));
    // The year opening fixed the closed year's balance and carry-over; a leave there would count nowhere.
    const yearHere = kind === 'leave' ? closedYearOfLeaves(document, [record as LeaveRecord, old as LeaveRecord | undefined]) : null;
    if (yearHere !== null) return refuse(closedYearMessage(yearHere));
    const found: Array<{ company: string; employee: string; count: number }> = [];
    for (const p of targets(document, employeeId, kind, record)) {
      const company = companyDisplayName(p.data);
      const person = p.employee;
      const otherLeave =
        recordsOf(person, 'family').some((r) => periodsOverlap(r, record)) ||
        recordsOf(person, 'approved').some((r) => periodsOverlap(r, record));
      if (otherLeave) {
        return refuse(`${company}: ${person.name} već ima drugi dopust u odabranom razdoblju. Ništa nije spremljeno.`);
      }
      if (!p.active) {
        const replaced = matchingRecord(recordsOf(person, kind), sharedId, record, old, editing, true);
        const closed = closedMonthsOfPeriods(p.data, [record, replaced]);
        if (closed.length) return refuse(`${company}: ${closedMonthMessage(closed)} Sinkronizacija je zaustavljena.`);
        const year = kind === 'leave' ? closedYearOfLeaves(p.data, [record as LeaveRecord, replaced as LeaveRecord | undefined]) : null;
        if (year !== null) return refuse(`${company}: ${closedYearMessage(year)} Sinkronizacija je zaustavljena.`);
        const match = matchingRecord(recordsOf(person, kind), sharedId, record, old, editing, false);
        const cancelledLeave = kind === 'leave' && (record as LeaveRecord).status === 'otkazano';
        if (!cancelledLeave && otherAbsenceOverlaps(person, record, match)) {
          return refuse(
            `${company}: ${person.name} već ima drugu odsutnost u odabranom razdoblju. Ništa nije spremljeno; prvo riješite preklapanje u toj firmi.`,
          );
        }
      }
      if (counts) {
        const days = workHoursDays(person, record).length;
        if (days) found.push({ company, employee: person.name, count: days });
      }
    }
    return workHoursCheck(found);
  },

  apply(document, { kind, employeeId, record, editing }, { now }) {
    const employee = activeEmployee(document, employeeId);
    if (!employee) return document;
    const old = recordsOf(employee, kind).find((r) => r.id === record.id);
    const sharedId = sharedIdOf(record, old);
    const counts = saveCounts(kind, record);
    const changed = new Map<string, CompanyData>();
    for (const p of targets(document, employeeId, kind, record)) {
      let person = p.employee;
      let cleared = 0;
      if (counts) ({ employee: person, cleared } = clearWorkHoursIn(person, record));
      const list = recordsOf(person, kind);
      const found = matchingRecord(list, sharedId, record, old, editing, true);
      const removed = found ?? list.find((r) => r.id === record.id);
      const saved = { ...record, id: found?.id ?? record.id, sharedId };
      person = withRecords(person, kind, sortByStart([...list.filter((r) => r !== removed), saved]));
      person = { ...person, workTimeEntries: refreshWorkTimeEntries(person, p.data) };
      const action = trackedAction(kind, editing) + (p.active ? '' : ' · sinkronizirano');
      const detail = `${person.name}: ${periodText(record)}${replacedSuffix(cleared)}`;
      changed.set(p.companyId, withAudit(replaceEmployee(p.data, person), auditEntry(now, action, detail, person.id)));
    }
    return commitCompanies(document, changed);
  },
};

// ---------------------------------------------------------------- family, approved and special absences

interface StandaloneKind<R extends AbsenceRecordBase> {
  kind: StandaloneAbsenceKind;
  existing(list: AbsenceRecordBase[], record: R, sharedId: string, editing: boolean): AbsenceRecordBase | undefined;
  action(record: R, editing: boolean, active: boolean): string;
  detail(name: string, record: R): string;
}

function saveStandalone<R extends AbsenceRecordBase>(rules: StandaloneKind<R>): DomainOperation<SaveStandaloneInput<R>> {
  return {
    check(document, { employeeId, record, editing }) {
      const employee = activeEmployee(document, employeeId);
      if (!employee) return noop();
      const sharedId = record.sharedId || record.id;
      // The save clears work hours in the period, so a month closed for payroll must stay as it is.
      const stored = rules.existing(recordsOf(employee, rules.kind), record, sharedId, editing);
      const closedHere = closedMonthsOfPeriods(document, [record, stored]);
      if (closedHere.length) return refuse(closedMonthMessage(closedHere));
      const found: Array<{ company: string; employee: string; count: number }> = [];
      for (const p of targets(document, employeeId, rules.kind, record)) {
        const company = companyDisplayName(p.data);
        const existing = rules.existing(recordsOf(p.employee, rules.kind), record, sharedId, editing);
        if (!p.active) {
          const closed = closedMonthsOfPeriods(p.data, [record, existing]);
          if (closed.length) return refuse(`${company}: ${closedMonthMessage(closed)} Sinkronizacija je zaustavljena.`);
        }
        if (otherAbsenceOverlaps(p.employee, record, existing)) {
          return refuse(`${company}: ${p.employee.name} već ima drugu odsutnost u odabranom razdoblju.`);
        }
        const days = workHoursDays(p.employee, record).length;
        if (days) found.push({ company, employee: p.employee.name, count: days });
      }
      return workHoursCheck(found);
    },
    apply(document, { employeeId, record, editing }, { now }) {
      if (!activeEmployee(document, employeeId)) return document;
      const sharedId = record.sharedId || record.id;
      const changed = new Map<string, CompanyData>();
      for (const p of targets(document, employeeId, rules.kind, record)) {
        const cleaned = clearWorkHoursIn(p.employee, record);
        let person = cleaned.employee;
        const list = recordsOf(person, rules.kind);
        const existing = rules.existing(list, record, sharedId, editing);
        const saved = { ...record, id: existing?.id ?? record.id, sharedId };
        person = withRecords(person, rules.kind, sortByStart([...list.filter((r) => r !== existing), saved]));
        person = { ...person, workTimeEntries: refreshWorkTimeEntries(person, p.data) };
        const detail = rules.detail(person.name, record) + replacedSuffix(cleaned.cleared);
        const entry = auditEntry(now, rules.action(record, editing, p.active), detail, person.id);
        changed.set(p.companyId, withAudit(replaceEmployee(p.data, person), entry));
      }
      return commitCompanies(document, changed);
    },
  };
}

const byIdOrShared = (list: AbsenceRecordBase[], record: AbsenceRecordBase, sharedId: string) =>
  list.find((r) => r.id === record.id) ?? list.find((r) => !!r.sharedId && r.sharedId === sharedId);

export const saveFamilyLeave = saveStandalone<FamilyLeaveRecord>({
  kind: 'family',
  existing: (list, record, sharedId, editing) =>
    byIdOrShared(list, record, sharedId) ?? (editing ? list.find((r) => samePeriod(r, record)) : undefined),
  action: (_record, editing, active) =>
    active
      ? editing
        ? 'Promijenjen rodiljni ili obiteljski dopust'
        : 'Dodan rodiljni ili obiteljski dopust'
      : 'Rodiljni ili obiteljski dopust · sinkronizirano',
  detail: (name, record) => `${name}: ${familyLeaveTypeText(record.type)} · ${periodText(record)}`,
});

export const saveApprovedLeave = saveStandalone<ApprovedLeaveRecord>({
  kind: 'approved',
  existing: (list, record, sharedId, editing) =>
    byIdOrShared(list, record, sharedId) ?? (editing ? list.find((r) => samePeriod(r, record)) : undefined),
  action: (record, editing, active) => {
    const text = approvedLeaveKindText(record.kind);
    if (!active) return `${text} · sinkronizirano`;
    return `${editing ? 'Promijenjen' : 'Dodan'} ${text.toLocaleLowerCase('hr')}`;
  },
  detail: (name, record) => `${name}: ${periodText(record)} · ${record.reason ?? ''}`,
});

export const saveSpecialAbsence = saveStandalone<SpecialAbsenceRecord>({
  kind: 'special',
  existing: (list, record, sharedId) => byIdOrShared(list, record, sharedId),
  action: (_record, editing, active) =>
    active ? (editing ? 'Promijenjen posebni izostanak' : 'Dodan posebni izostanak') : 'Posebni izostanak · sinkronizirano',
  detail: (name, record) => `${name}: ${specialAbsenceKindText(record.kind)} · ${periodText(record)}`,
});
