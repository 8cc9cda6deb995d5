// A small register for the dialogs' tests: one company, year 2026, today 16 March 2026.
import type { AppState, Employee } from '../../domain';
import { company, documentOf, employee } from '../../domain/testing/fixtures';
import type { DialogContext } from '../dialogContext';

export const today = '2026-03-16';

/** ANA (long employed, 20 days), IVO (left on 28 February), LANA (hired in January), MAJA (archived). */
export function dialogRegister(changes: { employees?: Employee[]; company?: Parameters<typeof company>[0] } = {}): AppState {
  const employees = changes.employees ?? [
    employee({ id: 'emp-ana', code: 'A1', name: 'ANA HORVAT', oib: '11111111111' }),
    employee({ id: 'emp-ivo', code: 'B2', name: 'IVO BABIĆ', oib: '22222222222', employmentEnd: '2026-02-28' }),
    employee({
      id: 'emp-lana',
      code: 'C3',
      name: 'LANA ČOVIĆ',
      oib: '33333333333',
      employmentStart: '2026-01-12',
      employmentHistoryRequired: true,
      employmentHistoryConfirmed: false,
    }),
    employee({ id: 'emp-maja', code: 'D4', name: 'MAJA ĐURIĆ', oib: '44444444444', employmentEnd: '2025-06-30', offboardingCompletedAt: '2025-07-10T08:00:00.000Z' }),
  ];
  return documentOf({ id: 'c1', data: company({ year: 2026, employees, ...changes.company }) });
}

export function contextOf(document: AppState, language: 'hr' | 'en' = 'hr'): DialogContext {
  return { document, today, language };
}
