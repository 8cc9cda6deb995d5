// The Excel workbook writer: sheet model, building the .xlsx package and saving it.
// Tests read workbooks back with ./testing (own reader, LibreOffice Calc, openpyxl); the product never imports it.
export { buildWorkbook } from './buildWorkbook';
export { exportWorkbook, WORKBOOK_SAVE_FAILED } from './exportWorkbook';
export type { HeaderGroup, ReportSheet } from './types';
