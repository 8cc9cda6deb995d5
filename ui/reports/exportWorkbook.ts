// Saving a built workbook: through the host's save dialog, or as a download in a plain browser.
import { saveFile } from '../data';
import { buildWorkbook, type ReportSheet } from './xlsx';

/** What the exporting views tell the user when `exportWorkbook` fails. */
export const WORKBOOK_SAVE_FAILED = 'Excel datoteku nije bilo moguće spremiti.';

/** The file name with ".xlsx" appended unless it already ends in exactly that. */
export function workbookFileName(fileName: string): string {
  return fileName.endsWith('.xlsx') ? fileName : `${fileName}.xlsx`;
}

/**
 * Builds the workbook and saves it. Resolves once the host has answered (a cancelled dialog is no
 * failure) or the download has started; rejects when building or the host command fails.
 */
export async function exportWorkbook(fileName: string, sheets: readonly ReportSheet[]): Promise<void> {
  const bytes = await buildWorkbook(sheets);
  await saveFile(workbookFileName(fileName), bytes, 'xlsx');
}
