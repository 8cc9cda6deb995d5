// The shape of an operation on the register: a pure check that may refuse or ask, and a pure apply.
import type { AppState, IsoDate } from './types';

/** A question put to the user before an operation is applied. */
export interface Confirmation {
  message: string;
  okLabel?: string;
  cancelLabel?: string;
}

/**
 * What an operation needs before it may change the register: a refusal shown as an alert,
 * nothing at all (the target no longer exists), or the questions to ask and, for changes
 * that touch much of the register, a protective backup with the message for its failure.
 */
export type OperationCheck =
  | { kind: 'refuse'; message: string }
  | { kind: 'noop' }
  | { kind: 'proceed'; confirmations: Confirmation[]; backup?: { failureMessage: string } };

/** Today's date for the rules and the moment written into records and the audit log. */
export interface OperationContext {
  today: IsoDate;
  now: Date;
}

/** A change split into a pure check on the document the user saw and a pure apply on the latest one. */
export interface DomainOperation<Input> {
  check(document: AppState, input: Input, context: OperationContext): OperationCheck;
  apply(document: AppState, input: Input, context: OperationContext): AppState;
}

export const refuse = (message: string): OperationCheck => ({ kind: 'refuse', message });
export const noop = (): OperationCheck => ({ kind: 'noop' });
export const proceed = (
  confirmations: Confirmation[] = [],
  backup?: { failureMessage: string },
): OperationCheck => (backup ? { kind: 'proceed', confirmations, backup } : { kind: 'proceed', confirmations });
