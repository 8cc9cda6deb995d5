// What views use of the leave rules: entitlement, carry-over, settlement and the year opening.
export {
  CARRYOVER_EXCEPTION_BASIS_TEXTS,
  deletionWordMatches,
  correctCarryover,
  approveCarryoverException,
  removeCarryoverException,
  type CorrectCarryoverInput,
  type ApproveExceptionInput,
  type EmployeeInput,
} from './carryover';
export {
  roundHalfUp,
  statutoryMonths,
  isHistoryInvalid,
  statutoryBase,
  isHistoryRequired,
  balanceStatus,
  isLowBalance,
  payableDays,
  computeEntitlement,
} from './entitlement';
export {
  parseGrossAmount,
  INVALID_GROSS_AMOUNT,
  recordLeavePayout,
  cancelLeavePayout,
  isWaitingForSettlement,
  lastOpenLeave,
  isReadyForArchive,
  settlementStatusText,
  archiveDepartedEmployee,
  type RecordPayoutInput,
  type CancelPayoutInput,
  type ArchiveInput,
} from './settlement';
export {
  isCarriedIntoNextYear,
  carryoverIntoNextYear,
  yearOpeningPreview,
  unclosedMonthsOfYear,
  openNextYear,
  type YearOpeningPreview,
  type YearOpeningInput,
} from './yearOpening';
