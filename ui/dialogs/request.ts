// What the shell is asked to open: the absence-kind chooser, or one kind's dialog for a new
// record or for editing a stored one. The record card and the top bar ask; the shell holds it.
import type { AbsenceKind, ApprovedLeaveKind } from '../domain';

export type AbsenceDialogRequest =
  | { kind: 'chooser'; employeeId?: string }
  | {
      kind: AbsenceKind;
      employeeId?: string;
      recordId?: string;
      /** The kind a new approved leave opens with ("paid" unless the chooser said "unpaid"). */
      approvedKind?: ApprovedLeaveKind;
    };

export type KindRequest = Exclude<AbsenceDialogRequest, { kind: 'chooser' }>;
