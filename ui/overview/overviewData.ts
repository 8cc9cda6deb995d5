// Everything the overview shows, computed at once from the register, the entitlement figures and the date.
import {
  addDays,
  compareNames,
  employeeList,
  employeeName,
  isArchived,
  isEmployedOn,
  isReadyForArchive,
  isWaitingForSettlement,
  lastOpenLeave,
  linkedPairs,
  presenceViolations,
} from '../domain';
import type { AbsenceKind, AbsenceRecord, AppState, Employee, IsoDate, LeaveRecord, LinkedPair, PresenceViolation, SickLeaveRecord } from '../domain';
import { overviewAlerts, type Alert, type EmployeeCalc } from './alerts';
import { liveRecords, withOnlyRecords, type RecordsOf } from './liveRecords';
import { absencesAfterTermination, dataProblems, leaveOverlaps, type AfterTermination, type DataProblem, type LeaveOverlap } from './checks';
import { timesheetFigures, type TimesheetFigures } from './timesheetFigures';
import { absenceGroups, todaysAbsentees, workforceCounts, type AbsenceGroups, type TodayAbsentee, type WorkforceCounts } from './todayAbsences';

const UPCOMING_LIMIT = 7;
const SOON_DAYS = 7;
const PRESENCE_WINDOW_DAYS = 30;

export interface UpcomingAbsence {
  employee: Employee;
  kind: AbsenceKind;
  record: AbsenceRecord;
}

interface LeaveSoon {
  employee: Employee;
  leave: LeaveRecord;
}

interface SickEndingSoon {
  employee: Employee;
  sick: SickLeaveRecord;
}

export interface Offboarding extends EmployeeCalc {
  openLeave: LeaveRecord | undefined;
  ready: boolean;
}

export interface OverviewData {
  today: IsoDate;
  year: number;
  absentees: TodayAbsentee[];
  groups: AbsenceGroups;
  workforce: WorkforceCounts;
  /** The absentees of the "other absences" group, by name. */
  otherAbsent: TodayAbsentee[];
  /** Employees not employed today, departed or not started yet, by name. */
  notEmployed: Employee[];
  upcoming: UpcomingAbsence[];
  overlaps: LeaveOverlap[];
  afterTermination: AfterTermination[];
  problems: DataProblem[];
  alerts: Alert[];
  attention: EmployeeCalc[];
  /** Employees with a balance of 3 or less: what the low-balance filter of the employee list shows. */
  lowBalance: number;
  hiredThisYear: Employee[];
  awaitingThisYear: EmployeeCalc[];
  awaitingEarlier: EmployeeCalc[];
  leaveSoon: LeaveSoon[];
  leaveSoonEmployees: number;
  sickEndingSoon: SickEndingSoon[];
  offboarding: Offboarding[];
  carryover: EmployeeCalc[];
  crowdedDays: PresenceViolation[];
  linked: LinkedPair[];
  timesheets: TimesheetFigures;
}

const byName = (a: { employee: Employee }, b: { employee: Employee }) => compareNames(employeeName(a.employee), employeeName(b.employee));

const UPCOMING_KINDS: readonly AbsenceKind[] = ['leave', 'sick', 'family', 'approved', 'special', 'unexcused'];

/** Current and coming absences of all employees by start; equal starts keep stored order. */
function upcomingAbsences(employees: readonly Employee[], today: IsoDate, recordsOf: RecordsOf = liveRecords(today)): UpcomingAbsence[] {
  const list: UpcomingAbsence[] = [];
  for (const employee of employees) {
    for (const kind of UPCOMING_KINDS) {
      for (const record of recordsOf(employee, kind)) if (record.end >= today) list.push({ employee, kind, record });
    }
  }
  // Array.prototype.sort is stable, which keeps the stored order among equal starts.
  return list.sort((a, b) => (a.record.start < b.record.start ? -1 : a.record.start > b.record.start ? 1 : 0)).slice(0, UPCOMING_LIMIT);
}

function leavesStartingSoon(employees: readonly Employee[], today: IsoDate, recordsOf: RecordsOf = liveRecords(today)): LeaveSoon[] {
  const last = addDays(today, SOON_DAYS);
  const list: LeaveSoon[] = [];
  for (const employee of employees) {
    for (const leave of recordsOf(employee, 'leave') as LeaveRecord[]) {
      if (leave.start > today && leave.start <= last) list.push({ employee, leave });
    }
  }
  return list.sort((a, b) => (a.leave.start < b.leave.start ? -1 : a.leave.start > b.leave.start ? 1 : byName(a, b)));
}

function sickLeavesEndingSoon(employees: readonly Employee[], today: IsoDate, recordsOf: RecordsOf = liveRecords(today)): SickEndingSoon[] {
  const last = addDays(today, SOON_DAYS);
  const list: SickEndingSoon[] = [];
  for (const employee of employees) {
    if (!isEmployedOn(employee, today)) continue;
    for (const sick of recordsOf(employee, 'sick') as SickLeaveRecord[]) {
      if (sick.end >= today && sick.end <= last) list.push({ employee, sick });
    }
  }
  return list.sort((a, b) => (a.sick.end < b.sick.end ? -1 : a.sick.end > b.sick.end ? 1 : 0));
}

export function computeOverview(document: AppState, rows: readonly EmployeeCalc[], today: IsoDate): OverviewData {
  const employees = employeeList(document);
  const year = Number(document.year);
  const live = liveRecords(today);
  const absentees = todaysAbsentees(document, today, live);
  const groups = absenceGroups(absentees);
  const overlaps = leaveOverlaps(employees);
  const afterTermination = absencesAfterTermination(employees);
  const problems = dataProblems(employees);
  const alerts = overviewAlerts({ rows, problems, afterTermination, overlaps, today, year });

  const flagged = new Set<string>();
  for (const item of [...overlaps, ...afterTermination, ...problems]) flagged.add(item.employee.id);
  // An archived employee's file is closed: nothing on it waits for the office any more.
  const attention = rows
    .filter(({ employee, calc }) => !isArchived(employee) && (calc.employmentHistoryNeedsConfirmation || calc.balance <= 3 || flagged.has(employee.id)))
    .sort(byName);

  const yearPrefix = `${String(year).padStart(4, '0')}-`;
  const hiredThisYear = employees.filter((e) => typeof e.employmentStart === 'string' && e.employmentStart.startsWith(yearPrefix));
  const awaiting = rows.filter((r) => r.calc.employmentHistoryNeedsConfirmation).sort(byName);
  const hiredNow = (e: Employee) => typeof e.employmentStart === 'string' && e.employmentStart.startsWith(yearPrefix);

  const leaveSoon = leavesStartingSoon(employees, today, live);

  const offboarding = rows
    .filter(({ employee, calc }) => isWaitingForSettlement(employee, calc, today, year))
    .map((row) => ({ ...row, openLeave: lastOpenLeave(row.employee, today), ready: isReadyForArchive(row.employee, row.calc, today) }))
    .sort(byName);

  const carryover = rows
    .filter(({ employee, calc }) => isEmployedOn(employee, today) && (calc.remainingCarryover > 0 || calc.expiredCarryover > 0))
    .sort((a, b) => b.calc.remainingCarryover + b.calc.expiredCarryover - (a.calc.remainingCarryover + a.calc.expiredCarryover));

  return {
    today,
    year,
    absentees,
    groups,
    workforce: workforceCounts(document, today, groups),
    otherAbsent: absentees.filter((a) => groups.otherAbsence.has(a.employee.id)).sort(byName),
    notEmployed: employees.filter((e) => !isEmployedOn(e, today)).sort((a, b) => compareNames(employeeName(a), employeeName(b))),
    upcoming: upcomingAbsences(employees, today, live),
    overlaps,
    afterTermination,
    problems,
    alerts,
    attention,
    lowBalance: rows.filter((r) => r.calc.balance <= 3).length,
    hiredThisYear,
    awaitingThisYear: awaiting.filter((r) => hiredNow(r.employee)),
    awaitingEarlier: awaiting.filter((r) => !hiredNow(r.employee)),
    leaveSoon,
    leaveSoonEmployees: new Set(leaveSoon.map((l) => l.employee.id)).size,
    sickEndingSoon: sickLeavesEndingSoon(employees, today, live),
    offboarding,
    carryover,
    // Records ending before today cannot touch the window, so the rule scans only the live ones.
    crowdedDays: presenceViolations({ ...document, employees: employees.map((e) => withOnlyRecords(e, live)) }, today, addDays(today, PRESENCE_WINDOW_DAYS)),
    linked: linkedPairs(document),
    timesheets: timesheetFigures(document, today),
  };
}
