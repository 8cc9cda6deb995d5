// Checks of a work-time entry: its hours and times, clashes with a linked company, its absence label.
import type { WorkTimeEntry, WorkTimeFieldKey } from '../types';
import { WORK_FIELD_KEYS, WORK_TIME_FIELD_KEYS, absenceHours, entrySum, fieldHours, workedHours } from './fields';

const SHARE_CHECKS: ReadonlyArray<[WorkTimeFieldKey, string]> = [
  ['nightHours', 'Noćni sati'],
  ['sundayHours', 'Sati nedjeljom'],
  ['holidayWorkHours', 'Rad blagdanom'],
  ['fieldHours', 'Terenski sati'],
];

function raw(entry: WorkTimeEntry, key: WorkTimeFieldKey): number {
  return (entry as Record<string, unknown>)[key] as number;
}

/** The first refusal that applies to a day's entry, or null when it can be stored. */
export function validateEntry(entry: WorkTimeEntry): string | null {
  for (const key of WORK_TIME_FIELD_KEYS) {
    const value = raw(entry, key) ?? 0;
    if (typeof value !== 'number' || !Number.isFinite(value) || value < 0 || value > 24) {
      return 'Svaka kategorija sati mora biti između 0 i 24.';
    }
  }
  if (entrySum(entry) === 0) {
    return 'Prazan dnevni unos nije moguće spremiti. Upišite sate ili evidentirajte odsutnost.';
  }
  const absence = absenceHours(entry);
  const anyWork = WORK_FIELD_KEYS.some((key) => fieldHours(entry, key) > 0);
  if (anyWork && absence > 0) {
    return 'Isti dan ne može istodobno sadržavati radne sate i odsutnost. Odaberite samo jednu vrstu evidencije.';
  }
  const regularAndOvertime = fieldHours(entry, 'regularHours') + fieldHours(entry, 'overtimeHours');
  const counted =
    regularAndOvertime + fieldHours(entry, 'standbyHours') + fieldHours(entry, 'stoppageHours') + absence;
  if (counted > 24) {
    return 'Redovni, prekovremeni, pripravnost, zastoj i sati nenazočnosti zajedno ne mogu biti veći od 24 sata.';
  }
  for (const [key, name] of SHARE_CHECKS) {
    if (fieldHours(entry, key) > regularAndOvertime) {
      return `${name} ne mogu biti veći od ukupnih redovnih i prekovremenih sati.`;
    }
  }
  const start = (entry.startTime ?? '').trim();
  const end = (entry.endTime ?? '').trim();
  if ((start === '') !== (end === '')) {
    return 'Upišite i početak i završetak rada ili ostavite oba polja prazna.';
  }
  if (start && end) {
    const span = workSpan(start, end);
    if (span !== null && regularAndOvertime - span > 0.001) {
      return 'Redovni i prekovremeni sati ne mogu biti veći od vremena između početka i završetka rada.';
    }
  }
  return null;
}

const TIME = /^(\d{1,2}):(\d{2})$/;

function minutesOf(time: string | undefined): number | null {
  if (!time) return null;
  const m = TIME.exec(time.trim());
  if (!m) return null;
  const hours = Number(m[1]);
  const minutes = Number(m[2]);
  if (hours > 23 || minutes > 59) return null;
  return hours * 60 + minutes;
}

/** Hours from start to end; past midnight when the end is not after the start (equal times: 24 hours). */
export function workSpan(startTime: string | undefined, endTime: string | undefined): number | null {
  const start = minutesOf(startTime);
  const end = minutesOf(endTime);
  if (start === null || end === null) return null;
  let minutes = end - start;
  if (minutes <= 0) minutes += 1440;
  return minutes / 60;
}

function interval(entry: Pick<WorkTimeEntry, 'startTime' | 'endTime'>): [number, number] | null {
  const start = minutesOf(entry.startTime);
  const end = minutesOf(entry.endTime);
  if (start === null || end === null) return null;
  return [start, end > start ? end : end + 1440];
}

/** Work periods of two entries overlap, also across midnight. */
export function timesOverlap(
  a: Pick<WorkTimeEntry, 'startTime' | 'endTime'>,
  b: Pick<WorkTimeEntry, 'startTime' | 'endTime'>,
): boolean {
  const first = interval(a);
  const second = interval(b);
  if (!first || !second) return false;
  for (const shift of [-1440, 0, 1440]) {
    if (first[0] < second[1] + shift && second[0] + shift < first[1]) return true;
  }
  return false;
}

/** Messages about the same person working the same day in a linked company. */
export function crossCompanyClash(entry: WorkTimeEntry, partner: WorkTimeEntry | null | undefined): string[] {
  if (!partner || workedHours(entry) <= 0 || workedHours(partner) <= 0) return [];
  const messages = ['U drugom poduzeću već postoji satnica za isti dan.'];
  if (timesOverlap(entry, partner)) messages.push('Početak i završetak rada vremenski se preklapaju.');
  return messages;
}

const LABEL_ORDER: ReadonlyArray<[WorkTimeFieldKey, string]> = [
  ['annualLeaveHours', 'Godišnji odmor'],
  ['sickHours', 'Bolovanje'],
  ['paidLeaveHours', 'Plaćeni dopust'],
  ['unpaidLeaveHours', 'Neplaćeni dopust'],
  ['parentalHours', 'Rodiljni / obiteljski dopust'],
  ['personalCareHours', 'Dopust za osobnu skrb'],
  ['candidateHours', 'Dopust kandidata'],
  ['requestedAbsenceHours', 'Izostanak na zahtjev radnika'],
  ['unexcusedHours', 'Neopravdani izostanak'],
  ['militaryHours', 'Vojna obveza'],
  ['strikeHours', 'Štrajk'],
  ['lockoutHours', 'Isključenje s rada'],
  ['holidayNonWorkHours', 'Blagdan / neradni dan'],
];

/** Label of the first absence kind present in the entry. */
export function absenceLabelOfHours(entry: WorkTimeEntry): string {
  for (const [key, label] of LABEL_ORDER) if (fieldHours(entry, key) > 0) return label;
  return 'Izostanak';
}
