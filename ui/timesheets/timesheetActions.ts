// The view's side effects: asking questions in turn, alerts, Excel, PDF and print of the month's sheet.
import { companyDataProblem } from '../domain';
import type { CompanyData, Confirmation, InterfaceLanguage } from '../domain';
import { confirmAction, hostPdfSaver } from '../data';
import { translateText } from '../i18n';
import { WORKBOOK_SAVE_FAILED, exportWorkbook, type ReportSheet } from '../reports';

const PDF_FAILED = 'PDF datoteku nije bilo moguće spremiti.';
/** The root class under which only the timesheet's printable sheet prints. */
const PRINT_CLASS = 'timesheet-printing';

export function showAlert(message: string, language: InterfaceLanguage): void {
  window.alert(translateText(message, language));
}

/** True when every question was answered yes; the first no stops. */
export async function confirmAll(confirmations: readonly Confirmation[]): Promise<boolean> {
  for (const c of confirmations) {
    const options = c.okLabel || c.cancelLabel ? { okLabel: c.okLabel, cancelLabel: c.cancelLabel } : undefined;
    let yes: boolean;
    try {
      yes = await confirmAction(c.message, options);
    } catch {
      yes = false;
    }
    if (!yes) return false;
  }
  return true;
}

function ready(company: CompanyData, language: InterfaceLanguage): boolean {
  const problem = companyDataProblem(company);
  if (problem) showAlert(problem, language);
  return problem === undefined;
}

export async function exportSheet(company: CompanyData, fileName: string, sheet: () => ReportSheet, language: InterfaceLanguage) {
  if (!ready(company, language)) return;
  try {
    await exportWorkbook(fileName, [sheet()]);
  } catch {
    showAlert(WORKBOOK_SAVE_FAILED, language);
  }
}

/** Lets the printable sheet render, then prints only it under the root class. */
async function withPrintLayout<T>(run: () => T | Promise<T>): Promise<T> {
  const root = document.documentElement;
  root.classList.add(PRINT_CLASS);
  try {
    await new Promise((resolve) => requestAnimationFrame(() => resolve(null)));
    return await run();
  } finally {
    root.classList.remove(PRINT_CLASS);
  }
}

export async function printSheet(company: CompanyData, language: InterfaceLanguage) {
  if (!ready(company, language)) return;
  await withPrintLayout(() => window.print());
}

/** The desktop host saves the PDF itself (A4 landscape, 8 mm); a browser offers it in the print dialog. */
export async function saveSheetPdf(company: CompanyData, fileName: string, language: InterfaceLanguage) {
  if (!ready(company, language)) return;
  const savePdf = hostPdfSaver();
  await withPrintLayout(async () => {
    if (!savePdf) {
      window.print();
      return;
    }
    try {
      await savePdf({ suggestedName: fileName, landscape: true, marginMillimetres: 8 });
    } catch {
      showAlert(PDF_FAILED, language);
    }
  });
}
