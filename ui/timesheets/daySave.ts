// Saving, deleting and confirming the days of one employee's record: pure checks and changes.
import {
  NOT_PROCESSED_NOTE,
  absenceHours,
  absenceLabel,
  absenceLabelOfHours,
  absenceOnDate,
  clearAbsenceHours,
  daysOfMonth,
  effectiveDay,
  entrySum,
  formatDate,
  hasWorkHours,
  isAutomaticNote,
  isEmployedOn,
  isMonthClosed,
  isScheduledDay,
  leaveCategoryOn,
  plannedDailyHours,
  proposeDay,
  sickCategoryOn,
  storedEntry,
  unexcusedStatusText,
  updateDocument,
  validateEntry,
  workedHours,
  workEntryId,
} from '../domain';
import type { AppState, Confirmation, Employee, IsoDate, IsoMonth, ReplaceWithWorkInput, WorkTimeEntry } from '../domain';
import { SAME_DAY_ABSENCE, bulletLines, linkedCompanyMessages } from './linkedMessages';

type DaySavePlan =
  | { kind: 'closed' }
  | { kind: 'refuse'; message: string }
  | { kind: 'replace'; confirmations: Confirmation[]; input: ReplaceWithWorkInput }
  | { kind: 'store'; confirmations: Confirmation[]; entry: WorkTimeEntry };

/** A Croatian date already ends in a full stop; the sentence after it needs no second one. */
function withStop(date: string): string {
  return date.endsWith('.') ? date : `${date}.`;
}

export function byDate(a: WorkTimeEntry, b: WorkTimeEntry): number {
  return a.date < b.date ? -1 : a.date > b.date ? 1 : 0;
}

/** Where the day editor starts: the day as shown, without the "not processed" note. */
export function editorStart(employee: Employee, date: IsoDate, company: AppState): WorkTimeEntry {
  const day = effectiveDay(employee, date, company);
  return day.note === NOT_PROCESSED_NOTE ? { ...day, note: '' } : { ...day };
}

/** The warnings the editor shows above its fields. */
export function editorWarnings(employee: Employee, date: IsoDate): string[] {
  const warnings: string[] = [];
  if (employee.employmentEnd && date > employee.employmentEnd) {
    warnings.push(
      `Upozorenje: ${employee.name} odjavljen je ${withStop(formatDate(employee.employmentEnd))} Ovaj unos je nakon datuma odjave i pri spremanju će tražiti dodatnu potvrdu.`,
    );
  }
  const unexcused = (employee.unexcusedAbsences ?? []).find(
    (a) => a.start <= date && date <= a.end && a.status !== 'naknadno-opravdano',
  );
  if (unexcused) {
    warnings.push(
      `Radni sati su blokirani jer je za ovaj dan evidentiran neopravdani izostanak sa statusom „${unexcusedStatusText(unexcused.status)}”. Iznimka zahtijeva dodatnu potvrdu pri spremanju.`,
    );
  }
  return warnings;
}

/** The editor's own check: absence hours give way to typed work hours. */
export function editorProblem(edited: WorkTimeEntry, start: WorkTimeEntry): string | null {
  const candidate = hasWorkHours(edited) && absenceHours(start) > 0 ? clearAbsenceHours(edited) : edited;
  return validateEntry(candidate);
}

/** Switched-off categories keep what is stored, never what the editor shows. */
function entryToSave(edited: WorkTimeEntry, stored: WorkTimeEntry | undefined, company: AppState): WorkTimeEntry {
  const entry = { ...edited };
  if (!leaveCategoryOn(company)) entry.annualLeaveHours = stored?.annualLeaveHours ?? 0;
  if (!sickCategoryOn(company)) entry.sickHours = stored?.sickHours ?? 0;
  return entry;
}

function linkedConfirmation(messages: string[], head: string, tail: string): Confirmation[] {
  return messages.length ? [{ message: `${head}\n\n${bulletLines(messages)}\n\n${tail}` }] : [];
}

export function planDaySave(document: AppState, employeeId: string, edited: WorkTimeEntry, now: Date): DaySavePlan {
  const employee = document.employees.find((e) => e.id === employeeId);
  const date = edited.date;
  if (!employee || isMonthClosed(document, date.slice(0, 7))) return { kind: 'closed' };
  const stored = storedEntry(employee, date);
  const base = entryToSave(edited, stored, document);
  const entry = { ...base, id: stored?.id ?? workEntryId(employee.id, date, now.getTime()), date };
  const absence = absenceOnDate(employee, date, document);
  const departed = !!employee.employmentEnd && date > employee.employmentEnd;
  const dateText = formatDate(date);
  const endText = formatDate(employee.employmentEnd);

  if (hasWorkHours(entry) && (absence || absenceHours(entry) > 0)) {
    const work = clearAbsenceHours(entry);
    if (isAutomaticNote(work.note)) work.note = '';
    const problem = validateEntry(work);
    if (problem) return { kind: 'refuse', message: problem };
    const confirmations: Confirmation[] = [];
    if (departed) {
      confirmations.push({
        message: `${employee.name} odjavljen je ${withStop(endText)} Upisujete radne sate za ${dateText}, nakon odjave. Svejedno nastaviti?`,
      });
    }
    const messages = linkedCompanyMessages(document, employee, date, work).filter((m) => !m.endsWith(SAME_DAY_ABSENCE));
    confirmations.push(
      ...linkedConfirmation(
        messages,
        'Provjera radnih sati u povezanim poduzećima:',
        'Sati se neće preslikati u drugu firmu. Svejedno nastaviti samo u trenutačnoj firmi?',
      ),
    );
    const label = (absence ? absenceLabel(absence) : absenceLabelOfHours(entry)).toLocaleLowerCase('hr');
    confirmations.push({
      message: `Za ${dateText} evidentiran je ${label}. Zamijeniti samo taj dan svim upisanim radnim satima? Ostali dani izostanka neće se mijenjati.`,
      okLabel: 'Zamijeni izostanak satima',
      cancelLabel: 'Odustani',
    });
    return {
      kind: 'replace',
      confirmations,
      input: { employeeId, absence: absence ? { kind: absence.kind, record: absence.record } : null, entry: work },
    };
  }

  const problem = validateEntry(entry);
  if (problem) return { kind: 'refuse', message: problem };
  const confirmations: Confirmation[] = [];
  if (departed && workedHours(entry) > 0) {
    confirmations.push({
      message: `${employee.name} odjavljen je ${withStop(endText)} Upisujete radne sate za ${dateText}, nakon odjave. Svejedno spremiti ovaj iznimni unos?`,
    });
  }
  confirmations.push(
    ...linkedConfirmation(
      linkedCompanyMessages(document, employee, date, entry),
      'Provjera povezanih poduzeća:',
      'Sati se neće preslikati niti promijeniti u drugoj firmi. Svejedno spremiti ovaj unos samo u trenutačnoj firmi?',
    ),
  );
  return { kind: 'store', confirmations, entry };
}

function withEntries(employeeId: string, change: (entries: WorkTimeEntry[]) => WorkTimeEntry[]) {
  return (company: AppState) => ({
    ...company,
    employees: company.employees.map((e) =>
      e.id === employeeId ? { ...e, workTimeEntries: change([...(e.workTimeEntries ?? [])]) } : e,
    ),
  });
}

/** The entry replaces the stored entry of its date; entries stay sorted by date. */
export function storeDayEntry(document: AppState, employeeId: string, entry: WorkTimeEntry, now: Date): AppState {
  const employee = document.employees.find((e) => e.id === employeeId);
  if (!employee || isMonthClosed(document, entry.date.slice(0, 7))) return document;
  return updateDocument(
    document,
    withEntries(employeeId, (list) => [...list.filter((e) => e.date !== entry.date), entry].sort(byDate)),
    { action: 'Promijenjena evidencija radnog vremena', detail: `${employee.name} · ${formatDate(entry.date)}`, employeeId },
    now,
  );
}

export function deleteConfirmation(date: IsoDate): Confirmation {
  return {
    message: `Obrisati ručno unesenu evidenciju za ${formatDate(date)}? Uklonit će se svi sati, početak, završetak i napomena samo za taj dan. Evidentirani izostanak ili blagdan, ako postoji, ponovno će se automatski prikazati.`,
    okLabel: 'Obriši dnevni unos',
    cancelLabel: 'Odustani',
  };
}

export function deleteDayEntry(document: AppState, employeeId: string, date: IsoDate, now: Date): AppState {
  const employee = document.employees.find((e) => e.id === employeeId);
  if (!employee || !storedEntry(employee, date) || isMonthClosed(document, date.slice(0, 7))) return document;
  return updateDocument(
    document,
    withEntries(employeeId, (list) => list.filter((e) => e.date !== date)),
    { action: 'Obrisana dnevna evidencija radnog vremena', detail: `${employee.name} · ${formatDate(date)}`, employeeId },
    now,
  );
}

/** Proposals of the month up to today worth storing, with regular hours on plain working days. */
export function proposalsToConfirm(employee: Employee, month: IsoMonth, company: AppState, today: IsoDate, now: Date): WorkTimeEntry[] {
  const entries: WorkTimeEntry[] = [];
  const planned = plannedDailyHours(employee, company);
  for (const date of daysOfMonth(month)) {
    if (date > today) break;
    if (!isEmployedOn(employee, date) || storedEntry(employee, date)) continue;
    const proposal = { ...proposeDay(employee, date, company, now.getTime()), id: workEntryId(employee.id, date, now.getTime()) };
    if (isScheduledDay(employee, date, company) && absenceHours(proposal) === 0) {
      proposal.regularHours = planned;
      proposal.note = 'Potvrđeni redovni sati';
    }
    if (entrySum(proposal) > 0) entries.push(proposal);
  }
  return entries;
}

interface ProposalsPlan {
  entries: WorkTimeEntry[];
  confirmations: Confirmation[];
}

export function planProposals(document: AppState, employeeId: string, month: IsoMonth, today: IsoDate, now: Date): ProposalsPlan | null {
  const employee = document.employees.find((e) => e.id === employeeId);
  if (!employee || isMonthClosed(document, month)) return null;
  const entries = proposalsToConfirm(employee, month, document, today, now);
  const messages = entries.flatMap((entry) => linkedCompanyMessages(document, employee, entry.date, entry));
  const confirmations = messages.length
    ? [
        {
          message: `Provjera povezanih poduzeća pronašla je ${messages.length} upozorenja u prijedlozima do danas.\n\n${bulletLines(messages, 8)}\n\nSati ostaju zasebni po firmama. Potvrditi prijedloge samo za trenutačnu firmu?`,
        },
      ]
    : [];
  return { entries, confirmations };
}

export function storeProposals(document: AppState, employeeId: string, month: IsoMonth, entries: readonly WorkTimeEntry[], now: Date): AppState {
  const employee = document.employees.find((e) => e.id === employeeId);
  if (!employee || isMonthClosed(document, month)) return document;
  const dates = new Set(entries.map((e) => e.date));
  return updateDocument(
    document,
    withEntries(employeeId, (list) => [...list.filter((e) => !dates.has(e.date)), ...entries].sort(byDate)),
    { action: 'Potvrđena mjesečna evidencija', detail: `${employee.name} · ${month}`, employeeId },
    now,
  );
}
