// State and rules of the carry-over management modal: its four modes, the figures of the
// summary and when each save button may be pressed.
import {
  CARRYOVER_EXCEPTION_BASIS_TEXTS,
  deletionWordMatches,
  formatDate,
  type CarryoverExceptionBasis,
  type Employee,
  type EntitlementCalc,
  type InterfaceLanguage,
  type IsoDate,
} from '../domain';
import { endSentence, formatNumber } from '../i18n';

type CarryoverMode = 'summary' | 'exception' | 'correct' | 'delete';

export interface CarryoverState {
  mode: CarryoverMode;
  days: string;
  reason: string;
  word: string;
  basis: CarryoverExceptionBasis;
  until: IsoDate | '';
  busy: boolean;
}

export const EXCEPTION_BASES = Object.entries(CARRYOVER_EXCEPTION_BASIS_TEXTS) as Array<[CarryoverExceptionBasis, string]>;

const yearEnd = (year: number): IsoDate => `${String(year).padStart(4, '0')}-12-31`;
const storedCarryover = (employee: Employee) => {
  const n = Number(employee.carryover);
  return Number.isFinite(n) ? Math.max(0, n) : 0;
};
const isBasis = (value: unknown): value is CarryoverExceptionBasis =>
  typeof value === 'string' && Object.hasOwn(CARRYOVER_EXCEPTION_BASIS_TEXTS, value);

/** Every opening starts in the summary with the stored values. */
export function initialCarryoverState(employee: Employee, year: number): CarryoverState {
  return {
    mode: 'summary',
    days: String(storedCarryover(employee)),
    reason: '',
    word: '',
    basis: isBasis(employee.carryoverExceptionBasis) ? employee.carryoverExceptionBasis : 'roditeljski',
    until: employee.carryoverExceptionUntil || yearEnd(year),
    busy: false,
  };
}

export function toException(state: CarryoverState, employee: Employee): CarryoverState {
  return { ...state, mode: 'exception', reason: typeof employee.carryoverExceptionReason === 'string' ? employee.carryoverExceptionReason : '' };
}

export function toCorrect(state: CarryoverState, calc: EntitlementCalc): CarryoverState {
  return { ...state, mode: 'correct', days: String(calc.recordedCarryover), reason: '' };
}

export function toDelete(state: CarryoverState): CarryoverState {
  return { ...state, mode: 'delete', reason: '', word: '' };
}

const reasonGiven = (reason: string) => reason.trim().length >= 3;

export function canSaveException(state: CarryoverState, today: IsoDate, year: number): boolean {
  return !state.busy && !!state.until && state.until >= today && state.until <= yearEnd(year) && reasonGiven(state.reason);
}

export function canSaveCorrection(state: CarryoverState): boolean {
  return !state.busy && /^\d+$/.test(state.days.trim()) && reasonGiven(state.reason);
}

export function canDeleteCarryover(state: CarryoverState, name: string): boolean {
  return !state.busy && reasonGiven(state.reason) && deletionWordMatches(name, state.word);
}

/** "Npr. " and the last word of the name. */
export function confirmationWordPlaceholder(name: string): string {
  const words = name.trim().split(/\s+/).filter(Boolean);
  return `Npr. ${words.length ? words[words.length - 1] : 'ime'}`;
}

interface SummaryCell {
  label: string;
  value: string;
  expired: boolean;
}

export function summaryCells(calc: EntitlementCalc, year: number, language: InterfaceLanguage): SummaryCell[] {
  const n = (value: number) => formatNumber(value, language);
  const expired = calc.expiredCarryover > 0;
  return [
    { label: 'Preneseno iz prethodne godine', value: n(calc.recordedCarryover), expired: false },
    { label: 'Iskorišteno iz prijenosa', value: n(calc.consumedCarryover), expired: false },
    expired
      ? { label: 'Isteklo 1. srpnja', value: n(calc.expiredCarryover), expired: true }
      : { label: 'Preostalo do 30. lipnja', value: n(calc.remainingCarryover), expired: false },
    { label: `Preostalo ${year}.`, value: n(calc.currentYearBalance), expired: false },
    { label: 'Ukupno raspoloživo', value: n(calc.totalAvailable), expired: false },
  ];
}

export function summaryNote(employee: Employee, calc: EntitlementCalc, year: number, language: InterfaceLanguage): { text: string; expired: boolean } {
  if (employee.carryoverException === true) {
    const until = formatDate(employee.carryoverExceptionUntil || yearEnd(year), language);
    return {
      text: `${endSentence(`Odobrena je zakonska iznimka do ${until}`)} Vrijedi od dana odobrenja; ranije korišteni dani nisu naknadno preraspoređeni.`,
      expired: false,
    };
  }
  if (calc.expiredCarryover > 0) {
    return {
      text: 'Istek je evidentiran automatski. Ovi dani više ne ulaze u raspoloživo stanje i ne mogu se koristiti, dalje prenijeti ni isplatiti. Izvorni broj ostaje u povijesti.',
      expired: true,
    };
  }
  return {
    text: 'Neiskorišteni prijenos može se koristiti najkasnije do 30. lipnja. Nakon toga automatski prestaje biti raspoloživ.',
    expired: false,
  };
}

interface SummaryActions {
  exceptionLabel: string;
  exceptionDisabled: boolean;
  removeShown: boolean;
  deleteDisabled: boolean;
}

export function summaryActions(employee: Employee, calc: EntitlementCalc): SummaryActions {
  const hasException = employee.carryoverException === true;
  return {
    exceptionLabel: hasException ? 'Promijeni zakonsku iznimku' : 'Odobri zakonsku iznimku',
    exceptionDisabled: calc.recordedCarryover <= 0,
    removeShown: hasException,
    deleteDisabled: calc.recordedCarryover <= 0,
  };
}
