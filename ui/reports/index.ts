// The reports as the shell and the other views use them.
export type { ReportSheet } from './reportSheet';
export { exportWorkbook, WORKBOOK_SAVE_FAILED } from './exportWorkbook';
export { ReportsView } from './view/ReportsView';
