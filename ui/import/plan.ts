// The preview of an import: every data row of the file with its outcome, taken in order (the
// employees first, then the periods, then the carry-over) against the register as the earlier
// rows leave it. Built in steps, so that a long file never holds the page for long.
import type { AppState, Employee } from '../domain';
import { isBlankRow, type Workbook } from './cells';
import { isEmptyCell } from './cellValues';
import { planCarryoverRow } from './carryoverRows';
import { planEmployeeRow } from './employeeRows';
import { EMPLOYEE_FIELDS, EMPLOYEE_KEYS, type TableKind } from './fields';
import { tableKinds, type SheetMapping } from './mapping';
import { planPeriodRow } from './periodRows';
import { PlanState, RowReader, type Outcome, type PlanContext, type RowResult } from './planState';
import { isTemplateRow } from './template';

export type { Outcome, PlanContext, RowResult } from './planState';

export interface ImportPlan {
  /** The register the plan was made against. */
  base: AppState;
  fileName: string;
  rows: RowResult[];
  counts: Readonly<Record<Outcome, number>>;
  /** The active company's employees once the plan is applied. */
  employees: Employee[];
  changed: ReadonlySet<string>;
}

const TABLE_ORDER: readonly TableKind[] = ['employees', 'periods', 'carryover'];
const PERIOD_CELLS = ['kind', 'start', 'end'] as const;
const EMPLOYEE_ONLY_FIELDS = EMPLOYEE_FIELDS.filter((field) => !EMPLOYEE_KEYS.includes(field));

interface Job {
  table: TableKind;
  sheet: number;
  row: number;
}

function jobsOf(workbook: Workbook, mappings: readonly SheetMapping[]): Job[] {
  const jobs: Job[] = [];
  for (const table of TABLE_ORDER) {
    workbook.sheets.forEach((sheet, index) => {
      const mapping = mappings[index];
      if (!mapping || !tableKinds(mapping).includes(table)) return;
      for (let row = mapping.headerRow + 1; row < sheet.rows.length; row += 1) jobs.push({ table, sheet: index, row });
    });
  }
  return jobs;
}

export function emptyCounts(): Record<Outcome, number> {
  return { new: 0, update: 0, same: 0, added: 0, present: 0, carryover: 0, refused: 0, template: 0 };
}

export interface Planner {
  /** Takes up to `count` rows; true once every row is taken. */
  step(count: number): boolean;
  readonly done: number;
  readonly total: number;
  plan(): ImportPlan;
}

export function createPlanner(document: AppState, workbook: Workbook, mappings: readonly SheetMapping[], ctx: PlanContext): Planner {
  const state = new PlanState(document);
  const jobs = jobsOf(workbook, mappings);
  const rows: RowResult[] = [];
  const counts = emptyCounts();
  let next = 0;

  const take = (job: Job) => {
    const sheet = workbook.sheets[job.sheet];
    const row = sheet.rows[job.row];
    const mapping = mappings[job.sheet];
    if (isBlankRow(row)) return;
    const reader = new RowReader(mapping, row);
    // A sheet of employees may carry periods and carry-over for some of them only.
    if (job.table === 'carryover' && isEmptyCell(reader.cell('carryover'))) return;
    if (job.table === 'periods' && PERIOD_CELLS.every((field) => isEmptyCell(reader.cell(field)))) return;
    // In a sheet that also lists periods, a row naming only the employee and a period is no employee row.
    if (job.table === 'employees' && tableKinds(mapping).length > 1 && EMPLOYEE_ONLY_FIELDS.every((field) => isEmptyCell(reader.cell(field)))) return;
    const result: RowResult = { table: job.table, sheet: sheet.name, row: row.number, who: reader.who(), what: '', outcome: 'refused' };
    if (isTemplateRow(reader)) result.outcome = 'template';
    else if (job.table === 'employees') planEmployeeRow(state, reader, ctx, result);
    else if (job.table === 'periods') planPeriodRow(state, reader, ctx, result);
    else planCarryoverRow(state, reader, result);
    counts[result.outcome] += 1;
    rows.push(result);
  };

  return {
    step(count) {
      const end = Math.min(jobs.length, next + count);
      for (; next < end; next += 1) take(jobs[next]);
      return next >= jobs.length;
    },
    get done() {
      return next;
    },
    get total() {
      return jobs.length;
    },
    plan: () => ({ base: document, fileName: workbook.fileName, rows, counts: { ...counts }, employees: state.employees, changed: state.changed }),
  };
}

/** The whole preview at once. */
export function planImport(document: AppState, workbook: Workbook, mappings: readonly SheetMapping[], ctx: PlanContext): ImportPlan {
  const planner = createPlanner(document, workbook, mappings, ctx);
  planner.step(Number.POSITIVE_INFINITY);
  return planner.plan();
}

/** Rows that change the register. */
export function changeCount(counts: Readonly<Record<Outcome, number>>): number {
  return counts.new + counts.update + counts.added + counts.carryover;
}
