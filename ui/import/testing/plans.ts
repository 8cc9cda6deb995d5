// Helpers of the import's tests: a register, a file read and planned as the dialog would.
import { newRegister, type AppState } from '../../domain';
import { company, documentOf } from '../../domain/testing/fixtures';
import type { Workbook } from '../cells';
import { proposeMapping } from '../mapping';
import { planImport, type ImportPlan } from '../plan';
import { readSpreadsheet } from '../readSpreadsheet';

export const TODAY = '2025-06-15';
export const NOW = new Date(Date.UTC(2025, 5, 15, 10, 0, 0));

let counter = 0;
export const testIds = (prefix: string) => `${prefix}-test-${(counter += 1)}`;

export const planContext = { today: TODAY, now: NOW, language: 'hr' as const, makeId: testIds };

/** A register with one company of the given employees, its business year 2025. */
export function register(overrides: Parameters<typeof company>[0] = {}): AppState {
  return documentOf({ id: 'initial-company', data: company({ year: 2025, ...overrides }) });
}

export function emptyRegister(): AppState {
  return newRegister(TODAY);
}

export function workbookOf(bytes: Uint8Array, name = 'tablica.xlsx'): Workbook {
  const read = readSpreadsheet(bytes, name);
  if (!read.ok) throw new Error(`not read: ${read.message}`);
  return read.workbook;
}

export function planOf(document: AppState, workbook: Workbook): ImportPlan {
  return planImport(document, workbook, proposeMapping(workbook), planContext);
}

/** A CSV text as the bytes of a file. */
export function csvBytes(text: string): Uint8Array {
  return new TextEncoder().encode(text);
}
