// The overview's assembled texts: fixed Croatian pieces around names, numbers and dates.
import { absenceLabel, addMonths, formatDate, isIsoDate, workingDays, workWeekOf } from '../domain';
import type { AbsenceKind, AbsenceRecord, CompanyData, Employee, InterfaceLanguage, IsoDate, KindedAbsence } from '../domain';
import { dateEndingSentence, formatNumber, localeOf } from '../i18n';
import type { Alert, EmployeeCalc } from './alerts';
import type { Offboarding, OverviewData, UpcomingAbsence } from './overviewData';

/** A fixed piece (translated with the page) or an employee's name (left as entered). */
export type TextPart = string | { name: string };

function nameOf(employee: Employee): string {
  return typeof employee.name === 'string' ? employee.name : '';
}

function absenceKindLabel(kind: AbsenceKind, record: AbsenceRecord): string {
  return absenceLabel({ kind, record } as KindedAbsence);
}

interface AlertText {
  title: TextPart[];
  text: TextPart[];
}

export function alertText(alert: Alert, language: InterfaceLanguage): AlertText {
  const name = { name: nameOf(alert.employee) };
  const date = (d: IsoDate) => formatDate(d, language);
  switch (alert.kind) {
    case 'code':
      return { title: [name, ': nedostaje šifra radnika'], text: ['Podatak nije upisan u kartici radnika.'] };
    case 'start':
      return {
        title: [name, ': nedostaje datum zaposlenja'],
        text: ['Bez datuma zaposlenja nije moguće pouzdano izračunati pravo na godišnji odmor.'],
      };
    case 'oib':
      return {
        title: [name, ': OIB se ponavlja'],
        text: ['Isti OIB upisan je i kod radnika ', { name: nameOf(alert.earlier) }, '. Provjerite izvorni podatak.'],
      };
    case 'afterTermination': {
      const { kind, record } = alert.absence;
      const word = absenceKindLabel(kind, record).toLocaleLowerCase('hr');
      return {
        title: [name, ': izostanak nakon odjave'],
        text: [
          `${word} ${date(record.start)}–${date(record.end)}, odjava ${dateEndingSentence(alert.employee.employmentEnd ?? '', language)} Zapis treba ispraviti ili obrisati.`,
        ],
      };
    }
    case 'overdrawn':
      return { title: [name, ': prekoračenje'], text: [`${formatNumber(-alert.balance, language)} dana iznad raspoloživog stanja.`] };
    case 'carryoverEnding':
      return { title: [name, ': prijenos uskoro istječe'], text: [`Preostalo ${formatNumber(alert.remaining, language)} dana prijenosa do 30. lipnja.`] };
    case 'carryoverExpired':
      return {
        title: [name, ': preneseni GO je istekao'],
        text: [`${formatNumber(alert.expired, language)} dana isteklo je 1. srpnja i više nije raspoloživo za korištenje, prijenos ili isplatu.`],
      };
    case 'overlap':
      return { title: [name, ': preklapanje'], text: [`${date(alert.leave.start)}–${date(alert.leave.end)} preklapa se s drugim unosom.`] };
  }
}

export interface AttentionFlags {
  overlapping: ReadonlySet<string>;
  /** The first data problem or absence after termination of each employee listed for one. */
  otherReason: ReadonlyMap<string, string>;
}

/** Why an employee is on the attention list; the first reason that applies. */
export function attentionReason({ employee, calc }: EmployeeCalc, flags: AttentionFlags, language: InterfaceLanguage): string {
  if (calc.employmentHistoryNeedsConfirmation) return 'Potvrdite prethodno zaposlenje za zakonski izračun';
  if (calc.balance < 0) return `Prekoračenje ${formatNumber(-calc.balance, language)} dana`;
  if (calc.balance <= 3) return `Preostalo ${formatNumber(calc.balance, language)} dana`;
  if (flags.overlapping.has(employee.id)) return 'Preklapanje razdoblja';
  return flags.otherReason.get(employee.id) ?? 'Preklapanje razdoblja';
}

// The absences the workforce panel counts in groups of their own.
const COUNTED_APART = new Set(['Godišnji odmor', 'Bolovanje', 'Neopravdani izostanak']);

/** The family, approved and special absences of an employee in the "other absences" group. */
export function otherAbsenceLine(labels: readonly string[]): string {
  return labels.filter((label) => !COUNTED_APART.has(label)).join(' · ');
}

export function historyLine(employee: Employee, earlier: boolean, language: InterfaceLanguage): string {
  const start = employee.employmentStart;
  const sixMonths = earlier && isIsoDate(start) ? ` · šest mjeseci ${formatDate(addMonths(start, 6), language)}` : '';
  return `Zaposlen ${formatDate(start, language)}${sixMonths} · otvori karticu`;
}

export function carryoverLine({ calc }: EmployeeCalc, language: InterfaceLanguage): string {
  const n = (value: number) => formatNumber(value, language);
  const head = `Preneseno ${n(calc.recordedCarryover)} · iskorišteno iz prijenosa ${n(calc.consumedCarryover)}`;
  return calc.expiredCarryover > 0 ? `${head} · isteklo ${n(calc.expiredCarryover)}` : `${head} · preostalo ${n(calc.remainingCarryover)} · rok 30. lipnja`;
}

export function offboardingLine(item: Offboarding, language: InterfaceLanguage): string {
  const head = `Odjava ${formatDate(item.employee.employmentEnd, language)} · `;
  if (item.openLeave) return `${head}godišnji do ${formatDate(item.openLeave.end, language)}`;
  if (item.calc.balance > 0) return `${head}preostalo ${formatNumber(item.calc.balance, language)} dana za raspisati`;
  return `${head}godišnji završen`;
}

export function offboardingState(item: Offboarding): string | null {
  if (item.ready) return null;
  return item.openLeave ? 'Čeka završetak GO-a' : 'Treba raspisati GO';
}

/** The day of the month and the locale's short month name, its first full stop removed. */
export function dateTile(date: IsoDate, language: InterfaceLanguage): { day: string; month: string } {
  const [y, m, d] = date.split('-').map(Number);
  const month = new Intl.DateTimeFormat(localeOf(language), { month: 'short' }).format(new Date(y, m - 1, d, 12));
  return { day: String(d), month: month.replace('.', '') };
}

export function upcomingDetail(item: UpcomingAbsence, company: Pick<CompanyData, 'holidays'>, language: InterfaceLanguage): string {
  const label = absenceKindLabel(item.kind, item.record);
  if (item.kind === 'leave') {
    const days = workingDays(item.record.start, item.record.end, company.holidays, workWeekOf(item.employee.workweekDays));
    return `${label} · ${days} radnih dana`;
  }
  return `${label} · ${formatDate(item.record.start, language)}–${formatDate(item.record.end, language)}`;
}

/** What the attention list says of an employee listed for a record check rather than a balance. */
export function attentionFlags(data: Pick<OverviewData, 'overlaps' | 'problems' | 'afterTermination'>): AttentionFlags {
  const overlapping = new Set(data.overlaps.map((o) => o.employee.id));
  const otherReason = new Map<string, string>();
  const note = (id: string, text: string) => {
    if (!otherReason.has(id)) otherReason.set(id, text);
  };
  for (const problem of data.problems) {
    note(problem.employee.id, problem.kind === 'code' ? 'Nedostaje šifra radnika' : problem.kind === 'start' ? 'Nedostaje datum zaposlenja' : 'OIB se ponavlja');
  }
  for (const item of data.afterTermination) note(item.employee.id, 'Izostanak nakon odjave');
  return { overlapping, otherReason };
}
