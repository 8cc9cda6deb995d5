// The reports as the shell and the other views use them.
export type { ReportSheet } from './reportSheet';
export { ReportsView } from './view/ReportsView';
