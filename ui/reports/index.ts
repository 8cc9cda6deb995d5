// The reports as the shell and the other views use them.
export { REPORT_CATALOGUE, hasPrintedForm, needsEmployee, reportDefinition, type ReportDefinition, type ReportId } from './catalogue';
export { buildPrintedDocument, buildReportSheets, exportFileName } from './build';
export type { ReportInputs, ReportParameters } from './inputs';
export type { PrintedDocument } from './printedDocument';
export type { HeaderGroup, ReportSheet } from './reportSheet';
export { ReportsView, type ReportsViewProps } from './view/ReportsView';
