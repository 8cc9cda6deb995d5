// One entry for every report: its printed form, its sheets and the name of its exported file.
import { isMonthReport, type ReportId } from './catalogue';
import { decisionDocument, decisionSheets } from './employee/decision';
import { recordCardDocument, recordCardSheets } from './employee/recordCard';
import { unpaidRequestDocument, unpaidRequestSheets } from './employee/unpaidRequest';
import type { ReportInputs } from './inputs';
import type { PrintedDocument } from './printedDocument';
import { absenceRegisterDocument, absenceRegisterSheets } from './registers/absenceRegister';
import { monthPlanDocument, monthPlanSheets } from './registers/monthPlan';
import { overviewDocument, overviewSheets } from './registers/overview';
import { payoutDocument, payoutSheets } from './registers/payouts';
import { payrollSheets } from './registers/payroll';
import { rolloverDocument, rolloverSheets } from './registers/rollover';
import { sickRegisterDocument, sickRegisterSheets, unexcusedRegisterDocument, unexcusedRegisterSheets } from './registers/yearRegisters';
import { localiseSheet, type ReportSheet, type SourceSheet } from './reportSheet';

interface ReportBuilder {
  document?(inputs: ReportInputs): PrintedDocument;
  sheets(inputs: ReportInputs): SourceSheet[];
}

const BUILDERS: Record<ReportId, ReportBuilder> = {
  employee: { document: recordCardDocument, sheets: recordCardSheets },
  decision: { document: decisionDocument, sheets: decisionSheets },
  'unpaid-request': { document: unpaidRequestDocument, sheets: unpaidRequestSheets },
  overview: { document: overviewDocument, sheets: overviewSheets },
  month: { document: monthPlanDocument, sheets: monthPlanSheets },
  absence: { document: absenceRegisterDocument, sheets: absenceRegisterSheets },
  sick: { document: sickRegisterDocument, sheets: sickRegisterSheets },
  unexcused: { document: unexcusedRegisterDocument, sheets: unexcusedRegisterSheets },
  payouts: { document: payoutDocument, sheets: payoutSheets },
  payroll: { sheets: payrollSheets },
  rollover: { document: rolloverDocument, sheets: rolloverSheets },
};

/** The printed form in the Croatian source (the preview translates it); none for the payroll export. */
export function buildPrintedDocument(id: ReportId, inputs: ReportInputs): PrintedDocument | null {
  return BUILDERS[id].document?.(inputs) ?? null;
}

/** The sheets in the report language; none when the report's required selection is missing. */
export function buildReportSheets(id: ReportId, inputs: ReportInputs): ReportSheet[] {
  return BUILDERS[id].sheets(inputs).map((sheet) => localiseSheet(sheet, inputs.language));
}

/** "ORVENTA_", the report id and the chosen month or the business year. */
export function exportFileName(id: ReportId, inputs: Pick<ReportInputs, 'company' | 'parameters'>): string {
  const suffix = isMonthReport(id) ? inputs.parameters.month : String(inputs.company.year);
  return `ORVENTA_${id}_${suffix}.xlsx`;
}
