// The router of the page: the sidebar, the top bar, the view chosen and what opens over it.
import { useCallback, useEffect, useMemo, useRef, useSyncExternalStore } from 'react';
import { archiveDepartedEmployee, computeEntitlement } from '../domain';
import type { InterfaceLanguage, IsoDate } from '../domain';
import { applyInterfaceLanguage } from '../i18n';
import { EmployeeList } from '../employee/EmployeeList';
import { ReportsView } from '../reports';
import type { EmployeeRow } from '../employee/employeeRows';
import { Sidebar, VIEWS } from './Sidebar';
import { TopBar } from './TopBar';
import { SettingsStatus } from './SettingsStatus';
import { ShellOverlays } from './ShellOverlays';
import { useShellState } from './useShellState';
import type { BackupStorageInfo, BackupSummary, SaveStatus, SettingsStorage } from '../data';
import { createPageRunner, type BackupRequest, type RegisterStore } from '../state';
import { SettingsView } from '../settings/SettingsView';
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

export function Shell(props: ShellProps) {
  const { store, referenceDate, language, onLanguage, saveStatus, savedEmphasis, backupDocument, storage, backups, storageInfo, onStorageInfo } = props;
  const document = useSyncExternalStore(store.subscribe, store.getDocument);
  const state = useShellState(store, referenceDate);
  const { view, setView, openEmployee } = state;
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

  const timesheetsEnabled = document.enabledModules?.timesheets !== false;

  const chooseLanguage = useCallback(
    (next: InterfaceLanguage) => {
      onLanguage(next);
      store.updateDocument((company) => ({ ...company, uiLanguage: next }));
    },
    [onLanguage, store],
  );

  return (
    <div className={`app${state.collapsed ? ' app--collapsed' : ''}`} ref={rootRef}>
      <div className="app__frame" key={language}>
        <Sidebar
          view={view}
          onView={setView}
          collapsed={state.collapsed}
          onToggle={state.toggleCollapsed}
          employeeCount={document.employees.length}
          timesheetsEnabled={timesheetsEnabled}
          language={language}
          onLanguage={chooseLanguage}
          onAbout={state.openAbout}
        />
        <div className="workspace">
          <TopBar
            document={document}
            onCompany={state.changeCompany}
            timesheetsEnabled={timesheetsEnabled}
            onTimesheets={() => setView('timesheets')}
            onNewEmployee={state.newEmployee}
            onAddAbsence={() => state.requestAbsence({ kind: 'chooser' })}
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
                search={state.list.search}
                onSearch={state.list.onSearch}
                filter={state.list.filter}
                onFilter={state.list.onFilter}
                sort={state.list.sort}
                onSort={state.list.onSort}
                selectedId={state.selectedId}
                onOpenEmployee={openEmployee}
                onOpenCarryover={state.openCarryover}
                onNewEmployee={state.newEmployee}
              />
            )}
            {view === 'overview' && (
              <OverviewView
                document={document}
                rows={rows}
                referenceDate={referenceDate}
                language={language}
                onView={setView}
                onListFilter={state.showList}
                onOpenEmployee={openEmployee}
                onOpenInCompany={state.openInCompany}
                onArchive={(employeeId) => void runner.run(archiveDepartedEmployee, { employeeId })}
              />
            )}
            {view === 'calendar' && (
              <CalendarView
                company={document}
                month={state.calendarMonth}
                onMonth={state.setCalendarMonth}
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
                  onRegisterReplaced={state.registerReplaced}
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
        <ShellOverlays document={document} store={store} referenceDate={referenceDate} language={language} runner={runner} state={state} />
      </div>
    </div>
  );
}
