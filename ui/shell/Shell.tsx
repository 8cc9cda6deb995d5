import { useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore } from 'react';
import { archiveDepartedEmployee, computeEntitlement, monthOf, saveEmployee, switchCompany } from '../domain';
import type { Employee, InterfaceLanguage, IsoDate, IsoMonth } from '../domain';
import { applyInterfaceLanguage } from '../i18n';
import { EmployeeForm } from '../employee/EmployeeForm';
import { EmployeeList } from '../employee/EmployeeList';
import { ReportsView } from '../reports';
import { DEFAULT_SORT, nextSort, type EmployeeRow, type ListFilter, type ListSort, type SortKey } from '../employee/employeeRows';
import { AboutDialog } from './AboutDialog';
import { RecordCard } from '../card/RecordCard';
import { cardActionsFor } from '../card/cardActions';
import { createPageRunner, type BackupRequest } from './pageRunner';
import { Sidebar, VIEWS, type ViewName } from './Sidebar';
import type { RegisterStore } from '../state/store';
import { TopBar } from './TopBar';
import { SettingsStatus } from './SettingsStatus';
import type { AbsenceDialogRequest } from '../dialogs/request';
import { AbsenceDialogs } from '../dialogs/AbsenceDialogs';
import type { BackupStorageInfo, BackupSummary, SaveStatus } from '../data';
import { SettingsView } from '../settings/SettingsView';
import type { SettingsStorage } from '../settings/protectionEnvironment';
import { OverviewView } from '../overview/OverviewView';
import { CalendarView } from '../calendar/CalendarView';
import { TimesheetsView } from '../timesheets/TimesheetsView';

interface ShellProps {
  store: RegisterStore;
  referenceDate: IsoDate;
  language: InterfaceLanguage;
  onLanguage(language: InterfaceLanguage): void;
  saveStatus: SaveStatus;
  savedEmphasis: boolean;
  /** The protective backup before the changes that need one; the page's storage by default. */
  backupDocument?: BackupRequest;
  /** The storage lifecycle's backups and protection; absent in tests of the shell alone. */
  storage?: SettingsStorage;
  backups?: readonly BackupSummary[];
  storageInfo?: BackupStorageInfo | null;
  onStorageInfo?(info: BackupStorageInfo): void;
}

const NO_BACKUPS: readonly BackupSummary[] = [];
const IGNORE_INFO = () => undefined;

interface FormState {
  open: boolean;
  employeeId: string | null;
}

export function Shell(props: ShellProps) {
  const { store, referenceDate, language, onLanguage, saveStatus, savedEmphasis, backupDocument, storage, backups, storageInfo, onStorageInfo } = props;
  const document = useSyncExternalStore(store.subscribe, store.getDocument);
  const [view, setView] = useState<ViewName>('overview');
  const [collapsed, setCollapsed] = useState(false);
  const [search, setSearch] = useState('');
  const [filter, setFilter] = useState<ListFilter>('active');
  const [sort, setSort] = useState<ListSort>(DEFAULT_SORT);
  const [selectedId, setSelectedId] = useState<string | null>(null);
  // The list's "Prijenos" asks the card to open carry-over management once.
  const [carryoverRequest, setCarryoverRequest] = useState<string | null>(null);
  const [form, setForm] = useState<FormState>({ open: false, employeeId: null });
  const [aboutOpen, setAboutOpen] = useState(false);
  // The calendar's month outlives the calendar view, so coming back shows the month last shown.
  const [calendarMonth, setCalendarMonth] = useState<IsoMonth>(() => monthOf(referenceDate));
  // The chooser or one absence dialog, asked for by the top bar or the record card.
  const [absenceRequest, setAbsenceRequest] = useState<AbsenceDialogRequest | null>(null);
  const rootRef = useRef<HTMLDivElement>(null);
  const runner = useMemo(() => createPageRunner(store, backupDocument), [store, backupDocument]);

  const rows: EmployeeRow[] = useMemo(
    () => document.employees.map((employee) => ({ employee, calc: computeEntitlement(employee, document, referenceDate) })),
    [document, referenceDate],
  );

  // Live translation follows every later repaint by itself.
  useEffect(() => {
    if (!rootRef.current) return;
    return applyInterfaceLanguage(rootRef.current, language);
  }, [language]);

  const selected = selectedId ? document.employees.find((e) => e.id === selectedId) : undefined;
  const timesheetsEnabled = document.enabledModules?.timesheets !== false;

  const chooseLanguage = useCallback(
    (next: InterfaceLanguage) => {
      onLanguage(next);
      store.updateDocument((company) => ({ ...company, uiLanguage: next }));
    },
    [onLanguage, store],
  );

  const changeCompany = (companyId: string) => {
    const current = store.getDocument();
    if (companyId === current.activeCompanyId) return;
    store.setDocument(switchCompany(current, companyId, referenceDate));
    setSelectedId(null);
    setCarryoverRequest(null);
    setSearch('');
    setFilter('active');
    setSort(DEFAULT_SORT);
  };

  const openEmployee = useCallback((id: string) => setSelectedId(id), []);
  // A new active company or a replaced register: the card closes and the search is emptied.
  const registerReplaced = useCallback(() => {
    setSelectedId(null);
    setCarryoverRequest(null);
    setSearch('');
    setView('settings');
  }, []);
  const openCarryover = useCallback((id: string) => {
    setSelectedId(id);
    setCarryoverRequest(id);
  }, []);
  const newEmployee = () => setForm({ open: true, employeeId: null });
  const closeAbsence = useCallback(() => setAbsenceRequest(null), []);
  // The card then shows the employee's new balance.
  const absenceSaved = useCallback((employeeId: string) => {
    setAbsenceRequest(null);
    setSelectedId(employeeId);
  }, []);

  const showList = useCallback((next: ListFilter) => {
    setFilter(next);
    setSort(DEFAULT_SORT);
    setView('employees');
  }, []);

  const openInCompany = (companyId: string, employeeId: string) => {
    const current = store.getDocument();
    if (companyId !== current.activeCompanyId) store.setDocument(switchCompany(current, companyId, referenceDate));
    setCarryoverRequest(null);
    setSearch('');
    showList('all');
    setSelectedId(employeeId);
  };

  const saveFromForm = (employee: Employee, editing: boolean) => {
    const latest = store.getDocument();
    const exists = latest.employees.some((e) => e.id === employee.id);
    store.setDocument(saveEmployee(latest, { employee, editing: editing && exists }, { today: referenceDate, now: new Date() }));
    setForm({ open: false, employeeId: null });
    setSelectedId(employee.id);
  };

  const closeCard = useCallback(() => {
    setSelectedId(null);
    setCarryoverRequest(null);
  }, []);
  const carryoverServed = useCallback(() => setCarryoverRequest(null), []);
  const cardActions = useMemo(
    () =>
      selectedId
        ? cardActionsFor(selectedId, runner, {
            close: closeCard,
            editEmployee: (employeeId) => setForm({ open: true, employeeId }),
            requestAbsence: setAbsenceRequest,
          })
        : null,
    [selectedId, runner, closeCard],
  );

  return (
    <div className={`app${collapsed ? ' app--collapsed' : ''}`} ref={rootRef}>
      <div className="app__frame" key={language}>
        <Sidebar
          view={view}
          onView={setView}
          collapsed={collapsed}
          onToggle={() => setCollapsed(!collapsed)}
          employeeCount={document.employees.length}
          timesheetsEnabled={timesheetsEnabled}
          language={language}
          onLanguage={chooseLanguage}
          onAbout={() => setAboutOpen(true)}
        />
        <div className="workspace">
          <TopBar
            document={document}
            onCompany={changeCompany}
            timesheetsEnabled={timesheetsEnabled}
            onTimesheets={() => setView('timesheets')}
            onNewEmployee={newEmployee}
            onAddAbsence={() => setAbsenceRequest({ kind: 'chooser' })}
            saveStatus={saveStatus}
            savedEmphasis={savedEmphasis}
            language={language}
            storageInfo={storageInfo}
          />
          <main className="view" aria-label={VIEWS.find((v) => v.view === view)?.label}>
            {view === 'employees' && (
              <EmployeeList
                rows={rows}
                year={document.year}
                referenceDate={referenceDate}
                language={language}
                search={search}
                onSearch={(text) => {
                  setSearch(text);
                  setSort(DEFAULT_SORT);
                }}
                filter={filter}
                onFilter={(next) => {
                  setFilter(next);
                  setSort(DEFAULT_SORT);
                }}
                sort={sort}
                onSort={(key: SortKey) => setSort((current) => nextSort(current, key))}
                selectedId={selectedId}
                onOpenEmployee={openEmployee}
                onOpenCarryover={openCarryover}
                onNewEmployee={newEmployee}
              />
            )}
            {view === 'overview' && (
              <OverviewView
                document={document}
                rows={rows}
                referenceDate={referenceDate}
                language={language}
                onView={setView}
                onListFilter={showList}
                onOpenEmployee={openEmployee}
                onOpenInCompany={openInCompany}
                onArchive={(employeeId) => void runner.run(archiveDepartedEmployee, { employeeId })}
              />
            )}
            {view === 'calendar' && (
              <CalendarView
                company={document}
                month={calendarMonth}
                onMonth={setCalendarMonth}
                referenceDate={referenceDate}
                language={language}
                onOpenEmployee={openEmployee}
              />
            )}
            {view === 'settings' && (
              <>
                <SettingsView
                  store={store}
                  document={document}
                  referenceDate={referenceDate}
                  language={language}
                  storage={storage}
                  backups={backups ?? NO_BACKUPS}
                  storageInfo={storageInfo ?? null}
                  onStorageInfo={onStorageInfo ?? IGNORE_INFO}
                  onOpenEmployee={openEmployee}
                  onRegisterReplaced={registerReplaced}
                />
                <SettingsStatus document={document} />
              </>
            )}
            {view === 'prints' && <ReportsView key={document.activeCompanyId} company={document} today={referenceDate} language={language} onOpenEmployee={openEmployee} />}
            {view === 'timesheets' && timesheetsEnabled && (
              <TimesheetsView key={document.activeCompanyId} store={store} document={document} referenceDate={referenceDate} language={language} onOpenEmployee={openEmployee} />
            )}
          </main>
        </div>
        {selected && cardActions && (
          <RecordCard
            key={selected.id}
            document={document}
            employee={selected}
            today={referenceDate}
            language={language}
            carryoverRequested={carryoverRequest === selected.id}
            onCarryoverRequestServed={carryoverServed}
            actions={cardActions}
          />
        )}
        {form.open && (
          <EmployeeForm
            company={document}
            employeeId={form.employeeId}
            today={referenceDate}
            language={language}
            onClose={() => setForm({ open: false, employeeId: null })}
            onSave={saveFromForm}
          />
        )}
        {absenceRequest && (
          <AbsenceDialogs
            request={absenceRequest}
            store={store}
            referenceDate={referenceDate}
            language={language}
            onRequest={setAbsenceRequest}
            onClose={closeAbsence}
            onSaved={absenceSaved}
          />
        )}
        {aboutOpen && <AboutDialog onClose={() => setAboutOpen(false)} />}
      </div>
    </div>
  );
}
