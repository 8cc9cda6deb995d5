// The register as the import sees it while it takes the file's rows one by one: the employees
// with the rows already taken applied, looked up by OIB, code and name.
import type { AppState, Employee, InterfaceLanguage, IsoDate } from '../domain';
import { normaliseCode, normaliseName, normaliseOib } from '../employee/employeeFormModel';
import type { Cell, SheetRow } from './cells';
import { oibValue, textValue } from './cellValues';
import type { FieldKey, TableKind } from './fields';
import { columnOf, type SheetMapping } from './mapping';

export interface PlanContext {
  today: IsoDate;
  now: Date;
  language: InterfaceLanguage;
  makeId: (prefix: string) => string;
}

export type Outcome = 'new' | 'update' | 'same' | 'added' | 'present' | 'carryover' | 'refused' | 'template';

export interface RowResult {
  table: TableKind;
  sheet: string;
  row: number;
  /** The employee as the row names them. */
  who: string;
  /** What the row holds, in a few words. */
  what: string;
  outcome: Outcome;
  /** The refusal, or what changes. */
  message?: string;
}

/** Where an employee of this file came from, so that a later row can name it. */
export interface RowReference {
  sheet: string;
  row: number;
  name: string;
}

export class PlanState {
  readonly employees: Employee[];
  private readonly position = new Map<string, number>();
  private readonly byOib = new Map<string, string>();
  private readonly byCode = new Map<string, string>();
  private readonly byName = new Map<string, string[]>();
  /** Employees created or changed by this file. */
  readonly changed = new Set<string>();
  readonly employeeRows = new Map<string, RowReference>();
  readonly carryoverRows = new Map<string, RowReference>();

  constructor(readonly document: AppState) {
    this.employees = [...document.employees];
    this.employees.forEach((employee, i) => this.index(employee, i));
  }

  private index(employee: Employee, i: number): void {
    this.position.set(employee.id, i);
    const oib = normaliseOib(employee.oib ?? '');
    if (oib && !this.byOib.has(oib)) this.byOib.set(oib, employee.id);
    const code = normaliseCode(employee.code ?? '');
    if (code && !this.byCode.has(code)) this.byCode.set(code, employee.id);
    const name = normaliseName(employee.name ?? '');
    if (name) this.byName.set(name, [...(this.byName.get(name) ?? []), employee.id]);
  }

  /** The register's company as it stands with the rows taken so far. */
  company(): AppState {
    return { ...this.document, employees: this.employees };
  }

  byId(id: string): Employee | undefined {
    const i = this.position.get(id);
    return i === undefined ? undefined : this.employees[i];
  }

  findByOib(oib: string): Employee | undefined {
    const id = this.byOib.get(normaliseOib(oib));
    return id ? this.byId(id) : undefined;
  }

  findByCode(code: string): Employee | undefined {
    const id = this.byCode.get(normaliseCode(code));
    return id ? this.byId(id) : undefined;
  }

  /** A name identifies an employee only when no one else bears it. */
  findByName(name: string): Employee | undefined {
    const ids = this.byName.get(normaliseName(name));
    return ids && ids.length === 1 ? this.byId(ids[0]) : undefined;
  }

  /**
   * The employees the form's uniqueness checks could name for this code and OIB: handing the
   * form only these gives its own answer without a pass over every employee for every row.
   */
  sharing(code: string, oib: string): Employee[] {
    const found = [this.findByCode(code), this.findByOib(oib)].filter((e): e is Employee => !!e);
    return found.length === 2 && found[0].id === found[1].id ? [found[0]] : found;
  }

  /** The time for a new employee's id ("emp-" and milliseconds), one no employee holds yet. */
  newEmployeeTime(now: number): number {
    let ms = Math.max(now, this.lastEmployeeTime + 1);
    while (this.position.has(`emp-${ms}`)) ms += 1;
    this.lastEmployeeTime = ms;
    return ms;
  }

  private lastEmployeeTime = 0;

  put(employee: Employee): void {
    const i = this.position.get(employee.id);
    if (i === undefined) {
      this.employees.push(employee);
      this.index(employee, this.employees.length - 1);
    } else {
      const before = this.employees[i];
      this.employees[i] = employee;
      if (before.oib !== employee.oib || before.code !== employee.code || before.name !== employee.name) this.reindex();
    }
    this.changed.add(employee.id);
  }

  private reindex(): void {
    this.position.clear();
    this.byOib.clear();
    this.byCode.clear();
    this.byName.clear();
    this.employees.forEach((employee, i) => this.index(employee, i));
  }
}

/** One data row with the mapping that reads it. */
export class RowReader {
  constructor(
    readonly mapping: SheetMapping,
    readonly row: SheetRow,
  ) {}

  cell(field: FieldKey): Cell | undefined {
    const column = columnOf(this.mapping, field);
    return column === undefined ? undefined : this.row.cells[column];
  }

  has(field: FieldKey): boolean {
    return columnOf(this.mapping, field) !== undefined;
  }

  text(field: FieldKey): string {
    return textValue(this.cell(field)).trim();
  }

  oib(): string {
    return oibValue(this.cell('oib')).trim();
  }

  /** The full name, or the surname and given name joined as the form asks for it ("PREZIME IME"). */
  name(): string {
    const full = this.text('name');
    if (full) return full;
    return [this.text('lastName'), this.text('firstName')].filter(Boolean).join(' ');
  }

  /** How the row names its employee in the preview. */
  who(): string {
    return this.name() || this.text('code') || this.oib();
  }
}

/** The employee a period or carry-over row speaks of: by OIB, else by code, else by a name no one else bears. */
export function employeeOfRow(state: PlanState, reader: RowReader): Employee | undefined {
  const oib = reader.oib();
  if (oib) return state.findByOib(oib);
  const code = reader.text('code');
  if (code) return state.findByCode(code);
  const name = reader.name();
  return name ? state.findByName(name) : undefined;
}

export function rowReferenceText(reference: RowReference, sheet: string): string {
  const where = reference.sheet === sheet ? `u retku ${reference.row}` : `u retku ${reference.row} radnog lista ${reference.sheet}`;
  return `${where} ove datoteke (${reference.name})`;
}
