// The settings view: its panels in their order, the dialogs they open, and the runs of their changes.
import { useMemo, useState } from 'react';
import { openNextYear } from '../domain';
import type { AppState, Holiday, InterfaceLanguage, IsoDate, YearArchive } from '../domain';
import { confirmAction, createProtectionEnvironment, protection, type BackupStorageInfo, type BackupSummary, type SettingsStorage } from '../data';
import { createOperationRunner, type RegisterStore } from '../state';
import { AuditPanel } from './AuditPanel';
import { CompanyForm, LinkedCompaniesForm } from './CompanyPanels';
import { DataProtectionPanel, ResetPanel, type DataProtectionActions } from './DataProtectionPanel';
import { AddDayDialog, NonWorkingDaysPanel } from './NonWorkingDays';
import { addDayProblem, addedAudit, removeDayProblem, removedAudit, removeQuestion, withDayAdded, withDayRemoved } from './nonWorkingDaysModel';
import { AnnualLeavePanel, CategoriesPanel, PresencePanel, WorkTimePanel } from './RulePanels';
import { settingRefusal, type SettingChange } from './settingsValues';
import { ArchiveDialog, ArchivePanel, YearOpeningDialog, YearOpeningPanel } from './YearPanels';
import { ImportDialog } from '../import/ImportDialog';
import type { ChosenSpreadsheet } from '../import/readInBackground';
import { downloadTemplate } from '../import/templateDownload';

interface SettingsViewProps {
  store: RegisterStore;
  document: AppState;
  referenceDate: IsoDate;
  language: InterfaceLanguage;
  storage?: SettingsStorage;
  backups: readonly BackupSummary[];
  storageInfo: BackupStorageInfo | null;
  onStorageInfo(info: BackupStorageInfo): void;
  onOpenEmployee(id: string): void;
  /** A new company became active, or the register was replaced: the record card closes. */
  onRegisterReplaced(): void;
}

type Dialog =
  | { kind: 'add-day' }
  | { kind: 'opening' }
  | { kind: 'archive'; archive: YearArchive }
  | { kind: 'import'; file: ChosenSpreadsheet }
  | null;

export function SettingsView(props: SettingsViewProps) {
  const { store, document, referenceDate, language } = props;
  const [dialog, setDialog] = useState<Dialog>(null);
  const [nextDayDate, setNextDayDate] = useState<IsoDate | ''>('');

  const env = useMemo(
    () => createProtectionEnvironment({ store, storage: props.storage, onStorageInfo: props.onStorageInfo, onReplaced: props.onRegisterReplaced }),
    [store, props.storage, props.onStorageInfo, props.onRegisterReplaced],
  );
  const runner = useMemo(
    () =>
      createOperationRunner({
        getDocument: store.getDocument,
        setDocument: store.setDocument,
        confirmAction,
        alert: (message) => window.alert(message),
        getToday: store.getToday,
        backupDocument: async (reason) => {
          const stored = await env.backupDocument(store.getDocument(), reason);
          await env.refreshBackups();
          return stored;
        },
      }),
    [store, env],
  );
  const actions: DataProtectionActions = useMemo(
    () => ({
      createBackup: () => void protection.createBackup(env),
      chooseBackupDirectory: () => void protection.chooseBackupDirectory(env),
      openStorageDirectory: (target) => void protection.openStorageDirectory(env, target),
      restoreBackup: (entry) => void protection.restoreBackup(env, entry),
      exportBackup: () => void protection.exportBackup(env),
      importBackup: (file) => void protection.importBackup(env, file),
      importSpreadsheet: (file) => setDialog({ kind: 'import', file }),
      downloadTemplate: () => void downloadTemplate((message) => window.alert(message)),
      reset: () => void protection.reset(env),
    }),
    [env],
  );

  const apply = (setting: SettingChange): boolean => {
    const refusal = settingRefusal(store.getDocument(), setting);
    if (refusal) {
      window.alert(refusal);
      return false;
    }
    store.updateDocument(setting.change, setting.audit);
    return true;
  };

  const removeDay = async (day: Holiday) => {
    const problem = removeDayProblem(store.getDocument(), day.date);
    if (problem) {
      window.alert(problem);
      return;
    }
    if (!(await confirmAction(removeQuestion(day)))) return;
    store.updateDocument((c) => withDayRemoved(c, day.date), removedAudit(day));
  };

  const openYear = async () => {
    if (await runner.run(openNextYear, {})) setDialog(null);
  };

  return (
    <section className="settings-view" aria-label="Postavke">
      <div className="settings-grid">
        <CompanyForm store={store} document={document} today={referenceDate} onCompanyAdded={props.onRegisterReplaced} />
        <LinkedCompaniesForm store={store} document={document} />
        <AnnualLeavePanel company={document} onChange={apply} />
        <PresencePanel company={document} onChange={apply} />
        <WorkTimePanel company={document} onChange={apply} />
        <CategoriesPanel company={document} onChange={apply} />
        <ArchivePanel company={document} language={language} onOpen={(archive) => setDialog({ kind: 'archive', archive })} />
        <YearOpeningPanel company={document} today={referenceDate} onPreview={() => setDialog({ kind: 'opening' })} />
        <DataProtectionPanel
          backups={props.backups}
          storageInfo={props.storageInfo}
          language={language}
          storedRegisterHeld={props.storage?.isStoredRegisterHeld() ?? false}
          actions={actions}
        />
        <NonWorkingDaysPanel company={document} language={language} onAdd={() => setDialog({ kind: 'add-day' })} onRemove={(day) => void removeDay(day)} />
        <AuditPanel company={document} language={language} onOpenEmployee={props.onOpenEmployee} />
        <ResetPanel onReset={actions.reset} />
      </div>
      {dialog?.kind === 'add-day' && (
        <AddDayDialog
          company={document}
          language={language}
          initialDate={nextDayDate}
          onClose={(date) => {
            setNextDayDate(date);
            setDialog(null);
          }}
          onSave={(date, name) => {
            const latest = store.getDocument();
            const problem = addDayProblem(latest, date, name);
            if (problem || !date) return problem ?? 'Upišite datum i naziv neradnog dana.';
            store.updateDocument((c) => withDayAdded(c, date, name), addedAudit(date, name));
            // The date stays for the next use; the name is emptied.
            setNextDayDate(date);
            setDialog(null);
            return undefined;
          }}
        />
      )}
      {dialog?.kind === 'opening' && <YearOpeningDialog company={document} onClose={() => setDialog(null)} onConfirm={() => void openYear()} />}
      {dialog?.kind === 'archive' && <ArchiveDialog archive={dialog.archive} company={document} onClose={() => setDialog(null)} />}
      {dialog?.kind === 'import' && (
        <ImportDialog
          file={dialog.file}
          getDocument={store.getDocument}
          today={referenceDate}
          language={language}
          run={(operation, input) => runner.run(operation, input)}
          onClose={() => setDialog(null)}
        />
      )}
    </section>
  );
}
