// The work-time fields: their keys, labels and groups, the fields of special absences and empty entries.
import type { WorkTimeEntry, WorkTimeField, WorkTimeFieldKey } from '../types';

/** The hour kinds of a work-time entry, in the order of columns everywhere. */
export const WORK_TIME_FIELDS: readonly WorkTimeField[] = [
  { key: 'regularHours', label: 'Redovni rad', shortLabel: 'Redovni', group: 'work' },
  { key: 'overtimeHours', label: 'Prekovremeni', shortLabel: 'Prekov.', group: 'work' },
  { key: 'nightHours', label: 'Noćni rad', shortLabel: 'Noćni', group: 'work' },
  { key: 'sundayHours', label: 'Rad nedjeljom', shortLabel: 'Nedjelja', group: 'work' },
  { key: 'holidayWorkHours', label: 'Rad blagdanom', shortLabel: 'Blagdan rad', group: 'work' },
  { key: 'fieldHours', label: 'Terenski rad', shortLabel: 'Teren', group: 'work' },
  { key: 'standbyHours', label: 'Pripravnost', shortLabel: 'Priprav.', group: 'work' },
  { key: 'stoppageHours', label: 'Zastoj / prekid', shortLabel: 'Zastoj', group: 'work' },
  { key: 'annualLeaveHours', label: 'Godišnji odmor', shortLabel: 'GO', group: 'absence' },
  { key: 'holidayNonWorkHours', label: 'Blagdan / neradni dan', shortLabel: 'Blagdan', group: 'absence' },
  { key: 'sickHours', label: 'Bolovanje', shortLabel: 'Bolov.', group: 'absence' },
  { key: 'paidLeaveHours', label: 'Plaćeni dopust', shortLabel: 'Plaćeni', group: 'absence' },
  { key: 'unpaidLeaveHours', label: 'Neplaćeni dopust', shortLabel: 'Neplaćeni', group: 'absence' },
  { key: 'parentalHours', label: 'Rodiljni / obiteljski dopust', shortLabel: 'Rod./obit.', group: 'absence' },
  { key: 'personalCareHours', label: 'Dopust za osobnu skrb', shortLabel: 'Osobna skrb', group: 'absence' },
  { key: 'candidateHours', label: 'Dopust kandidata', shortLabel: 'Kandidat', group: 'absence' },
  { key: 'requestedAbsenceHours', label: 'Izostanak na zahtjev radnika', shortLabel: 'Na zahtjev', group: 'absence' },
  { key: 'unexcusedHours', label: 'Neopravdani izostanak', shortLabel: 'Neopravd.', group: 'absence' },
  { key: 'militaryHours', label: 'Vojna obveza', shortLabel: 'Vojna obv.', group: 'absence' },
  { key: 'strikeHours', label: 'Štrajk', shortLabel: 'Štrajk', group: 'absence' },
  { key: 'lockoutHours', label: 'Isključenje s rada', shortLabel: 'Isključenje', group: 'absence' },
];

export const WORK_TIME_FIELD_KEYS: readonly WorkTimeFieldKey[] = WORK_TIME_FIELDS.map((field) => field.key);

export const WORK_FIELD_KEYS: readonly WorkTimeFieldKey[] = WORK_TIME_FIELDS.filter((f) => f.group === 'work').map(
  (f) => f.key,
);

const ABSENCE_FIELD_KEYS: readonly WorkTimeFieldKey[] = WORK_TIME_FIELDS.filter(
  (f) => f.group === 'absence',
).map((f) => f.key);

/** Columns shown in the daily timesheet when the company has stored no selection. */
export const DEFAULT_VISIBLE_WORK_TIME_FIELDS: readonly WorkTimeFieldKey[] = [
  'regularHours',
  'overtimeHours',
  'nightHours',
  'sundayHours',
  'holidayWorkHours',
  'fieldHours',
  'standbyHours',
  'annualLeaveHours',
  'sickHours',
  'paidLeaveHours',
  'unpaidLeaveHours',
  'parentalHours',
  'unexcusedHours',
];

/** Special-absence kinds with the hour field their days fill and their display text. */
export const SPECIAL_KIND_FIELDS: ReadonlyArray<{ kind: string; field: WorkTimeFieldKey; text: string }> = [
  { kind: 'personal-care', field: 'personalCareHours', text: 'Dopust za osobnu skrb' },
  { kind: 'candidate', field: 'candidateHours', text: 'Dopust kandidata' },
  { kind: 'requested', field: 'requestedAbsenceHours', text: 'Izostanak na zahtjev radnika' },
  { kind: 'military', field: 'militaryHours', text: 'Vojna obveza' },
  { kind: 'strike', field: 'strikeHours', text: 'Štrajk' },
  { kind: 'lockout', field: 'lockoutHours', text: 'Isključenje s rada' },
];

export const SPECIAL_KIND_HOUR_FIELDS: readonly WorkTimeFieldKey[] = SPECIAL_KIND_FIELDS.map((s) => s.field);
export const SPECIAL_KIND_TEXTS: readonly string[] = SPECIAL_KIND_FIELDS.map((s) => s.text);
export const FAMILY_LEAVE_NOTES: readonly string[] = [
  'Rodiljni dopust',
  'Roditeljski dopust',
  'Očinski dopust',
  'Posvojiteljski dopust',
];

export const NOT_PROCESSED_NOTE = 'Nije obrađeno';

/** The note a proposal writes on a day of paid or unpaid leave: the kind, a colon and the reason. */
export function isApprovedLeaveNote(note: string): boolean {
  return note.startsWith('Plaćeni dopust:') || note.startsWith('Neplaćeni dopust:');
}

/** Notes written by proposals; a note of the office's own is anything else. */
export function isAutomaticNote(note: string | undefined): boolean {
  if (!note) return false;
  return isApprovedLeaveNote(note) || AUTOMATIC_NOTES.has(note);
}

const AUTOMATIC_NOTES = new Set<string>([
  'Godišnji odmor',
  'Bolovanje',
  'Blagdan / neradni dan',
  'Neopravdani izostanak',
  ...FAMILY_LEAVE_NOTES,
  ...SPECIAL_KIND_TEXTS,
]);

type Hours = Pick<WorkTimeEntry, WorkTimeFieldKey>;

function hoursOf(entry: Partial<Hours>, key: WorkTimeFieldKey): number {
  const value = entry[key];
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}

function sumOf(entry: Partial<Hours>, keys: readonly WorkTimeFieldKey[]): number {
  let sum = 0;
  for (const key of keys) sum += hoursOf(entry, key);
  return sum;
}

export function fieldHours(entry: Partial<Hours>, key: WorkTimeFieldKey): number {
  return hoursOf(entry, key);
}

/** The thirteen fields of the absence group. */
export function absenceHours(entry: Partial<Hours>): number {
  return sumOf(entry, ABSENCE_FIELD_KEYS);
}

/** The eight fields of the work group. */
function workHours(entry: Partial<Hours>): number {
  return sumOf(entry, WORK_FIELD_KEYS);
}

export function hasWorkHours(entry: Partial<Hours>): boolean {
  return workHours(entry) > 0;
}

/** Work hours without stoppage: hours actually worked. */
export function workedHours(entry: Partial<Hours>): number {
  return workHours(entry) - hoursOf(entry, 'stoppageHours');
}

/** "Ukupno sati": night, Sunday, holiday and field hours are shares of regular and overtime, not added. */
export function dayTotal(entry: Partial<Hours>): number {
  return (
    hoursOf(entry, 'regularHours') +
    hoursOf(entry, 'overtimeHours') +
    hoursOf(entry, 'standbyHours') +
    hoursOf(entry, 'stoppageHours') +
    absenceHours(entry)
  );
}

/** All 21 fields; an entry whose sum is 0 is empty and never stored. */
export function entrySum(entry: Partial<Hours>): number {
  return sumOf(entry, WORK_TIME_FIELD_KEYS);
}

export function emptyWorkTimeEntry(id: string, date: string): WorkTimeEntry {
  // A literal keeps one object shape for every entry; proposals are made by the thousand.
  return {
    id,
    date,
    regularHours: 0,
    overtimeHours: 0,
    nightHours: 0,
    sundayHours: 0,
    holidayWorkHours: 0,
    fieldHours: 0,
    standbyHours: 0,
    stoppageHours: 0,
    annualLeaveHours: 0,
    holidayNonWorkHours: 0,
    sickHours: 0,
    paidLeaveHours: 0,
    unpaidLeaveHours: 0,
    parentalHours: 0,
    personalCareHours: 0,
    candidateHours: 0,
    requestedAbsenceHours: 0,
    unexcusedHours: 0,
    militaryHours: 0,
    strikeHours: 0,
    lockoutHours: 0,
    note: '',
    startTime: '',
    endTime: '',
  };
}

/** The entry with empty times and the eight work fields 0. */
export function clearWorkHours(entry: WorkTimeEntry): WorkTimeEntry {
  const next = { ...entry, startTime: '', endTime: '' } as Record<string, unknown>;
  for (const key of WORK_FIELD_KEYS) next[key] = 0;
  return next as unknown as WorkTimeEntry;
}

/** The entry with the thirteen absence fields 0. */
export function clearAbsenceHours(entry: WorkTimeEntry): WorkTimeEntry {
  const next = { ...entry } as Record<string, unknown>;
  for (const key of ABSENCE_FIELD_KEYS) next[key] = 0;
  return next as unknown as WorkTimeEntry;
}
