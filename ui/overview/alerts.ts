// The overview's alerts: every warning of the record checks and balances, in a fixed order, cut to 8.
import type { Employee, EntitlementCalc, IsoDate, LeaveRecord } from '../domain';
import type { AfterTermination, DataProblem, LeaveOverlap } from './checks';

const ALERT_LIMIT = 8;

export type Alert =
  | { kind: 'code' | 'start'; tone: 'danger'; employee: Employee }
  | { kind: 'oib'; tone: 'danger'; employee: Employee; earlier: Employee }
  | { kind: 'afterTermination'; tone: 'danger'; employee: Employee; absence: AfterTermination }
  | { kind: 'overdrawn'; tone: 'danger'; employee: Employee; balance: number }
  | { kind: 'carryoverEnding'; tone: 'warning'; employee: Employee; remaining: number }
  | { kind: 'carryoverExpired'; tone: 'danger'; employee: Employee; expired: number }
  | { kind: 'overlap'; tone: 'warning'; employee: Employee; leave: LeaveRecord };

export interface EmployeeCalc {
  employee: Employee;
  calc: EntitlementCalc;
}

interface AlertSources {
  rows: readonly EmployeeCalc[];
  problems: readonly DataProblem[];
  afterTermination: readonly AfterTermination[];
  overlaps: readonly LeaveOverlap[];
  today: IsoDate;
  year: number;
}

function inJuneOf(date: IsoDate, year: number): boolean {
  const y = String(year).padStart(4, '0');
  return date >= `${y}-06-01` && date <= `${y}-06-30`;
}

/** All alerts in the order of their kinds, each kind in stored order of the employees; the first 8. */
export function overviewAlerts(sources: AlertSources): Alert[] {
  const alerts: Alert[] = [];
  for (const problem of sources.problems) alerts.push({ ...problem, tone: 'danger' } as Alert);
  for (const absence of sources.afterTermination) {
    alerts.push({ kind: 'afterTermination', tone: 'danger', employee: absence.employee, absence });
  }
  for (const { employee, calc } of sources.rows) {
    if (calc.balance < 0) alerts.push({ kind: 'overdrawn', tone: 'danger', employee, balance: calc.balance });
  }
  if (inJuneOf(sources.today, sources.year)) {
    for (const { employee, calc } of sources.rows) {
      if (calc.remainingCarryover > 0) alerts.push({ kind: 'carryoverEnding', tone: 'warning', employee, remaining: calc.remainingCarryover });
    }
  }
  for (const { employee, calc } of sources.rows) {
    if (calc.expiredCarryover > 0) alerts.push({ kind: 'carryoverExpired', tone: 'danger', employee, expired: calc.expiredCarryover });
  }
  for (const { employee, first } of sources.overlaps) alerts.push({ kind: 'overlap', tone: 'warning', employee, leave: first });
  return alerts.slice(0, ALERT_LIMIT);
}
