// Saving a built workbook: through the host's save dialog, or as a download in a plain browser.
import { callHost, isHostPresent } from '../../data';
import { buildWorkbook } from './buildWorkbook';
import type { ReportSheet } from './types';

/** What the exporting views tell the user when `exportWorkbook` fails. */
export const WORKBOOK_SAVE_FAILED = 'Excel datoteku nije bilo moguće spremiti.';

export const XLSX_MEDIA_TYPE = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';
const RELEASE_DOWNLOAD_AFTER_MS = 1000;

/** The file name with ".xlsx" appended unless it already ends in exactly that. */
export function workbookFileName(fileName: string): string {
  return fileName.endsWith('.xlsx') ? fileName : `${fileName}.xlsx`;
}

function startDownload(fileName: string, bytes: Uint8Array): void {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type: XLSX_MEDIA_TYPE }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.style.display = 'none';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), RELEASE_DOWNLOAD_AFTER_MS);
}

/**
 * Builds the workbook and saves it. Resolves once the host has answered (a cancelled dialog is no
 * failure) or the download has started; rejects when building or the host command fails.
 */
export async function exportWorkbook(fileName: string, sheets: readonly ReportSheet[]): Promise<void> {
  const bytes = await buildWorkbook(sheets);
  const name = workbookFileName(fileName);
  if (isHostPresent()) {
    await callHost('save_export_file', { suggestedName: name, bytes: Array.from(bytes) });
    return;
  }
  startDownload(name, bytes);
}
