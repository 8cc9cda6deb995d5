// What the workbook tests put on a real engine's page: the writer, and the export that saves its package.
export * from '../../ui/reports/xlsx';
export { exportWorkbook } from '../../ui/reports/exportWorkbook';
