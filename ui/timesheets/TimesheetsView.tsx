// "Evidencije": the monthly work-time records for payroll, in daily and overview mode.
import { useEffect, useMemo, useState } from 'react';
import { isMonthClosed, matchesSearch, monthOf, storedEntry } from '../domain';
import type { AppState, InterfaceLanguage, IsoDate, IsoMonth } from '../domain';
import type { ReportSheet } from '../reports';
import type { RegisterStore } from '../state';
import { BulkDialog } from './BulkDialog';
import { DailyMode } from './DailyMode';
import { closeOrReopen, confirmProposals, deleteDay, runBulkFill, saveDay, type ActionEnvironment } from './dayActions';
import { DayEditor } from './DayEditor';
import { dateComplete, dayRows, monthlyCard, visibleFields } from './dayRows';
import { editorStart, editorWarnings } from './daySave';
import { DEFAULT_OVERVIEW_SORT, filterRows, initialMonth, monthEmployees, nextSort, overviewRows, processingDateFor, sortRows, type OverviewFilter, type OverviewSort } from './monthRows';
import { OverviewMode, searchedRows } from './OverviewMode';
import { exportSheet, printSheet, saveSheetPdf } from './timesheetActions';
import { TimesheetHead, type OutputKind, type TimesheetMode } from './TimesheetHead';
import { TimesheetPrint } from './TimesheetPrint';
import { employeeSheet, overviewSheet, payrollSheet, timesheetFileName, type ExportScope } from './timesheetSheets';

interface TimesheetsViewProps {
  store: RegisterStore;
  document: AppState;
  referenceDate: IsoDate;
  language: InterfaceLanguage;
  onOpenEmployee(id: string): void;
}

export function TimesheetsView({ store, document: company, referenceDate, language, onOpenEmployee }: TimesheetsViewProps) {
  const [month, setMonthState] = useState<IsoMonth>(() => initialMonth(company.year, referenceDate));
  const [mode, setMode] = useState<TimesheetMode>('daily');
  const [filter, setFilter] = useState<OverviewFilter>('all');
  const [sort, setSort] = useState<OverviewSort>(DEFAULT_OVERVIEW_SORT);
  const [chosenId, setChosenId] = useState<string | null>(null);
  const [search, setSearch] = useState('');
  const [processingDate, setProcessingDateState] = useState<IsoDate>(() => processingDateFor(initialMonth(company.year, referenceDate), referenceDate));
  const [scope, setScope] = useState<ExportScope>('employee');
  const [editorDate, setEditorDate] = useState<IsoDate | null>(null);
  const [bulkOpen, setBulkOpen] = useState(false);
  const [printJob, setPrintJob] = useState<{ sheet: ReportSheet; pdfName: string | null } | null>(null);

  const env: ActionEnvironment = { store, language };
  const setMonth = (next: IsoMonth) => {
    setMonthState(next);
    setProcessingDateState(`${next}-01`);
  };
  const setProcessingDate = (date: IsoDate) => {
    setProcessingDateState(date);
    if (monthOf(date) !== month) setMonthState(monthOf(date));
  };

  const employees = useMemo(() => monthEmployees(company, month), [company, month]);
  const chosen = employees.find((e) => e.id === chosenId) ?? employees[0];
  const closed = isMonthClosed(company, month);
  const fields = useMemo(() => visibleFields(company), [company]);
  const allRows = useMemo(() => (mode === 'overview' ? overviewRows(company, month, referenceDate) : []), [mode, company, month, referenceDate]);
  const shownRows = useMemo(() => sortRows(filterRows(searchedRows(allRows, search), filter), sort), [allRows, search, filter, sort]);
  const listed = useMemo(() => (search.trim() ? employees.filter((e) => matchesSearch(e, search)) : employees), [employees, search]);

  useEffect(() => {
    if (!printJob) return;
    const run = printJob.pdfName ? saveSheetPdf(company, printJob.pdfName, language) : printSheet(company, language);
    void run.finally(() => setPrintJob(null));
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [printJob]);

  if (!chosen) {
    return (
      <section className="timesheets" aria-label="Evidencije">
        <TimesheetHead mode={mode} onMode={setMode} month={month} onMonth={setMonth} closed={closed} onBulk={() => setBulkOpen(true)}
          onCloseMonth={() => void closeOrReopen(env, month, closed)} scope={scope} onScope={setScope} onOutput={() => undefined} language={language} today={referenceDate} />
        <p className="ts-empty-state">Dodajte radnika za vođenje evidencije radnog vremena.</p>
      </section>
    );
  }

  const sheetFor = (): { sheet: ReportSheet; fileName: string } => {
    if (mode === 'overview') return { sheet: overviewSheet(company, month, shownRows), fileName: timesheetFileName('overview', month) };
    if (scope === 'all') return { sheet: payrollSheet(company, month, employees), fileName: timesheetFileName('all', month) };
    return { sheet: employeeSheet(company, month, chosen), fileName: timesheetFileName('employee', month, chosen) };
  };

  const output = (kind: OutputKind) => {
    if (kind === 'excel') {
      void exportSheet(company, sheetFor().fileName, () => sheetFor().sheet, language);
      return;
    }
    const { sheet, fileName } = sheetFor();
    setPrintJob({ sheet, pdfName: kind === 'pdf' ? fileName.replace(/\.xlsx$/, '.pdf') : null });
  };

  const daily = mode === 'daily';
  const editorEmployee = editorDate ? chosen : null;

  return (
    <section className="timesheets" aria-label="Evidencije">
      <TimesheetHead
        mode={mode}
        onMode={setMode}
        month={month}
        onMonth={setMonth}
        closed={closed}
        onBulk={() => setBulkOpen(true)}
        onCloseMonth={() => void closeOrReopen(env, month, closed)}
        scope={scope}
        onScope={setScope}
        onOutput={output}
        language={language}
        today={referenceDate}
      />
      {daily ? (
        <DailyMode
          company={company}
          employees={employees}
          listed={listed}
          chosen={chosen}
          search={search}
          onSearch={(text) => {
            setSearch(text);
            const first = employees.find((e) => matchesSearch(e, text));
            if (first) setChosenId(first.id);
          }}
          onChoose={setChosenId}
          processingDate={processingDate}
          onProcessingDate={setProcessingDate}
          dateComplete={dateComplete(employees, processingDate, company)}
          card={monthlyCard(chosen, month, company, referenceDate)}
          rows={dayRows(chosen, month, company, referenceDate, processingDate)}
          fields={fields}
          trackTimes={company.trackWorkStartEnd === true}
          closed={closed}
          today={referenceDate}
          onOpenCard={() => onOpenEmployee(chosen.id)}
          onConfirmProposals={() => void confirmProposals(env, chosen.id, month)}
          onOpenDay={setEditorDate}
          language={language}
        />
      ) : (
        <OverviewMode
          month={month}
          rows={shownRows}
          search={search}
          onSearch={setSearch}
          filter={filter}
          onFilter={setFilter}
          sort={sort}
          onSort={(key) => setSort((current) => nextSort(current, key))}
          onOpen={(id) => {
            setChosenId(id);
            setMode('daily');
          }}
          language={language}
        />
      )}
      {editorEmployee && editorDate && !closed && (
        <DayEditor
          key={`${editorEmployee.id}-${editorDate}`}
          start={editorStart(editorEmployee, editorDate, company)}
          warnings={editorWarnings(editorEmployee, editorDate)}
          fields={fields}
          trackTimes={company.trackWorkStartEnd === true}
          hasStored={!!storedEntry(editorEmployee, editorDate)}
          language={language}
          onSave={(edited) => saveDay(env, editorEmployee.id, edited)}
          onDelete={() => deleteDay(env, editorEmployee.id, editorDate)}
          onClose={() => setEditorDate(null)}
        />
      )}
      {bulkOpen && !closed && (
        <BulkDialog
          company={company}
          month={month}
          employees={employees}
          fields={fields}
          today={referenceDate}
          language={language}
          onApply={async (input) => {
            const result = await runBulkFill(env, input, month);
            if (result === 'done') setProcessingDateState(input.from);
            return result;
          }}
          onClose={() => setBulkOpen(false)}
        />
      )}
      {printJob && <TimesheetPrint company={company} month={month} sheet={printJob.sheet} language={language} />}
    </section>
  );
}

