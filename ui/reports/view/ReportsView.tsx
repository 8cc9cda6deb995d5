// The print centre: choose a report, its language and parameters; preview, print, PDF, Excel.
import { useEffect, useLayoutEffect, useMemo, useRef, useState, type RefObject } from 'react';
import { flushSync } from 'react-dom';
import type { CompanyData, InterfaceLanguage, IsoDate } from '../../domain';
import { startLiveTranslation, translateSubtree } from '../../i18n';
import { buildPrintedDocument } from '../build';
import { REPORT_CATALOGUE, hasPrintedForm, type ReportId } from '../catalogue';
import type { ReportInputs } from '../inputs';
import { PAYROLL_ITEM_COUNT, payrollEmployees } from '../registers/payroll';
import { PrintedDocumentView } from './PrintedDocumentView';
import { exportReport, printReport, saveReportPdf } from './reportActions';
import { readReportLanguage, storeReportLanguage } from './reportLanguage';
import { ReportParameters } from './ReportParameters';
import { initialReportsState, withEmployee, withParameters, withSearch, withUnpaidLeave, type ReportsState } from './reportsState';

interface ReportsViewProps {
  company: CompanyData;
  today: IsoDate;
  /** The interface language, in which dates are shown. */
  language: InterfaceLanguage;
  onOpenEmployee(id: string): void;
}

function LanguageChoice({ value, onChange }: { value: InterfaceLanguage; onChange(language: InterfaceLanguage): void }) {
  return (
    <div className="reports__language">
      <span className="reports__language-label">Jezik dokumenta</span>
      <div className="reports__language-buttons" role="group" aria-label="Jezik izvještaja">
        {(['hr', 'en'] as const).map((language) => (
          <button
            key={language}
            type="button"
            className={`reports__language-button${value === language ? ' is-active' : ''}`}
            aria-pressed={value === language}
            onClick={() => onChange(language)}
          >
            {language.toUpperCase()}
          </button>
        ))}
      </div>
    </div>
  );
}

function PayrollSummary({ employees }: { employees: number }) {
  return (
    <div className="reports__payroll">
      <strong>Excel izvještaj je spreman</strong>
      <span>{`${employees} radnika · ${PAYROLL_ITEM_COUNT} obračunskih stavki`}</span>
      <ul className="reports__legend" aria-label="Boje skupina podataka">
        <li><span className="reports__swatch reports__swatch--identity" aria-hidden="true" />Radnik i OIB</li>
        <li><span className="reports__swatch reports__swatch--work" aria-hidden="true" />Evidencija sati</li>
        <li><span className="reports__swatch reports__swatch--absence" aria-hidden="true" />Izostanci</li>
      </ul>
      <span className="reports__hint">Boje i puna tablica nalaze se u preuzetoj Excel datoteci.</span>
    </div>
  );
}

/** The printed form, translated into the report language inside its own scope. */
function Preview({ inputs, report }: { inputs: ReportInputs; report: ReportId }) {
  const ref = useRef<HTMLDivElement>(null);
  const document = useMemo(() => buildPrintedDocument(report, inputs), [report, inputs]);
  // Before the first paint, so that an English preview never shows its Croatian source.
  useLayoutEffect(() => {
    if (!ref.current) return;
    return startLiveTranslation(ref.current, inputs.language);
  }, [inputs.language]);
  // A print lays out the whole document at once: long tables become one table again.
  const [printing, setPrinting] = useState(false);
  useEffect(() => {
    const before = () => {
      flushSync(() => setPrinting(true));
      if (ref.current) translateSubtree(ref.current, inputs.language);
    };
    const after = () => setPrinting(false);
    window.addEventListener('beforeprint', before);
    window.addEventListener('afterprint', after);
    return () => {
      window.removeEventListener('beforeprint', before);
      window.removeEventListener('afterprint', after);
    };
  }, [inputs.language]);
  if (!document) return null;
  return (
    <div className="report-page" data-report-scope="" ref={ref}>
      <PrintedDocumentView document={document} printing={printing} />
    </div>
  );
}

/** The width of an A4 page in CSS pixels (210 mm at 96 per inch). */
const A4_WIDTH_PX = (210 / 25.4) * 96;

/** Scales the previewed page to the width of its column, never above its own size. */
function usePageFit(previewRef: RefObject<HTMLElement | null>, shown: boolean): void {
  useLayoutEffect(() => {
    const preview = previewRef.current;
    if (!preview || !shown) return;
    const fit = () => {
      const zoom = Math.min(1, preview.clientWidth / (A4_WIDTH_PX + 2));
      preview.style.setProperty('--report-page-zoom', zoom > 0 ? zoom.toFixed(3) : '1');
    };
    fit();
    const observer = new ResizeObserver(fit);
    observer.observe(preview);
    return () => observer.disconnect();
  }, [previewRef, shown]);
}

export function ReportsView({ company, today, language, onOpenEmployee }: ReportsViewProps) {
  const [state, setState] = useState<ReportsState>(() => initialReportsState(company, today));
  const [reportLanguage, setReportLanguage] = useState<InterfaceLanguage>(readReportLanguage);
  const previewRef = useRef<HTMLElement>(null);
  const inputs: ReportInputs = useMemo(
    () => ({ company, today, parameters: state.parameters, language: reportLanguage, dateLanguage: language }),
    [company, today, state.parameters, reportLanguage, language],
  );
  const printable = hasPrintedForm(state.report);
  usePageFit(previewRef, printable);

  // The print rules hide the rest of the application only while this view is open.
  useLayoutEffect(() => {
    const root = window.document.documentElement;
    root.classList.add('reports-open');
    return () => root.classList.remove('reports-open');
  }, []);

  const chooseLanguage = (next: InterfaceLanguage) => {
    storeReportLanguage(next);
    setReportLanguage(next);
  };

  return (
    <section className="reports" aria-labelledby="reports-heading">
      <div className="reports__panel">
        <span className="kicker">Vrsta dokumenta</span>
        <h2 id="reports-heading">Centar za ispis</h2>
        <LanguageChoice value={reportLanguage} onChange={chooseLanguage} />
        <div className="reports__catalogue">
          {REPORT_CATALOGUE.map((report) => (
            <button
              key={report.id}
              type="button"
              className={`reports__report${state.report === report.id ? ' is-selected' : ''}`}
              aria-pressed={state.report === report.id}
              onClick={() => setState((s) => ({ ...s, report: report.id }))}
            >
              <strong>{report.title}</strong>
              <span>{report.detail}</span>
            </button>
          ))}
        </div>
        <ReportParameters
          company={company}
          state={state}
          today={today}
          language={language}
          onSearch={(text) => setState((s) => withSearch(s, company, text))}
          onEmployee={(id) => setState((s) => withEmployee(s, company, id))}
          onUnpaidLeave={(id) => setState((s) => withUnpaidLeave(s, company, id))}
          onChange={(change) => setState((s) => withParameters(s, change))}
          onOpenEmployee={onOpenEmployee}
        />
        <div className="reports__actions">
          {printable && (
            <>
              <button type="button" className="button" onClick={() => previewRef.current?.scrollIntoView({ behavior: 'smooth', block: 'start' })}>
                Pregled
              </button>
              <button type="button" className="button" onClick={() => printReport(company)}>
                Ispis
              </button>
              <button type="button" className="button" onClick={() => void saveReportPdf(state.report, inputs)}>
                Spremi PDF
              </button>
            </>
          )}
          <button type="button" className="button button--primary" onClick={() => void exportReport(state.report, inputs)}>
            Izvezi Excel
          </button>
        </div>
        {printable && <p className="reports__hint">Za PDF u prozoru ispisa odaberite „Spremi kao PDF”. Excel izvoz prati odabranu vrstu dokumenta.</p>}
      </div>
      {/* The payroll export has no printed form: its summary takes the place of the preview. */}
      {!printable && <PayrollSummary employees={payrollEmployees(inputs).length} />}
      {printable && (
        <section className="reports__preview" ref={previewRef} aria-label="Pregled dokumenta">
          <p className="reports__preview-label">Pregled dokumenta · promjene radnika prikazuju se odmah</p>
          <Preview key={`${state.report}-${reportLanguage}`} inputs={inputs} report={state.report} />
        </section>
      )}
    </section>
  );
}
