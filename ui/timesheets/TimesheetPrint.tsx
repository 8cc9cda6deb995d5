// The printable sheet: company on the left, title and month on the right, the table and the footer.
import { companyDisplayName, companyHeadingLines } from '../domain';
import type { AppState, InterfaceLanguage, IsoMonth } from '../domain';
import { formatMonth } from '../i18n';
import type { ReportSheet } from '../reports';

interface TimesheetPrintProps {
  company: AppState;
  month: IsoMonth;
  sheet: ReportSheet;
  language: InterfaceLanguage;
}

function text(value: unknown): string {
  if (value === null || value === undefined) return '';
  if (typeof value === 'number') return value ? String(value) : '';
  return typeof value === 'string' ? value : '';
}

export function TimesheetPrint({ company, month, sheet, language }: TimesheetPrintProps) {
  return (
    <div className="timesheet-print" aria-hidden="true">
      <div className="timesheet-print__head">
        <div>
          <strong data-no-translate>{companyDisplayName(company)}</strong>
          {companyHeadingLines(company).map((line) => (
            <div key={line} data-no-translate>{line}</div>
          ))}
        </div>
        <div className="timesheet-print__title">
          <strong>{text(sheet.title)}</strong>
          <div data-no-translate>{formatMonth(month, language)}</div>
        </div>
      </div>
      <table className="timesheet-print__table">
        <thead>
          <tr>
            {sheet.headers.map((h, i) => (
              <th key={i}>{text(h)}</th>
            ))}
          </tr>
        </thead>
        <tbody>
          {sheet.rows.map((row, r) => (
            <tr key={r}>
              {row.map((cell, c) => (
                <td key={c} className={typeof cell === 'number' ? 'is-numeric' : undefined}>{text(cell)}</td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
      <p className="timesheet-print__footer">Izrađeno u programu ORVENTA Dovrika.</p>
    </div>
  );
}
