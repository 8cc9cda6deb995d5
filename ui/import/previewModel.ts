// What the import dialog shows of a plan: the counts, each row's outcome in words, the filters.
import type { TableKind } from './fields';
import { changeCount, type ImportPlan, type Outcome, type RowResult } from './plan';

export const OUTCOME_TEXTS: Readonly<Record<Outcome, string>> = {
  new: 'Novi radnik',
  update: 'Promjena podataka radnika',
  same: 'Bez promjene',
  added: 'Dodano razdoblje',
  present: 'Već postoji — preskočeno',
  carryover: 'Prijenos iz prethodne godine',
  refused: 'Odbijeno',
  template: 'Redak predloška — preskočeno',
};

export const TABLE_TEXTS: Readonly<Record<TableKind, string>> = {
  employees: 'Radnici',
  periods: 'Odsutnosti',
  carryover: 'Prijenos',
};

/** The counts at the top, in this order; counts of 0 are left out except the first four. */
export const COUNT_ORDER: ReadonlyArray<[Outcome, string]> = [
  ['new', 'Novi radnici'],
  ['update', 'Promijenjeni radnici'],
  ['added', 'Dodana razdoblja'],
  ['carryover', 'Prijenosi'],
  ['same', 'Bez promjene'],
  ['present', 'Već postoje'],
  ['template', 'Retci predloška'],
  ['refused', 'Odbijeni retci'],
];

export type RowFilter = 'all' | 'refused' | 'changes';

export const FILTER_OPTIONS: ReadonlyArray<{ value: RowFilter; label: string }> = [
  { value: 'all', label: 'Svi retci' },
  { value: 'refused', label: 'Samo odbijeni retci' },
  { value: 'changes', label: 'Samo promjene' },
];

const CHANGES = new Set<Outcome>(['new', 'update', 'added', 'carryover']);

export function filteredRows(plan: ImportPlan, filter: RowFilter): RowResult[] {
  if (filter === 'refused') return plan.rows.filter((r) => r.outcome === 'refused');
  if (filter === 'changes') return plan.rows.filter((r) => CHANGES.has(r.outcome));
  return plan.rows;
}

export function shownCounts(plan: ImportPlan): Array<{ outcome: Outcome; label: string; count: number }> {
  return COUNT_ORDER.map(([outcome, label]) => ({ outcome, label, count: plan.counts[outcome] })).filter(
    (item, i) => i < 4 || item.count > 0,
  );
}

/** The import button's label: the office imports the rest when some rows are refused. */
export function importButtonText(plan: ImportPlan): string {
  return plan.counts.refused > 0 ? 'Uvezi ispravne retke' : 'Uvezi';
}

export function hasChanges(plan: ImportPlan): boolean {
  return changeCount(plan.counts) > 0;
}

export const PAGE_ROWS = 200;
