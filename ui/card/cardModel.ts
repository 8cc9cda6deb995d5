// What the record card shows of one employee: head, figures, statutory reasoning, the answers
// box and the detail pairs, computed from the register at today's date.
import {
  balanceStatus,
  computeEntitlement,
  dateOfMoment,
  formatDate,
  initials,
  isDeparted,
  linkedPairs,
  type AppState,
  type Employee,
  type EmploymentHistoryField,
  type EntitlementCalc,
  type InterfaceLanguage,
  type IsoDate,
} from '../domain';
import { endSentence, formatNumber } from '../i18n';
import type { Answer } from '../widgets/form';

type ChipTone = 'neutral' | 'danger' | 'warning' | 'success';
type FigureTone = 'plain' | 'exception' | 'expired' | 'strong' | 'strongest';
type LineTone = 'info' | 'error' | 'overdue';

interface Figure {
  key: 'entitlement' | 'carryover' | 'used' | 'reserved' | 'currentYear' | 'balance';
  label: string;
  value: string;
  tone: FigureTone;
}

export interface StatutoryLine {
  text: string;
  tone: LineTone;
  /** The office's own reason after the text, kept out of translation. */
  data?: string;
}

interface AnswerQuestion {
  field: EmploymentHistoryField;
  text: string;
  value: Answer;
}

export interface AnswersBox {
  line: string;
  badge: { text: string; confirmed: boolean };
  /** "Promijeni" / "Završi izmjenu", or nothing when the answers cannot be changed at all. */
  toggle: string | null;
  locked: boolean;
  invalidText: string | null;
  explanation: string;
  questions: AnswerQuestion[];
}

interface LinkedBadge {
  companies: string;
  state: string;
  aligned: boolean;
}

export interface CardView {
  calc: EntitlementCalc;
  departed: boolean;
  archived: boolean;
  initials: string;
  chip: { label: string; tone: ChipTone };
  linked: LinkedBadge | null;
  figures: Figure[];
  statutory: StatutoryLine[];
  answers: AnswersBox;
  details: Array<{ label: string; value: string }>;
  archivedLine: string | null;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

/** The company's monthly rate with all its digits and a decimal comma: 20/12 is 1,6666666666666667. */
export function fullDecimalRate(rate: unknown): string {
  const n = typeof rate === 'number' && Number.isFinite(rate) ? rate : 0;
  return String(n).replace('.', ',');
}

/** The day the employee was archived, in the local calendar (a moment is stored in UTC). */
export function archivedLineOf(offboardingCompletedAt: unknown, language: InterfaceLanguage): string | null {
  if (!offboardingCompletedAt) return null;
  const day = dateOfMoment(offboardingCompletedAt) ?? text(offboardingCompletedAt).slice(0, 10);
  return `${endSentence(`Završna obrada radnika zaključena je ${formatDate(day, language)}`)} Karton je sačuvan u arhivi i novi zapisi nisu dopušteni.`;
}

function chipOf(employee: Employee, calc: EntitlementCalc): CardView['chip'] {
  if (employee.offboardingCompletedAt) return { label: 'Arhiviran', tone: 'neutral' };
  if (employee.employmentEnd) return { label: 'Odjavljen', tone: 'neutral' };
  const status = balanceStatus(calc.balance);
  return { label: status.label, tone: status.tone };
}

function linkedBadgeOf(document: AppState, employee: Employee): LinkedBadge | null {
  // Only this employee's pair is wanted: the active company is narrowed to the employee, so
  // the alignment of every other employee is not worked out for nothing.
  const [pair] = linkedPairs({ ...document, employees: [employee] });
  if (!pair) return null;
  return {
    companies: `${pair.companyName} ↔ ${pair.partnerCompanyName}`,
    state: pair.aligned ? 'usklađeno' : 'potrebna provjera',
    aligned: pair.aligned,
  };
}

function figuresOf(calc: EntitlementCalc, year: number, language: InterfaceLanguage): Figure[] {
  const n = (value: number) => formatNumber(value, language);
  const carryoverTone: FigureTone = calc.carryoverExceptionActive ? 'exception' : calc.expiredCarryover > 0 ? 'expired' : 'plain';
  return [
    { key: 'entitlement', label: 'Pravo', value: n(calc.entitlement), tone: 'plain' },
    { key: 'carryover', label: 'Preneseno', value: n(calc.recordedCarryover), tone: carryoverTone },
    { key: 'used', label: 'Iskorišteno', value: n(calc.used), tone: 'plain' },
    { key: 'reserved', label: 'Rezervirano', value: n(calc.reserved), tone: 'plain' },
    { key: 'currentYear', label: `Preostalo ${year}.`, value: n(calc.currentYearBalance), tone: 'strong' },
    { key: 'balance', label: 'Ukupno raspoloživo', value: n(calc.balance), tone: 'strongest' },
  ];
}

function statutoryLinesOf(employee: Employee, calc: EntitlementCalc, today: IsoDate, language: InterfaceLanguage): StatutoryLine[] {
  const n = (value: number) => formatNumber(value, language);
  const lines: StatutoryLine[] = [{ text: endSentence(`${calc.reason} Stanje na ${formatDate(today, language)}`), tone: 'info' }];
  if (calc.permanentBonus > 0) {
    lines.push({
      text: `Trajni dodatak: +${n(calc.permanentBonus)} dana od ${formatDate(dateOfMoment(employee.permanentAnnualBonusFrom) ?? null, language)} · `,
      data: text(employee.permanentAnnualBonusReason),
      tone: 'info',
    });
  }
  if (calc.officeDecision) {
    lines.push({ text: `Korištenje prije ${formatDate(calc.sixMonthDate, language)} program ne blokira; termin odobrava ured.`, tone: 'info' });
  }
  if (calc.employmentHistoryNeedsConfirmation) {
    lines.push({
      text: 'Izračun nije konačan: u „Uredi podatke radnika” potvrdite je li radnik promijenio poslodavca u ovoj godini i primjenjuje li se uvjet šest mjeseci.',
      tone: 'error',
    });
  }
  if (calc.expiredCarryover > 0) {
    lines.push({
      text: `Istekli prijenos: ${n(calc.expiredCarryover)} dana. Od 1. srpnja više nije raspoloživ; izvorni podatak ostaje u povijesti.`,
      tone: 'overdue',
    });
  } else if (calc.remainingCarryover > 0) {
    lines.push({ text: `Preostali prijenos: ${n(calc.remainingCarryover)} dana. Rok korištenja je 30. lipnja.`, tone: 'info' });
  }
  if (calc.adjustment !== 0) {
    lines.push({ text: `Godišnja korekcija: +${n(calc.adjustment)} dana · `, data: text(employee.annualAdjustmentReason), tone: 'info' });
  }
  return lines;
}

const answerOf = (value: unknown): Answer => (value === true ? 'da' : value === false ? 'ne' : '');

function explanationOf(document: AppState, employee: Employee, calc: EntitlementCalc, language: InterfaceLanguage): string {
  const n = (value: number) => formatNumber(value, language);
  const E = n(calc.entitlement);
  const year = document.year;
  const start = text(employee.employmentStart);
  if (calc.invalidEmploymentHistory) {
    return 'Odgovori nisu logički usklađeni. Program privremeno primjenjuje sigurniji razmjerni izračun dok ih ured ne ispravi.';
  }
  if (start.slice(0, 4) === String(year) && employee.workedForAnotherEmployerInStartYear === true) {
    const yearEnd = computeEntitlement(employee, document, `${String(year).padStart(4, '0')}-12-31`);
    return `Danas: ${E} dana. Za ${year}. ostaje razmjerno pravo; prema sadašnjim podacima do 31. 12. iznosi ${n(yearEnd.entitlement)} dana.`;
  }
  if (calc.officeDecision && calc.sixMonthDate) {
    return endSentence(`Danas: ${E} dana. Puno pravo od ${n(calc.annualDays + calc.adjustment)} dana nastaje ${formatDate(calc.sixMonthDate, language)}`);
  }
  if (calc.full) return `Puno pravo od ${E} dana već je ostvareno.`;
  return `Danas: ${E} dana razmjernog prava.`;
}

function answersBoxOf(
  document: AppState,
  employee: Employee,
  calc: EntitlementCalc,
  departed: boolean,
  editing: boolean,
  language: InterfaceLanguage,
): AnswersBox {
  const fullWithoutCheck = employee.employmentHistoryRequired !== true && calc.full;
  const confirmed = employee.employmentHistoryConfirmed === true;
  const locked = departed || (!editing && (fullWithoutCheck || confirmed));
  const line = departed
    ? 'Radnik je odjavljen — podaci su zaključani i služe samo za pregled.'
    : fullWithoutCheck
      ? 'Puno pravo ostvareno — dodatna provjera nije potrebna.'
      : locked
        ? 'Odgovori su potvrđeni i zaštićeni od slučajne promjene.'
        : 'Odaberite Da ili Ne za oba pitanja.';
  const badge = departed
    ? { text: 'Zaključano', confirmed: true }
    : fullWithoutCheck
      ? { text: '✓ Puno pravo', confirmed: true }
      : confirmed
        ? { text: '✓ Potvrđeno', confirmed: true }
        : { text: '! Potrebna potvrda', confirmed: false };
  return {
    line,
    badge,
    toggle: !departed && (locked || editing) ? (editing ? 'Završi izmjenu' : 'Promijeni') : null,
    locked,
    invalidText: calc.invalidEmploymentHistory
      ? `${endSentence(`Ova kombinacija nije moguća za datum zaposlenja ${formatDate(text(employee.employmentStart) || null, language)}`)} Ako prekid nije bio duži od osam dana, radnik je morao raditi kod drugog poslodavca u istoj kalendarskoj godini.`
      : null,
    explanation: explanationOf(document, employee, calc, language),
    questions: [
      {
        field: 'workedForAnotherEmployerInStartYear',
        text: 'Radio kod drugog poslodavca u kalendarskoj godini u kojoj je zaposlen kod nas?',
        value: answerOf(employee.workedForAnotherEmployerInStartYear),
      },
      {
        field: 'sixMonthWaitingApplies',
        text: 'Prvo zaposlenje ili prekid između dva radna odnosa dulji od osam dana?',
        value: answerOf(employee.sixMonthWaitingApplies),
      },
    ],
  };
}

interface CardInput {
  document: AppState;
  employee: Employee;
  today: IsoDate;
  editingAnswers: boolean;
  language: InterfaceLanguage;
}

export function cardView({ document, employee, today, editingAnswers, language }: CardInput): CardView {
  const calc = computeEntitlement(employee, document, today);
  const departed = isDeparted(employee, today);
  return {
    calc,
    departed,
    archived: !!employee.offboardingCompletedAt,
    initials: initials(employee.name),
    chip: chipOf(employee, calc),
    linked: linkedBadgeOf(document, employee),
    figures: figuresOf(calc, document.year, language),
    statutory: statutoryLinesOf(employee, calc, today, language),
    answers: answersBoxOf(document, employee, calc, departed, editingAnswers, language),
    details: [
      { label: 'Datum zaposlenja', value: formatDate(text(employee.employmentStart) || null, language) },
      { label: 'Datum odjave', value: formatDate(text(employee.employmentEnd) || null, language) },
      { label: 'Stopa za sve', value: `${fullDecimalRate(document.monthlyRate)} dana/mj.` },
    ],
    archivedLine: archivedLineOf(employee.offboardingCompletedAt, language),
  };
}
