// Months closed for payroll: which months a period touches, and closing and reopening them.
import { auditEntry, withAudit } from '../register/audit';
import { activeCompanyIdOf, commitCompanies, stripWrapper } from '../register/companies';
import { daysOfMonth, firstDayOfMonth, isIsoDate, isIsoMonth, isoDateOf, lastDayOfMonth } from '../calendar/dates';
import { employedDuring, isWorkdayFor } from '../employees/employment';
import { noop, proceed, type DomainOperation } from '../operations';
import type { CompanyData, IsoDate, IsoMonth } from '../types';
import { isProcessed } from './proposal';

/** Every month from the start's to the end's, both included. */
export function monthsOfPeriod(start: IsoDate, end: IsoDate): IsoMonth[] {
  if (!isIsoDate(start) || !isIsoDate(end) || start > end) return [];
  const months: IsoMonth[] = [];
  let year = Number(start.slice(0, 4));
  let month = Number(start.slice(5, 7));
  const last = end.slice(0, 7);
  for (;;) {
    const text = isoDateOf(year, month, 1).slice(0, 7);
    months.push(text);
    if (text >= last) break;
    month += 1;
    if (month > 12) {
      month = 1;
      year += 1;
    }
  }
  return months;
}

export function isMonthClosed(company: Pick<CompanyData, 'closedWorkTimeMonths'>, month: IsoMonth): boolean {
  return (company.closedWorkTimeMonths ?? []).some((c) => c.month === month);
}

export function closedMonthsOfPeriod(
  company: Pick<CompanyData, 'closedWorkTimeMonths'>,
  start: IsoDate,
  end: IsoDate,
): IsoMonth[] {
  const closed = new Set((company.closedWorkTimeMonths ?? []).map((c) => c.month));
  return monthsOfPeriod(start, end).filter((m) => closed.has(m));
}

/** Closed months touched by any of the periods, in calendar order. */
export function closedMonthsOfPeriods(
  company: Pick<CompanyData, 'closedWorkTimeMonths'>,
  periods: ReadonlyArray<{ start: IsoDate; end: IsoDate } | undefined>,
): IsoMonth[] {
  const months = new Set<IsoMonth>();
  for (const period of periods) {
    if (period) for (const month of closedMonthsOfPeriod(company, period.start, period.end)) months.add(month);
  }
  return [...months].sort();
}

export function closedMonthMessage(months: IsoMonth[]): string {
  return `Razdoblje zahvaća zaključanu evidenciju za ${months.join(', ')}. Prvo ponovno otvorite taj mjesec u Evidencijama.`;
}

/** Working days up to and including today, of employees employed in the month, still on the proposal. */
function unprocessedWorkdays(company: CompanyData, month: IsoMonth, today: IsoDate): number {
  const first = firstDayOfMonth(month);
  const last = lastDayOfMonth(month);
  const days = daysOfMonth(month).filter((d) => d <= today);
  let count = 0;
  for (const employee of company.employees) {
    if (!employedDuring(employee, { start: first, end: last })) continue;
    for (const date of days) {
      if (isWorkdayFor(employee, date, company) && !isProcessed(employee, date, company)) {
        count += 1;
      }
    }
  }
  return count;
}

function changeActive(
  document: Parameters<DomainOperation<unknown>['apply']>[0],
  change: (data: CompanyData) => CompanyData,
) {
  const data = change(stripWrapper(document));
  return commitCompanies(document, new Map([[activeCompanyIdOf(document), data]]));
}

interface MonthInput {
  month: IsoMonth;
}

/** Closes a month for payroll, asking first while working days still rest on proposals. */
export const closeMonth: DomainOperation<MonthInput> = {
  check(document, { month }, { today }) {
    if (!isIsoMonth(month)) return noop();
    const n = unprocessedWorkdays(stripWrapper(document), month, today);
    return proceed(
      n > 0 ? [{ message: `${n} radnih dana još koristi automatski prijedlog. Zaključiti razdoblje za obračun plaće?` }] : [],
    );
  },
  apply(document, { month }, { now }) {
    if (!isIsoMonth(month)) return document;
    return changeActive(document, (data) =>
      withAudit(
        {
          ...data,
          closedWorkTimeMonths: [
            ...(data.closedWorkTimeMonths ?? []).filter((c) => c.month !== month),
            { month, closedAt: now.toISOString() },
          ],
        },
        auditEntry(now, 'Zaključena evidencija za plaću', month),
      ),
    );
  },
};

export const reopenMonth: DomainOperation<MonthInput> = {
  check(document, { month }) {
    if (!isMonthClosed(document, month)) return noop();
    return proceed([{ message: 'Ponovno otvoriti obračunsko razdoblje za izmjene?' }]);
  },
  apply(document, { month }, { now }) {
    if (!isMonthClosed(document, month)) return document;
    return changeActive(document, (data) =>
      withAudit(
        { ...data, closedWorkTimeMonths: data.closedWorkTimeMonths.filter((c) => c.month !== month) },
        auditEntry(now, 'Otvorena evidencija radnog vremena', month),
      ),
    );
  },
};
