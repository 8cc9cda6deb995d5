// Deleting an absence in every linked company, and turning one day of an absence into work.
import { recordsOf, samePeriod, sortByStart, withRecords } from './periods';
import { auditEntry, withAudit } from '../register/audit';
import { commitCompanies, replaceEmployee } from '../register/companies';
import { companyDisplayName } from '../register/companyDetails';
import { addDays, formatDate, isIsoDate } from '../calendar/dates';
import { participants } from '../register/links';
import { noop, proceed, refuse, type DomainOperation, type OperationContext } from '../operations';
import type { AbsenceKind, AbsenceRecordBase, AppState, CompanyData, KindedAbsence, LeaveRecord, WorkTimeEntry } from '../types';
import { absenceLabel, approvedLeaveKindText, periodsOverlap, specialAbsenceKindText } from './records';
import { validateEntry } from '../worktime/checks';
import { closedMonthMessage, closedMonthsOfPeriod, closedMonthsOfPeriods, isMonthClosed } from '../worktime/closedMonths';
import { refreshWorkTimeEntries } from '../worktime/refresh';
import { closedYearMessage, closedYearOfLeaves } from '../leave/closedYear';

interface DeleteInput {
  kind: AbsenceKind;
  employeeId: string;
  record: AbsenceRecordBase;
}

/** The records a delete removes in one company. */
function recordsToDelete(kind: AbsenceKind, list: AbsenceRecordBase[], record: AbsenceRecordBase): AbsenceRecordBase[] {
  const shared = record.sharedId;
  const same = (r: AbsenceRecordBase) => r.id === record.id || (!!shared && r.sharedId === shared);
  if (kind === 'special') {
    const recordKind = (record as { kind?: string }).kind;
    return list.filter((r) => same(r) || (samePeriod(r, record) && (r as { kind?: string }).kind === recordKind));
  }
  const direct = list.filter((r) => same(r) || samePeriod(r, record));
  if (direct.length || kind === 'family' || kind === 'approved') return direct;
  const overlapping = list.filter((r) => periodsOverlap(r, record));
  return overlapping.length === 1 ? overlapping : [];
}

function deleteAction(kind: AbsenceKind, record: AbsenceRecordBase, active: boolean): string {
  const synced = active ? '' : ' · sinkronizirano';
  switch (kind) {
    case 'leave':
      return 'Obrisan godišnji odmor' + synced;
    case 'sick':
      return 'Obrisano bolovanje' + synced;
    case 'unexcused':
      return 'Obrisan neopravdani izostanak' + synced;
    case 'family':
      return 'Obrisan rodiljni ili obiteljski dopust';
    case 'approved':
      return `Obrisan ${approvedLeaveKindText((record as { kind?: string }).kind).toLocaleLowerCase('hr')}`;
    case 'special':
      return 'Obrisan posebni izostanak';
  }
}

/** Removes the record and its copies in every linked company with the kind's switch on. */
function deleteAbsenceRecord(document: AppState, input: DeleteInput, { now }: OperationContext): AppState {
  const { kind, employeeId, record } = input;
  const changed = new Map<string, CompanyData>();
  for (const p of participants(document, employeeId, kind)) {
    const list = recordsOf(p.employee, kind);
    const removed = new Set(recordsToDelete(kind, list, record));
    if (removed.size === 0) continue;
    let person = withRecords(p.employee, kind, list.filter((r) => !removed.has(r)));
    person = { ...person, workTimeEntries: refreshWorkTimeEntries(person, p.data) };
    const detail =
      kind === 'special' ? `${person.name}: ${specialAbsenceKindText((record as { kind?: string }).kind)}` : person.name;
    const entry = auditEntry(now, deleteAction(kind, record, p.active), detail, person.id);
    changed.set(p.companyId, withAudit(replaceEmployee(p.data, person), entry));
  }
  return commitCompanies(document, changed);
}

function deleteConfirmationText(kind: AbsenceKind, record: AbsenceRecordBase): string {
  switch (kind) {
    case 'leave':
      return 'Obrisati odabrano razdoblje godišnjeg odmora?';
    case 'sick':
      return 'Obrisati odabrano razdoblje bolovanja?';
    case 'unexcused':
      return 'Obrisati neopravdani izostanak?';
    case 'family':
      return 'Obrisati rodiljni ili obiteljski dopust?';
    case 'approved':
      return `Obrisati ${approvedLeaveKindText((record as { kind?: string }).kind).toLocaleLowerCase('hr')}?`;
    case 'special':
      return 'Obrisati odabrani posebni izostanak?';
  }
}

interface ConfirmDeleteInput {
  kind: AbsenceKind;
  employeeId: string;
  recordId: string;
}

function storedRecord(document: AppState, { kind, employeeId, recordId }: ConfirmDeleteInput) {
  const employee = document.employees.find((e) => e.id === employeeId);
  return employee ? recordsOf(employee, kind).find((r) => r.id === recordId) : undefined;
}

/** The delete of every absence kind as the employee record and the calendar offer it. */
export const confirmDelete: DomainOperation<ConfirmDeleteInput> = {
  check(document, input) {
    const record = storedRecord(document, input);
    if (!record) return noop();
    const closed = closedMonthsOfPeriod(document, record.start, record.end);
    if (closed.length) return refuse(closedMonthMessage(closed));
    const year = input.kind === 'leave' ? closedYearOfLeaves(document, [record as LeaveRecord]) : null;
    if (year !== null) return refuse(closedYearMessage(year));
    // A copy in a linked company would vanish from a payroll month closed there, as a save would change it.
    for (const p of participants(document, input.employeeId, input.kind)) {
      if (p.active) continue;
      const copies = recordsToDelete(input.kind, recordsOf(p.employee, input.kind), record);
      const touched = closedMonthsOfPeriods(p.data, copies);
      if (touched.length) {
        return refuse(`${companyDisplayName(p.data)}: ${closedMonthMessage(touched)} Sinkronizacija je zaustavljena.`);
      }
      const closedYear = input.kind === 'leave' ? closedYearOfLeaves(p.data, copies as LeaveRecord[]) : null;
      if (closedYear !== null) {
        return refuse(`${companyDisplayName(p.data)}: ${closedYearMessage(closedYear)} Sinkronizacija je zaustavljena.`);
      }
    }
    return proceed([{ message: deleteConfirmationText(input.kind, record) }]);
  },
  apply(document, input, context) {
    const record = storedRecord(document, input);
    if (!record) return document;
    return deleteAbsenceRecord(document, { kind: input.kind, employeeId: input.employeeId, record }, context);
  },
};

// ---------------------------------------------------------------- one absence day replaced by work

export interface ReplaceWithWorkInput {
  employeeId: string;
  absence: { kind: AbsenceKind; record: AbsenceRecordBase } | null;
  entry: WorkTimeEntry;
}

function matchingOnDay(
  list: AbsenceRecordBase[],
  given: { kind: AbsenceKind; record: AbsenceRecordBase },
  day: string,
): AbsenceRecordBase | undefined {
  const g = given.record as AbsenceRecordBase & { type?: string; kind?: string };
  const sharedId = g.sharedId || g.id;
  return list.find((r) => {
    const c = r as AbsenceRecordBase & { type?: string; kind?: string };
    if (!(c.start <= day && day <= c.end)) return false;
    if (given.kind === 'family' && c.type !== g.type) return false;
    if ((given.kind === 'approved' || given.kind === 'special') && c.kind !== g.kind) return false;
    return c.id === g.id || c.sharedId === sharedId || samePeriod(c, g);
  });
}

/** The record without the day: removed, shortened, or cut in two. */
function splitAround(record: AbsenceRecordBase, day: string, sharedId: string): AbsenceRecordBase[] {
  if (record.start === day && record.end === day) return [];
  if (record.start === day) return [{ ...record, start: addDays(day, 1) }];
  if (record.end === day) return [{ ...record, end: addDays(day, -1) }];
  // The second piece takes the given record's shared id, so that its copies match in every company.
  return [
    { ...record, end: addDays(day, -1), sharedId: record.sharedId || sharedId },
    { ...record, id: `${record.id}-split-${day}`, sharedId: `${sharedId}-split-${day}`, start: addDays(day, 1) },
  ];
}

function participantsForReplace(document: AppState, input: ReplaceWithWorkInput) {
  const all = participants(document, input.employeeId, input.absence ? input.absence.kind : 'leave');
  return input.absence ? all : all.filter((p) => p.active);
}

/** A day of an absence becomes a day of work, in every company where that absence was synchronised. */
export const replaceAbsenceWithWork: DomainOperation<ReplaceWithWorkInput> = {
  check(document, input) {
    const day = input.entry?.date;
    if (!isIsoDate(day)) return noop();
    const list = participantsForReplace(document, input);
    if (list.length === 0) return noop();
    const invalid = validateEntry(input.entry);
    if (invalid) return refuse(invalid);
    const month = day.slice(0, 7);
    const names: string[] = [];
    for (const p of list) {
      if (!isMonthClosed(p.data, month)) continue;
      const holds =
        !!input.absence && !!matchingOnDay(recordsOf(p.employee, input.absence.kind), input.absence, day);
      if (p.active || holds) names.push(companyDisplayName(p.data));
    }
    if (names.length) {
      return refuse(`Mjesec ${month} zaključan je za: ${names.join(', ')}. Prije zamjene ponovno otvorite mjesec.`);
    }
    // Splitting a leave of a closed year would change what that year used after its carry-over was fixed.
    if (input.absence?.kind === 'leave') {
      for (const p of list) {
        const match = matchingOnDay(recordsOf(p.employee, 'leave'), input.absence, day);
        const year = closedYearOfLeaves(p.data, [match as LeaveRecord | undefined]);
        if (year !== null) return refuse(p.active ? closedYearMessage(year) : `${companyDisplayName(p.data)}: ${closedYearMessage(year)}`);
      }
    }
    return proceed();
  },

  apply(document, input, { now }) {
    const day = input.entry?.date;
    if (!isIsoDate(day)) return document;
    const changed = new Map<string, CompanyData>();
    const label = input.absence ? absenceLabel(input.absence as KindedAbsence) : 'stari dnevni zapis';
    for (const p of participantsForReplace(document, input)) {
      let person = p.employee;
      if (input.absence) {
        const { kind, record } = input.absence;
        const list = recordsOf(person, kind);
        const match = matchingOnDay(list, input.absence, day);
        if (match) {
          const pieces = splitAround(match, day, record.sharedId || record.id);
          const next = list.flatMap((r) => (r === match ? pieces : [r]));
          person = withRecords(person, kind, sortByStart(next));
          person = { ...person, workTimeEntries: refreshWorkTimeEntries(person, p.data) };
        } else if (!p.active) {
          continue;
        }
      }
      if (p.active) {
        const entries = (person.workTimeEntries ?? []).filter((e) => e.date !== day);
        entries.push(input.entry);
        entries.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
        person = { ...person, workTimeEntries: entries };
      }
      const action = p.active ? 'Izostanak zamijenjen radnim satima' : 'Izostanak skraćen · sinkronizirano';
      const detail = `${person.name} · ${formatDate(day)} · ${label}`;
      changed.set(p.companyId, withAudit(replaceEmployee(p.data, person), auditEntry(now, action, detail, person.id)));
    }
    return commitCompanies(document, changed);
  },
};


