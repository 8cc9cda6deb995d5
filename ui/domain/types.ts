// Types of the register document. Field names are those stored in the JSON document.
// Unknown fields found in a stored document are kept at run time by every normalisation,
// even though the types below do not name them.

/** A calendar date YYYY-MM-DD in the local calendar; compares correctly as text. */
export type IsoDate = string;
/** A month YYYY-MM; compares correctly as text. */
export type IsoMonth = string;
/** An ISO 8601 UTC moment with milliseconds, e.g. 2025-03-01T08:15:00.000Z. */
export type Moment = string;

export type InterfaceLanguage = 'hr' | 'en';

// ---------------------------------------------------------------- company level

export interface Holiday {
  date: IsoDate;
  name: string;
}

export interface ClosedMonth {
  month: IsoMonth;
  closedAt: Moment;
}

export interface CompanyDetails {
  shortName: string;
  legalName: string;
  oib: string;
  address: string;
  postalCode: string;
  city: string;
  email: string;
  phone: string;
  iban: string;
}

export interface EnabledModules {
  leave: boolean;
  sick: boolean;
  timesheets: boolean;
}

/** Role of the other company for this one. */
export type LinkRole = 'maticni' | 'dodatni';

export interface LinkedCompany {
  companyId: string;
  /** Active unless explicitly false. */
  enabled?: boolean;
  role: LinkRole;
  /** Missing counts as false. */
  syncLeave?: boolean;
  /** Missing counts as false. */
  syncSick?: boolean;
  /** Missing counts as true. */
  syncUnexcused?: boolean;
  checkTimesheets?: boolean;
}

export interface AuditEntry {
  id: string;
  createdAt: Moment;
  actor: 'Ured' | string;
  action: string;
  detail: string;
  employeeId?: string;
}

/** What a change of the register records in the audit log. */
export interface AuditNote {
  action: string;
  detail?: string;
  employeeId?: string;
}

/** An employee's absence records and leave payouts, kept alike in the register and in a closed year. */
export interface EmployeeRecordLists {
  leaves: LeaveRecord[];
  sickLeaves: SickLeaveRecord[];
  familyLeaves: FamilyLeaveRecord[];
  approvedLeaves: ApprovedLeaveRecord[];
  specialAbsences: SpecialAbsenceRecord[];
  unexcusedAbsences: UnexcusedAbsenceRecord[];
  leavePayouts: LeavePayout[];
}

export interface EmployeeYearState extends EmployeeRecordLists {
  employeeId: string;
  code: string;
  name: string;
  employmentStart?: IsoDate;
  employmentEnd?: IsoDate | null;
  entitlement: number;
  used: number;
  reserved: number;
  balance: number;
  carryover: number;
}

export interface YearArchive {
  year: number;
  closedAt: Moment;
  locked: true;
  calculationDate: IsoDate;
  holidays: Holiday[];
  employeeStates: EmployeeYearState[];
}

export interface CompanyData {
  company: string;
  companyDetails: CompanyDetails;
  year: number;
  calculationDate: IsoDate | '';
  monthlyRate: number;
  workdaysPerMonth?: number;
  respectTermination?: boolean;
  defaultAnnualDays: number;
  maxAbsentEmployees: number;
  minimumPresentPercent: number;
  standardDailyHours: number;
  trackWorkStartEnd: boolean;
  enabledModules: EnabledModules;
  holidays: Holiday[];
  employees: Employee[];
  yearArchives: YearArchive[];
  auditLog: AuditEntry[];
  visibleWorkTimeFields: WorkTimeFieldKey[];
  workTimeFieldSelectionVersion: number;
  closedWorkTimeMonths: ClosedMonth[];
  workTimeResetVersion: number;
  linkedCompanies: LinkedCompany[];
  uiLanguage?: InterfaceLanguage;
}

export interface CompanyEntry {
  id: string;
  data: CompanyData;
}

/** The stored document: the active company spread over the top level plus the company list. */
export interface AppState extends CompanyData {
  multiCompanyVersion: 1;
  activeCompanyId: string;
  companies: CompanyEntry[];
}

// ---------------------------------------------------------------- employee and records

export type EmploymentType = 'puno' | 'nepuno' | 'dodatni';
export type CarryoverExceptionBasis = 'roditeljski' | 'inozemstvo' | 'drugo';

export interface Employee extends EmployeeRecordLists {
  id: string;
  code: string;
  name: string;
  oib: string;
  employmentStart?: IsoDate;
  employmentEnd?: IsoDate | null;
  employmentType: EmploymentType;
  weeklyHours: number;
  workweekDays: 5 | 6;
  employmentHistoryConfirmed?: boolean;
  employmentHistoryRequired: boolean;
  workedForAnotherEmployerInStartYear?: boolean;
  /** Absent counts as true. */
  sixMonthWaitingApplies?: boolean;
  carryover?: number;
  carryoverException: boolean;
  carryoverExceptionBasis?: CarryoverExceptionBasis;
  carryoverExceptionReason?: string;
  carryoverExceptionUntil?: IsoDate;
  /** A stored full moment is read as its calendar date. */
  carryoverExceptionApprovedAt?: IsoDate;
  annualAdjustment: number;
  annualAdjustmentReason?: string;
  permanentAnnualBonus: number;
  permanentAnnualBonusReason?: string;
  permanentAnnualBonusFrom?: IsoDate;
  excelEntitlement?: number;
  excelUsed?: number;
  excelBalance?: number;
  /** Fields of older documents. */
  serviceYears?: unknown;
  annualDays?: unknown;
  annualDaysRequest?: unknown;
  annualDaysDecision?: unknown;
  offboardingCompletedAt?: Moment;
  workTimeEntries: WorkTimeEntry[];
}

/** Fields every absence record shares; both ends are included. */
export interface AbsenceRecordBase {
  id: string;
  /** Common identity of the copies of one absence in linked companies. */
  sharedId?: string;
  start: IsoDate;
  end: IsoDate;
}

export type LeaveStatus = 'planirano' | 'otkazano';

export interface LeaveRecord extends AbsenceRecordBase {
  note: string;
  status: LeaveStatus;
  afterTerminationConfirmed?: boolean;
}

export interface SickLeaveRecord extends AbsenceRecordBase {
  note: string;
}

export type FamilyLeaveType = 'rodiljni' | 'roditeljski' | 'ocinski' | 'posvojiteljski';

export interface FamilyLeaveRecord extends AbsenceRecordBase {
  type: FamilyLeaveType;
  note: string;
}

export type ApprovedLeaveKind = 'paid' | 'unpaid';

export interface ApprovedLeaveRecord extends AbsenceRecordBase {
  kind: ApprovedLeaveKind;
  reason: string;
  documentNumber?: string;
  note: string;
}

export type SpecialAbsenceKind = 'personal-care' | 'candidate' | 'requested' | 'military' | 'strike' | 'lockout';

export interface SpecialAbsenceRecord extends AbsenceRecordBase {
  kind: SpecialAbsenceKind;
  documentNumber: string;
  note: string;
}

export type UnexcusedStatus = 'evidentirano' | 'naknadno-opravdano' | 'zakljuceno';

export interface UnexcusedAbsenceRecord extends AbsenceRecordBase {
  /** Part of a day (0 < hours ≤ 24); absent for whole working days. */
  hours?: number;
  status: UnexcusedStatus;
  note: string;
}

export type LeavePayoutStatus = 'isplaceno' | 'ponisteno';

export interface LeavePayout {
  id: string;
  entitlementYear: number;
  days: number;
  payoutDate: IsoDate;
  grossAmount?: number;
  documentNumber?: string;
  note: string;
  status: LeavePayoutStatus;
}

/** The six kinds that rules treating all absences alike use. */
export type AbsenceKind = 'leave' | 'sick' | 'family' | 'approved' | 'special' | 'unexcused';

export type AbsenceRecord =
  | LeaveRecord
  | SickLeaveRecord
  | FamilyLeaveRecord
  | ApprovedLeaveRecord
  | SpecialAbsenceRecord
  | UnexcusedAbsenceRecord;

/** An absence together with its kind, so that the record's own type is known. */
export type KindedAbsence =
  | { kind: 'leave'; record: LeaveRecord }
  | { kind: 'sick'; record: SickLeaveRecord }
  | { kind: 'family'; record: FamilyLeaveRecord }
  | { kind: 'approved'; record: ApprovedLeaveRecord }
  | { kind: 'special'; record: SpecialAbsenceRecord }
  | { kind: 'unexcused'; record: UnexcusedAbsenceRecord };

export interface PresenceViolation {
  date: IsoDate;
  absent: number;
  presentPercent: number;
}

/** An absence being entered, counted as if it were already saved. */
export interface PresenceCandidate {
  employeeId: string;
  start: IsoDate;
  end: IsoDate;
}

// ---------------------------------------------------------------- work time

export type WorkTimeWorkFieldKey =
  | 'regularHours'
  | 'overtimeHours'
  | 'nightHours'
  | 'sundayHours'
  | 'holidayWorkHours'
  | 'fieldHours'
  | 'standbyHours'
  | 'stoppageHours';

export type WorkTimeAbsenceFieldKey =
  | 'annualLeaveHours'
  | 'holidayNonWorkHours'
  | 'sickHours'
  | 'paidLeaveHours'
  | 'unpaidLeaveHours'
  | 'parentalHours'
  | 'personalCareHours'
  | 'candidateHours'
  | 'requestedAbsenceHours'
  | 'unexcusedHours'
  | 'militaryHours'
  | 'strikeHours'
  | 'lockoutHours';

export type WorkTimeFieldKey = WorkTimeWorkFieldKey | WorkTimeAbsenceFieldKey;

export interface WorkTimeField {
  key: WorkTimeFieldKey;
  label: string;
  shortLabel: string;
  group: 'work' | 'absence';
}

export type WorkTimeEntry = {
  id: string;
  date: IsoDate;
  note: string;
  /** HH:MM or empty; used only while the company tracks start and end. */
  startTime?: string;
  endTime?: string;
} & Record<WorkTimeFieldKey, number>;

// ---------------------------------------------------------------- entitlement

export interface EntitlementCalc {
  entitlement: number;
  baseEntitlement: number;
  adjustment: number;
  permanentBonus: number;
  annualDays: number;
  workweekDays: number;
  months: number;
  full: boolean;
  terminated: boolean;
  sixMonthDate: IsoDate | null;
  officeDecision: boolean;
  invalidEmploymentHistory: boolean;
  employmentHistoryNeedsConfirmation: boolean;
  used: number;
  reserved: number;
  paidOut: number;
  recordedCarryover: number;
  consumedCarryover: number;
  usableCarryover: number;
  availableCarryover: number;
  remainingCarryover: number;
  expiredCarryover: number;
  carryoverDeadlinePassed: boolean;
  carryoverExceptionActive: boolean;
  carryoverExceptionUntil: IsoDate | null;
  currentYearBalance: number;
  totalAvailable: number;
  balance: number;
  reason: string;
}

export interface StatutoryBase {
  base: number;
  months: number;
  full: boolean;
  terminated: boolean;
  sixMonthDate: IsoDate | null;
  effectiveDate: IsoDate;
  invalidHistory: boolean;
}

export type BalanceTone = 'danger' | 'warning' | 'success';

export interface BalanceStatus {
  label: string;
  tone: BalanceTone;
}
