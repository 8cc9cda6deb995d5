// The employee form's view model: its values from a stored employee, their checks, and the employee they save.
import { EMPLOYMENT_TYPE_TEXTS, closedFiguresMessage, closedMonthsAltered, fullAnnualDays, isDeparted, isHistoryInvalid, isHistoryRequired, isValidOib, lastDayOfMonth, listOf, wellFormedText } from '../domain';
import type { CompanyData, Employee, EmploymentType, InterfaceLanguage, IsoDate } from '../domain';
import { formatNumber } from '../i18n';
import type { Answer } from '../widgets/form';


/** The form's working copy: everything as the fields hold it. */
export interface EmployeeFormValues {
  name: string;
  code: string;
  oib: string;
  employmentStart: IsoDate | '';
  employmentEnd: IsoDate | '';
  employmentType: EmploymentType;
  weeklyHours: string;
  workweekDays: '5' | '6';
  workedForAnotherEmployer: Answer;
  sixMonthWaiting: Answer;
  permanentAnnualBonus: string;
  permanentAnnualBonusReason: string;
  permanentAnnualBonusFrom: IsoDate | '';
  annualAdjustment: string;
  annualAdjustmentReason: string;
}

export interface FormContext {
  company: CompanyData;
  /** The stored employee when editing. */
  stored?: Employee;
  today: IsoDate;
  /** Decides the decimal mark of the hours shown. */
  language?: InterfaceLanguage;
  /**
   * A new employee taken from the office's spreadsheet: like one already in the register, it
   * needs the history answers only where the statutory rule does (a start in the business year
   * or within the last six months).
   */
  imported?: boolean;
}

export const EMPLOYMENT_TYPES: { value: EmploymentType; label: string }[] = (['puno', 'nepuno', 'dodatni'] as const).map(
  (value) => ({ value, label: EMPLOYMENT_TYPE_TEXTS[value] }),
);

function positive(value: unknown, fallback: number): number {
  return typeof value === 'number' && Number.isFinite(value) && value > 0 ? value : fallback;
}

function numberText(value: unknown): string {
  return typeof value === 'number' && Number.isFinite(value) ? String(value) : '0';
}

/** Hours as the field shows them: with the interface's decimal mark once the language is known. */
function hoursText(hours: number, ctx: FormContext): string {
  return ctx.language ? formatNumber(hours, ctx.language) : String(hours);
}

function answerOf(value: boolean | undefined): Answer {
  return value ? 'da' : 'ne';
}

export function initialFormValues(ctx: FormContext): EmployeeFormValues {
  const dailyHours = positive(ctx.company.standardDailyHours, 8);
  const e = ctx.stored;
  if (!e) {
    return {
      name: '',
      code: '',
      oib: '',
      employmentStart: '',
      employmentEnd: '',
      employmentType: 'puno',
      weeklyHours: hoursText(5 * dailyHours, ctx),
      workweekDays: '5',
      workedForAnotherEmployer: '',
      sixMonthWaiting: '',
      permanentAnnualBonus: '0',
      permanentAnnualBonusReason: '',
      permanentAnnualBonusFrom: ctx.today,
      annualAdjustment: '0',
      annualAdjustmentReason: '',
    };
  }
  const days = e.workweekDays === 6 ? 6 : 5;
  const confirmed = !!e.employmentHistoryConfirmed;
  return {
    name: e.name ?? '',
    code: e.code ?? '',
    oib: e.oib ?? '',
    employmentStart: e.employmentStart ?? '',
    employmentEnd: e.employmentEnd ?? '',
    employmentType: e.employmentType ?? 'puno',
    weeklyHours: hoursText(positive(e.weeklyHours, days * dailyHours), ctx),
    workweekDays: days === 6 ? '6' : '5',
    workedForAnotherEmployer: confirmed ? answerOf(e.workedForAnotherEmployerInStartYear === true) : '',
    sixMonthWaiting: confirmed ? answerOf(e.sixMonthWaitingApplies === true) : '',
    permanentAnnualBonus: numberText(e.permanentAnnualBonus ?? 0),
    permanentAnnualBonusReason: e.permanentAnnualBonusReason ?? '',
    permanentAnnualBonusFrom: e.permanentAnnualBonusFrom || ctx.today,
    annualAdjustment: numberText(e.annualAdjustment ?? 0),
    annualAdjustmentReason: e.annualAdjustmentReason ?? '',
  };
}

/** Choosing "puno" means 40 hours; "dodatni" allows at most 8. */
export function withEmploymentType(values: EmployeeFormValues, type: EmploymentType): EmployeeFormValues {
  let weeklyHours = values.weeklyHours;
  if (type === 'puno') weeklyHours = '40';
  else if (type === 'dodatni' && formNumber(weeklyHours) > 8) weeklyHours = '8';
  return { ...values, employmentType: type, weeklyHours };
}

/** A field's number, with a decimal comma or point; an empty or unreadable field counts as 0. */
export function formNumber(text: string): number {
  const n = Number(String(text).trim().replace(',', '.'));
  return String(text).trim() === '' || !Number.isFinite(n) ? 0 : n;
}

/** The full yearly entitlement the form shows beside the permanent extra days, as the entitlement counts it. */
export function fullEntitlementOf(values: EmployeeFormValues, company: Pick<CompanyData, 'defaultAnnualDays'>): number {
  return fullAnnualDays(Number(values.workweekDays), company.defaultAnnualDays, Math.max(0, formNumber(values.permanentAnnualBonus)));
}

/** The note under an entered end date: a future one keeps the employee among the active ones until then. */
export function departureNote(end: IsoDate | '', today: IsoDate): string | null {
  if (!end) return null;
  return end < today
    ? 'Radnik će nakon spremanja biti prikazan među odjavljenima, a njegova povijest ostaje sačuvana.'
    : 'Radnik ostaje među aktivnima do datuma odjave, a zatim će biti prikazan među odjavljenima; njegova povijest ostaje sačuvana.';
}
export function plannedDailyHours(values: EmployeeFormValues): number {
  const days = Number(values.workweekDays) || 5;
  return Math.round((formNumber(values.weeklyHours) / days) * 100) / 100;
}

// Zero-width and other invisible characters count as white space: a name of only those is empty.
const INVISIBLE = /[\u00AD\u180E\u200B-\u200F\u202A-\u202E\u2060-\u2064\uFEFF]/g;

function visible(text: string): string {
  return wellFormedText(text).replace(INVISIBLE, '');
}

export function normaliseCode(code: string): string {
  return visible(code).replace(/\s+/g, '').toLocaleUpperCase('hr');
}

export function normaliseName(name: string): string {
  return visible(name).trim().toLocaleUpperCase('hr');
}

export function normaliseOib(oib: string): string {
  return visible(oib).trim().replace(/\s+/g, '').toLocaleUpperCase('hr');
}

/**
 * An 11-digit number that fails the OIB check digit is most likely mistyped. Only a hint: foreign
 * identifiers of any form are accepted, so it never stops the save.
 */
export function oibHint(oib: string): string | null {
  const normalised = normaliseOib(oib);
  return /^\d{11}$/.test(normalised) && !isValidOib(normalised) ? 'Kontrolna znamenka OIB-a nije ispravna. Provjerite upisani broj.' : null;
}

/** A departed employee's statutory answers are kept as they were. */
export function isLocked(ctx: FormContext): boolean {
  return !!ctx.stored && isDeparted(ctx.stored, ctx.today);
}

/** A new employee always answers; a stored one when the requirement rule holds for the entered start. */
function historyRequired(start: IsoDate | '', ctx: FormContext): boolean {
  if (!ctx.stored && !ctx.imported) return true;
  return isHistoryRequired(
    { employmentHistoryRequired: ctx.stored?.employmentHistoryRequired ?? false, employmentStart: start || undefined },
    ctx.company,
    ctx.today,
  );
}

export function answersRequired(values: EmployeeFormValues, ctx: FormContext): boolean {
  return historyRequired(values.employmentStart, ctx);
}

function answerValue(answer: Answer): boolean | undefined {
  return answer === '' ? undefined : answer === 'da';
}

/** Closed payroll months that the employment period reaches into, in their stored order. */
function touchedClosedMonths(start: IsoDate, end: IsoDate | '', company: CompanyData): string[] {
  const last = end || '9999-12-31';
  return (company.closedWorkTimeMonths ?? [])
    .map((closed) => closed.month)
    .filter((month) => typeof month === 'string' && start <= lastDayOfMonth(month) && last >= `${month}-01`);
}

/** The first refusal of the form, or null when the employee can be saved. */
export function validateEmployeeForm(values: EmployeeFormValues, ctx: FormContext): string | null {
  const code = normaliseCode(values.code);
  const name = normaliseName(values.name);
  const oib = normaliseOib(values.oib);
  const start = values.employmentStart;
  const end = values.employmentEnd;
  const locked = isLocked(ctx);
  const answer1 = values.workedForAnotherEmployer;
  const answer2 = values.sixMonthWaiting;

  if (!code || !name || !oib || !start) return 'Upišite šifru, ime, OIB / osobni identifikator i datum zaposlenja.';
  if (!locked && (answersRequired(values, ctx) || answer1 !== '' || answer2 !== '') && !(answer1 !== '' && answer2 !== '')) {
    return 'Odaberite oba podatka o prethodnom zaposlenju radi zakonskog izračuna godišnjeg odmora.';
  }
  if (!locked && isHistoryInvalid(start, answerValue(answer1), answerValue(answer2))) {
    return 'Odgovori nisu mogući za odabrani datum zaposlenja. Ako prekid nije bio duži od osam dana, radnik je morao raditi kod drugog poslodavca u istoj kalendarskoj godini.';
  }
  const others = (ctx.company.employees ?? []).filter((e) => !ctx.stored || e.id !== ctx.stored.id);
  const sameCode = others.find((e) => normaliseCode(e.code ?? '') === code);
  if (sameCode) return `Šifra ${code} već pripada radniku ${sameCode.name}. Upišite drugu šifru.`;
  const sameOib = others.find((e) => normaliseOib(e.oib ?? '') === oib);
  if (sameOib) return `OIB / osobni identifikator već pripada radniku ${sameOib.name}.`;
  if (end && end < start) return 'Datum odjave ne može biti prije zaposlenja.';
  const hours = formNumber(values.weeklyHours);
  if (!(hours > 0) || hours > 48) return 'Ugovoreni broj sati tjedno mora biti veći od 0 i najviše 48.';
  if (values.employmentType === 'dodatni' && hours > 8) {
    return 'Kod jednakog rasporeda dodatnog rada ugovoreni fond ne može biti veći od 8 sati tjedno.';
  }
  const datesChanged = !ctx.stored || (ctx.stored.employmentStart ?? '') !== start || (ctx.stored.employmentEnd ?? '') !== end;
  if (datesChanged) {
    const months = touchedClosedMonths(start, end, ctx.company);
    if (months.length > 0) {
      return `Datum zaposlenja ili odjave utječe na zaključane mjesece ${months.join(', ')}. Prvo ih ponovno otvorite u Evidencijama.`;
    }
  }
  const bonus = formNumber(values.permanentAnnualBonus);
  const adjustment = formNumber(values.annualAdjustment);
  if (bonus < 0 || adjustment < 0) return 'Dodatni dani ne mogu biti negativni.';
  if (!Number.isInteger(bonus) || !Number.isInteger(adjustment)) return 'Dodatni dani upisuju se kao cijeli broj.';
  if (bonus > 0 && (!values.permanentAnnualBonusReason.trim() || !values.permanentAnnualBonusFrom)) {
    return 'Za trajni dodatak upišite razlog i datum početka.';
  }
  if (adjustment > 0 && !values.annualAdjustmentReason.trim()) return 'Upišite razlog godišnje korekcije.';
  const stored = ctx.stored;
  if (stored) {
    // Weekly hours and the work week set what every proposed day of a closed month is worth.
    const edited = buildEmployee(values, ctx, 0);
    const employees = ctx.company.employees.map((e) => (e.id === stored.id ? edited : e));
    const altered = closedMonthsAltered(ctx.company, { ...ctx.company, employees });
    if (altered.length > 0) return closedFiguresMessage(altered);
  }
  return null;
}

/** "emp-" and the time in milliseconds; a later millisecond when that one is taken (two saves in one tick). */
function newEmployeeId(company: CompanyData, nowMs: number): string {
  const taken = new Set((company.employees ?? []).map((e) => e.id));
  let ms = nowMs;
  while (taken.has(`emp-${ms}`)) ms += 1;
  return `emp-${ms}`;
}

/** The carryover the form shows and keeps: it only arises when a new year is opened. */
export function storedCarryover(stored: Employee | undefined): number {
  return Math.max(0, typeof stored?.carryover === 'number' ? stored.carryover : 0);
}

/** The complete record the form hands to the shell; call only after validation passed. */
export function buildEmployee(values: EmployeeFormValues, ctx: FormContext, nowMs: number): Employee {
  const stored = ctx.stored;
  const locked = isLocked(ctx);
  const start = values.employmentStart as IsoDate;
  const answer1 = answerValue(values.workedForAnotherEmployer);
  const answer2 = answerValue(values.sixMonthWaiting);
  const bonus = formNumber(values.permanentAnnualBonus);
  const adjustment = formNumber(values.annualAdjustment);

  const record: Employee = {
    ...(stored ?? ({} as Employee)),
    id: stored?.id ?? newEmployeeId(ctx.company, nowMs),
    code: normaliseCode(values.code),
    name: normaliseName(values.name),
    oib: normaliseOib(values.oib),
    employmentStart: start,
    employmentEnd: values.employmentEnd || null,
    employmentHistoryRequired: historyRequired(start, ctx),
    carryover: storedCarryover(stored),
    permanentAnnualBonus: bonus,
    annualAdjustment: adjustment,
    workweekDays: values.workweekDays === '6' ? 6 : 5,
    employmentType: values.employmentType,
    weeklyHours: formNumber(values.weeklyHours),
    excelEntitlement: stored?.excelEntitlement ?? 0,
    excelUsed: stored?.excelUsed ?? 0,
    excelBalance: stored?.excelBalance ?? 0,
    carryoverException: stored?.carryoverException ?? false,
    leaves: listOf(stored?.leaves),
    sickLeaves: listOf(stored?.sickLeaves),
    familyLeaves: listOf(stored?.familyLeaves),
    approvedLeaves: listOf(stored?.approvedLeaves),
    specialAbsences: listOf(stored?.specialAbsences),
    unexcusedAbsences: listOf(stored?.unexcusedAbsences),
    leavePayouts: listOf(stored?.leavePayouts),
    workTimeEntries: listOf(stored?.workTimeEntries),
  };

  if (!locked) {
    if (answer1 !== undefined && answer2 !== undefined) record.employmentHistoryConfirmed = true;
    if (answer1 !== undefined) record.workedForAnotherEmployerInStartYear = answer1;
    if (answer2 !== undefined) record.sixMonthWaitingApplies = answer2;
  }
  if (bonus !== 0) {
    record.permanentAnnualBonusReason = wellFormedText(values.permanentAnnualBonusReason.trim());
    record.permanentAnnualBonusFrom = values.permanentAnnualBonusFrom as IsoDate;
  } else {
    delete record.permanentAnnualBonusReason;
    delete record.permanentAnnualBonusFrom;
  }
  if (adjustment !== 0) record.annualAdjustmentReason = wellFormedText(values.annualAdjustmentReason.trim());
  else delete record.annualAdjustmentReason;
  delete record.serviceYears;
  delete record.annualDays;
  delete record.annualDaysRequest;
  return record;
}
