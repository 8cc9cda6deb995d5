// The top bar: the active company, the quick actions, the saved indicator and a failing external copy.
import type { BackupStorageInfo, SaveStatus } from '../data';
import { companyDisplayName, type AppState, type InterfaceLanguage } from '../domain';
import { ExternalCopyWarning } from './ExternalCopyWarning';
import { SaveIndicator } from './SaveIndicator';

interface TopBarProps {
  document: AppState;
  onCompany(companyId: string): void;
  timesheetsEnabled: boolean;
  onTimesheets(): void;
  onNewEmployee(): void;
  onAddAbsence(): void;
  saveStatus: SaveStatus;
  savedEmphasis: boolean;
  language: InterfaceLanguage;
  storageInfo?: BackupStorageInfo | null;
}

export function TopBar(props: TopBarProps) {
  const { document } = props;
  return (
    <header className="topbar">
      <label className="topbar__company">
        <span className="topbar__label">Poduzeće</span>
        <select
          className="field-select topbar__company-select"
          aria-label="Odaberi poduzeće"
          value={document.activeCompanyId}
          onChange={(event) => props.onCompany(event.target.value)}
        >
          {document.companies.map((entry) => (
            <option key={entry.id} value={entry.id} data-no-translate>
              {companyDisplayName(entry.id === document.activeCompanyId ? document : entry.data)}
            </option>
          ))}
        </select>
      </label>
      <div className="topbar__year">
        <span className="topbar__label">Godina</span>
        <strong>{document.year}</strong>
      </div>
      <div className="topbar__actions">
        <button type="button" className="button" disabled={!props.timesheetsEnabled} onClick={props.onTimesheets}>
          Evidencije
        </button>
        <button type="button" className="button button--primary" onClick={props.onAddAbsence}>
          + Dodaj odsutnost
        </button>
        <button type="button" className="button button--primary" onClick={props.onNewEmployee}>
          + Dodaj zaposlenika
        </button>
      </div>
      <ExternalCopyWarning info={props.storageInfo} />
      <SaveIndicator status={props.saveStatus} emphasised={props.savedEmphasis} language={props.language} />
    </header>
  );
}
