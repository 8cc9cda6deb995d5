// The Excel workbook writer: sheet model and building the .xlsx package in memory.
// Tests read workbooks back with ./testing (own reader, LibreOffice Calc, openpyxl); the product never imports it.
export { buildWorkbook } from './buildWorkbook';
export type { HeaderGroup, ReportSheet } from './types';
