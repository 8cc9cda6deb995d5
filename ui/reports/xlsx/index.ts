// The Excel workbook writer: sheet model, building the .xlsx package and saving it.
export { buildWorkbook } from './buildWorkbook';
export { exportWorkbook, workbookFileName, WORKBOOK_SAVE_FAILED, XLSX_MEDIA_TYPE } from './exportWorkbook';
export { sheetNameFor } from './sheetName';
export { fixed, fixedAll, isFixedText, resolveText, translateSheets } from './sheetText';
export type { CellValue, FixedText, HeaderGroup, HeaderGroupKind, ReportSheet, SheetRow, SheetText, TextPiece, TranslateText } from './types';
