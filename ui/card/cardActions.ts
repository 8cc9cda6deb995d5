// What the record card can ask of the shell: each action opens a dialog or runs one domain
// operation through the interactive runner (questions, alerts, the protective backup).
import {
  approveCarryoverException,
  archiveDepartedEmployee,
  cancelLeavePayout,
  confirmDelete,
  confirmEmploymentHistory,
  correctCarryover,
  deleteEmployee,
  recordLeavePayout,
  removeCarryoverException,
  type AbsenceKind,
  type CarryoverExceptionBasis,
  type DomainOperation,
  type EmploymentHistoryField,
  type IsoDate,
} from '../domain';
import type { AbsenceDialogRequest } from '../dialogs/request';

export interface CardActions {
  close(): void;
  editEmployee(): void;
  requestAbsence(request: AbsenceDialogRequest): void;
  deleteRecord(kind: AbsenceKind, recordId: string): Promise<boolean>;
  deleteEmployee(): Promise<boolean>;
  answerHistory(field: EmploymentHistoryField, value: boolean): Promise<boolean>;
  correctCarryover(days: number, reason: string, deletion: boolean): Promise<boolean>;
  approveException(basis: CarryoverExceptionBasis, reason: string, until: IsoDate): Promise<boolean>;
  removeException(): Promise<boolean>;
  recordPayout(grossAmount: number | undefined, documentNumber: string, note: string): Promise<boolean>;
  cancelPayout(payoutId: string): Promise<boolean>;
  archive(): Promise<boolean>;
}

interface OperationRunner {
  run<Input>(operation: DomainOperation<Input>, input: Input): Promise<boolean>;
}

interface CardShell {
  close(): void;
  editEmployee(employeeId: string): void;
  requestAbsence(request: AbsenceDialogRequest): void;
}

/** The card's actions for one employee, over the shell's runner. */
export function cardActionsFor(employeeId: string, runner: OperationRunner, shell: CardShell): CardActions {
  return {
    close: shell.close,
    editEmployee: () => shell.editEmployee(employeeId),
    requestAbsence: shell.requestAbsence,
    deleteRecord: (kind, recordId) => runner.run(confirmDelete, { kind, employeeId, recordId }),
    async deleteEmployee() {
      const deleted = await runner.run(deleteEmployee, { employeeId });
      if (deleted) shell.close();
      return deleted;
    },
    answerHistory: (field, value) => runner.run(confirmEmploymentHistory, { employeeId, field, value }),
    correctCarryover: (days, reason, deletion) => runner.run(correctCarryover, { employeeId, days, reason, delete: deletion }),
    approveException: (basis, reason, until) => runner.run(approveCarryoverException, { employeeId, basis, reason, until }),
    removeException: () => runner.run(removeCarryoverException, { employeeId }),
    recordPayout: (grossAmount, documentNumber, note) => {
      const input: { employeeId: string; grossAmount?: number; documentNumber: string; note: string } = { employeeId, documentNumber, note };
      if (grossAmount !== undefined) input.grossAmount = grossAmount;
      return runner.run(recordLeavePayout, input);
    },
    cancelPayout: (payoutId) => runner.run(cancelLeavePayout, { employeeId, payoutId }),
    archive: () => runner.run(archiveDepartedEmployee, { employeeId }),
  };
}
