// The bulk fill of many employees' days: its checks, which days are free, and storing them.
import {
  absenceHours,
  absenceOnDate,
  addDays,
  effectiveDay,
  formatDate,
  isEmployedOn,
  isMonthClosed,
  isScheduledDay,
  leaveCategoryOn,
  sickCategoryOn,
  storedEntry,
  updateDocument,
  validateEntry,
  workEntryId,
} from '../domain';
import type { AppState, CompanyData, Confirmation, Employee, IsoDate, IsoMonth, WorkTimeEntry } from '../domain';
import { byDate } from './daySave';
import { bulletLines, linkedCompanyMessages } from './linkedMessages';

export interface BulkInput {
  employeeIds: readonly string[];
  from: IsoDate;
  to: IsoDate;
  includeRestDays: boolean;
  entry: WorkTimeEntry;
}

interface BulkDay {
  employee: Employee;
  date: IsoDate;
}

interface BulkDays {
  free: BulkDay[];
  absenceDays: number;
  enteredDays: number;
  outsideEmployment: number;
}

function datesFrom(from: IsoDate, to: IsoDate): IsoDate[] {
  const dates: IsoDate[] = [];
  for (let d = from; d <= to; d = addDays(d, 1)) dates.push(d);
  return dates;
}

/** The dialog's first failing test, or null. */
export function bulkProblem(input: BulkInput, month: IsoMonth): string | null {
  if (input.employeeIds.length === 0) return 'Odaberite najmanje jednog radnika.';
  const { from, to } = input;
  if (!from || !to || from > to || !from.startsWith(month) || !to.startsWith(month)) {
    return 'Odaberite ispravan raspon unutar prikazanog mjeseca.';
  }
  return validateEntry(input.entry);
}

/** Candidate days sorted into absence days, entered days and free days. */
export function bulkDays(company: CompanyData, input: BulkInput): BulkDays {
  const result: BulkDays = { free: [], absenceDays: 0, enteredDays: 0, outsideEmployment: 0 };
  const dates = datesFrom(input.from, input.to);
  const chosen = new Set(input.employeeIds);
  for (const employee of company.employees) {
    if (!chosen.has(employee.id)) continue;
    for (const date of dates) {
      const qualifies = input.includeRestDays || isScheduledDay(employee, date, company);
      if (!qualifies) continue;
      if (!isEmployedOn(employee, date)) {
        result.outsideEmployment += 1;
        continue;
      }
      if (absenceOnDate(employee, date, company) || absenceHours(effectiveDay(employee, date, company)) > 0) {
        result.absenceDays += 1;
      } else if (storedEntry(employee, date)) {
        result.enteredDays += 1;
      } else {
        result.free.push({ employee, date });
      }
    }
  }
  return result;
}

/** Selected employees whose employment ends before the range's last day. */
export function departuresInRange(company: CompanyData, employeeIds: readonly string[], to: IsoDate): number {
  const chosen = new Set(employeeIds);
  return company.employees.filter((e) => chosen.has(e.id) && !!e.employmentEnd && !!to && e.employmentEnd < to).length;
}

type BulkPlan =
  | { kind: 'closed' }
  | { kind: 'refuse'; message: string }
  | { kind: 'nothing'; confirmations: Confirmation[]; message: string }
  | { kind: 'fill'; confirmations: Confirmation[]; days: BulkDays };

const NO_FREE_DAYS = 'Nema slobodnih radnih dana za grupni unos. Postojeći sati i odsutnosti nisu promijenjeni.';

export function planBulkFill(document: AppState, input: BulkInput, month: IsoMonth): BulkPlan {
  if (isMonthClosed(document, month)) return { kind: 'closed' };
  const problem = bulkProblem(input, month);
  if (problem) return { kind: 'refuse', message: problem };
  const days = bulkDays(document, input);
  const confirmations: Confirmation[] = [];
  if (days.absenceDays > 0 || days.enteredDays > 0) {
    confirmations.push({
      message: `${days.absenceDays} odabranih dana ima evidentiranu odsutnost, a ${days.enteredDays} dana već ima unesene sate. Postojeći podatci neće se mijenjati.\n\nPopuniti zadane sate samo na ${days.free.length} slobodnih radnih dana?`,
      okLabel: 'Popuni slobodne dane',
      cancelLabel: 'Odustani',
    });
  }
  if (days.free.length === 0) return { kind: 'nothing', confirmations, message: NO_FREE_DAYS };
  const messages = days.free.flatMap(({ employee, date }) =>
    linkedCompanyMessages(document, employee, date, { ...input.entry, date }),
  );
  if (messages.length) {
    confirmations.push({
      message: `Provjera povezanih poduzeća pronašla je ${messages.length} upozorenja.\n\n${bulletLines(messages, 8)}\n\nSati se neće preslikati niti promijeniti u drugim firmama. Svejedno spremiti grupni unos samo u trenutačnoj firmi?`,
    });
  }
  return { kind: 'fill', confirmations, days };
}

/** Every free day gets the dialog's entry; days that stopped being free meanwhile are left alone. */
export function applyBulkFill(document: AppState, input: BulkInput, month: IsoMonth, now: Date): { document: AppState; days: BulkDays } {
  const days = bulkDays(document, input);
  if (isMonthClosed(document, month) || days.free.length === 0) return { document, days };
  const leaveOff = !leaveCategoryOn(document);
  const sickOff = !sickCategoryOn(document);
  const byEmployee = new Map<string, IsoDate[]>();
  for (const { employee, date } of days.free) {
    const list = byEmployee.get(employee.id);
    if (list) list.push(date);
    else byEmployee.set(employee.id, [date]);
  }
  const ms = now.getTime();
  const next = updateDocument(
    document,
    (company) => ({
      ...company,
      employees: company.employees.map((employee) => {
        const dates = byEmployee.get(employee.id);
        if (!dates) return employee;
        const added = dates.map((date) => {
          const stored = storedEntry(employee, date);
          const entry: WorkTimeEntry = { ...input.entry, id: workEntryId(employee.id, date, ms), date };
          if (leaveOff) entry.annualLeaveHours = stored?.annualLeaveHours ?? 0;
          if (sickOff) entry.sickHours = stored?.sickHours ?? 0;
          return entry;
        });
        return { ...employee, workTimeEntries: [...(employee.workTimeEntries ?? []), ...added].sort(byDate) };
      }),
    }),
    {
      action: 'Grupno unesena evidencija radnog vremena',
      detail: `${input.employeeIds.length} radnika · ${formatDate(input.from)} – ${formatDate(input.to)}`,
    },
    now,
  );
  return { document: next, days };
}

export function bulkDoneMessage(days: BulkDays): string {
  const outside = days.outsideEmployment > 0 ? ` i ${days.outsideEmployment} izvan trajanja zaposlenja` : '';
  return `Grupni unos je završen. Upisano je ${days.free.length} zapisa. Preskočeno: ${days.absenceDays} zbog odsutnosti, ${days.enteredDays} zbog postojećih sati${outside}.`;
}
