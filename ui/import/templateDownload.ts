// Offers the import template as a file: the host's save dialog, or the browser's download.
import { WORKBOOK_SAVE_FAILED, exportWorkbook } from '../reports/exportWorkbook';
import { TEMPLATE_FILE_NAME, templateSheets } from './template';

export async function downloadTemplate(alert: (message: string) => void): Promise<void> {
  try {
    await exportWorkbook(TEMPLATE_FILE_NAME, templateSheets());
  } catch {
    alert(WORKBOOK_SAVE_FAILED);
  }
}
