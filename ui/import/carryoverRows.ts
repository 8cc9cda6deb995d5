// A carry-over row: the days carried over from the previous year into the open business year,
// written as the carry-over correction writes them (whole days, never below 0). A row whose
// carry-over cell is empty has none and is not offered.
import { carryoverValue } from '../domain';
import { cellText } from './cells';
import { numberValue } from './cellValues';
import { employeeOfRow, PlanState, RowReader, rowReferenceText, type RowResult } from './planState';

function recorded(carryover: unknown): number {
  const value = Number(carryover);
  return Number.isFinite(value) ? Math.max(0, value) : 0;
}

export function planCarryoverRow(state: PlanState, reader: RowReader, result: RowResult): void {
  const refuse = (message: string) => Object.assign(result, { outcome: 'refused' as const, message });
  const cell = reader.cell('carryover');
  const employee = employeeOfRow(state, reader);
  if (!employee) return void refuse('Radnik nije pronađen ni u evidenciji ni u ovoj datoteci.');
  result.who = employee.name;
  const days = numberValue(cell);
  if (!days.ok) return void refuse(`Preneseni dani nisu broj: ${cellText(cell)}`);
  if (days.value < 0) return void refuse('Preneseni dani ne mogu biti negativni.');
  const earlier = state.carryoverRows.get(employee.id);
  if (earlier) return void refuse(`Prijenos za ovog radnika već je ${rowReferenceText(earlier, result.sheet)}; uvozi se samo prvi redak.`);
  state.carryoverRows.set(employee.id, { sheet: result.sheet, row: result.row, name: employee.name });
  const before = recorded(employee.carryover);
  const after = carryoverValue(days.value);
  result.what = `Prijenos iz prethodne godine: ${after} dana`;
  if (before === after) {
    result.outcome = 'same';
    return;
  }
  state.put({ ...employee, carryover: after });
  result.outcome = 'carryover';
  result.message = `${before} → ${after} dana`;
}
