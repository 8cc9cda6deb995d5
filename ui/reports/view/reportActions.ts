// The reports view's actions: the readiness check, printing, saving as PDF and the Excel export.
import { companyDataProblem } from '../../domain';
import type { CompanyData } from '../../domain';
import { hostPdfSaver } from '../../data';
import { buildReportSheets, exportFileName } from '../build';
import type { ReportId } from '../catalogue';
import type { ReportInputs } from '../inputs';
import { exportWorkbook, WORKBOOK_SAVE_FAILED } from '../exportWorkbook';

const PDF_FAILED = 'PDF datoteku nije bilo moguće spremiti.';

/** Shows why reports cannot be made yet and answers false, or answers true. */
function reportsReady(company: CompanyData, alert: (message: string) => void): boolean {
  const problem = companyDataProblem(company);
  if (problem) alert(problem);
  return problem === undefined;
}

function pdfFileName(id: ReportId, inputs: Pick<ReportInputs, 'company' | 'parameters'>): string {
  return exportFileName(id, inputs).replace(/\.xlsx$/, '.pdf');
}

export function printReport(company: CompanyData): void {
  if (!reportsReady(company, (m) => window.alert(m))) return;
  window.print();
}

/** In the desktop app the host saves the PDF; in a browser the print dialog offers "Spremi kao PDF". */
export async function saveReportPdf(id: ReportId, inputs: ReportInputs): Promise<void> {
  if (!reportsReady(inputs.company, (m) => window.alert(m))) return;
  const savePdf = hostPdfSaver();
  if (!savePdf) {
    window.print();
    return;
  }
  try {
    await savePdf({ suggestedName: pdfFileName(id, inputs) });
  } catch {
    window.alert(PDF_FAILED);
  }
}

export async function exportReport(id: ReportId, inputs: ReportInputs): Promise<void> {
  if (!reportsReady(inputs.company, (m) => window.alert(m))) return;
  let sheets;
  try {
    sheets = buildReportSheets(id, inputs);
  } catch {
    window.alert(WORKBOOK_SAVE_FAILED);
    return;
  }
  // A report without its required selection has nothing to export.
  if (sheets.length === 0) return;
  try {
    await exportWorkbook(exportFileName(id, inputs), sheets);
  } catch {
    window.alert(WORKBOOK_SAVE_FAILED);
  }
}
