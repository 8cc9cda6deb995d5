// What every report builder receives: the company, today, the view's parameters and the languages.
import type { CompanyData, InterfaceLanguage, IsoDate, IsoMonth } from '../domain';

export interface ReportParameters {
  employeeId: string | null;
  leaveId: string | null;
  unpaidLeaveId: string | null;
  /** The reason printed on the unpaid-leave request, as edited in the view. */
  requestReason: string;
  requestDate: IsoDate;
  month: IsoMonth;
  from: IsoDate;
  to: IsoDate;
  /** An employee id, or empty for all employees. */
  employeeFilter: string;
  /** A kind label, or empty for all kinds. */
  kindFilter: string;
}

export interface ReportInputs {
  company: CompanyData;
  today: IsoDate;
  parameters: ReportParameters;
  /** The language of the document. */
  language: InterfaceLanguage;
  /** The interface language, in which dates and months are shown. */
  dateLanguage: InterfaceLanguage;
}
