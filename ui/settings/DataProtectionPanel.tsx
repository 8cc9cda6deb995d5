// The backup panel ("Sigurno spremanje podataka") and the reset panel: they show what the shell
// holds and hand every button to the data-protection operations.
import { useRef } from 'react';
import { formatDateTime } from '../domain';
import type { InterfaceLanguage } from '../domain';
import { standardFolderLabel } from '../i18n/dictionary';
import { externalCopyNote, type BackupStorageInfo, type BackupSummary, type ChosenFile } from '../data';
import { Panel } from './SettingNumber';
import { SPREADSHEET_ACCEPT, type ChosenSpreadsheet } from '../import/readInBackground';

export interface DataProtectionActions {
  createBackup(): void;
  chooseBackupDirectory(): void;
  openStorageDirectory(target: 'data' | 'backup'): void;
  restoreBackup(entry: BackupSummary): void;
  exportBackup(): void;
  importBackup(file: ChosenFile): void;
  /** Opens the import of employees, periods and carry-over from the office's spreadsheet. */
  importSpreadsheet(file: ChosenSpreadsheet): void;
  downloadTemplate(): void;
  reset(): void;
}

interface DataProtectionPanelProps {
  backups: readonly BackupSummary[];
  storageInfo: BackupStorageInfo | null;
  language: InterfaceLanguage;
  /** The stored register could not be read: restoring, loading a file or a reset replaces it. */
  storedRegisterHeld: boolean;
  actions: DataProtectionActions;
}

export function DataProtectionPanel({ backups, storageInfo, language, storedRegisterHeld, actions }: DataProtectionPanelProps) {
  const fileInput = useRef<HTMLInputElement>(null);
  const failing = !!storageInfo?.lastError;
  return (
    <Panel kicker="Podatci i sigurnosne kopije" title="Sigurno spremanje podataka" wide>
      <p className="settings-help">
        Aktivna SQLite baza ostaje u sigurnoj Windows mapi. Korisnik bira odvojenu mapu za dnevne kopije; čuva se posljednjih 30 datoteka.
      </p>
      <p className="settings-help">
        Podatke najsigurnije kopirate iz mape sigurnosnih kopija ili tako da kopirate cijelu mapu podataka dok je program zatvoren.
      </p>
      {storedRegisterHeld && (
        <p className="settings-warning" role="alert">
          Spremljene podatke nije bilo moguće učitati. Vratite jednu od sigurnosnih kopija ili učitajte datoteku podataka; prije toga program sprema zaštitnu kopiju
          trenutačnog stanja.
        </p>
      )}
      <div className="settings-buttons">
        <button type="button" className="button" onClick={actions.chooseBackupDirectory}>
          Odaberi backup mapu
        </button>
        <button type="button" className="button button--primary" onClick={actions.createBackup}>
          Napravi kopiju sada
        </button>
        <button type="button" className="button" onClick={actions.exportBackup}>
          Preuzmi datoteku
        </button>
        <label className="button file-button">
          Učitaj datoteku
          <input
            ref={fileInput}
            type="file"
            accept="application/json,.json"
            data-testid="register-file"
            onChange={(e) => {
              const file = e.target.files?.[0];
              // Emptied, so that the same file can be chosen again.
              e.target.value = '';
              if (file) actions.importBackup(file);
            }}
          />
        </label>
        <label className="button file-button">
          Uvoz iz Excela ili CSV-a
          <input
            type="file"
            accept={SPREADSHEET_ACCEPT}
            data-testid="spreadsheet-file"
            onChange={(e) => {
              const file = e.target.files?.[0];
              e.target.value = '';
              if (file) actions.importSpreadsheet(file);
            }}
          />
        </label>
        <button type="button" className="button" onClick={actions.downloadTemplate}>
          Preuzmi predložak
        </button>
      </div>
      <dl className="storage-rows">
        <div className="storage-row">
          <dt>Aktivna baza</dt>
          <dd title={storageInfo?.databasePath} data-no-translate={storageInfo ? true : undefined}>
            {storageInfo?.databasePath ?? standardFolderLabel}
          </dd>
          <button type="button" className="button button--small" onClick={() => actions.openStorageDirectory('data')}>
            Otvori mapu
          </button>
        </div>
        <div className="storage-row">
          <dt>Mapa sigurnosnih kopija</dt>
          <dd title={storageInfo?.backupDirectory ?? undefined} data-no-translate={storageInfo?.backupDirectory ? true : undefined}>
            {storageInfo?.backupDirectory ?? 'Nije odabrana — kopije ostaju samo u lokalnoj bazi'}
          </dd>
          <button type="button" className="button button--small" disabled={!storageInfo?.backupDirectory} onClick={() => actions.openStorageDirectory('backup')}>
            Otvori mapu
          </button>
        </div>
        <div className={`storage-row${failing ? ' storage-row--failing' : ''}`}>
          <dt>Zadnja vanjska kopija</dt>
          <dd>
            {storageInfo?.lastExternalBackupAt ? formatDateTime(storageInfo.lastExternalBackupAt, language) : 'Još nije napravljena'}
            <small data-testid="external-note" data-no-translate={failing || storageInfo?.lastExternalBackupFile ? true : undefined} role={failing ? 'alert' : undefined}>
              {externalCopyNote(storageInfo)}
            </small>
          </dd>
        </div>
      </dl>
      {backups.length === 0 ? (
        <p className="settings-help">Nema spremljenih lokalnih kopija.</p>
      ) : (
        <ul className="backup-list" aria-label="Lokalne sigurnosne kopije">
          {backups.slice(0, 6).map((entry) => (
            <li key={entry.id}>
              <span className="backup-list__reason">{entry.reason}</span>
              {entry.label && <span className="backup-list__label">{entry.label}</span>}
              {/* Seconds: a protective backup and the one before it often fall in the same minute. */}
              <span>{formatDateTime(entry.createdAt, language, true)}</span>
              <button type="button" className="button button--small" onClick={() => actions.restoreBackup(entry)}>
                Vrati ovu kopiju
              </button>
            </li>
          ))}
        </ul>
      )}
    </Panel>
  );
}

export function ResetPanel({ onReset }: { onReset(): void }) {
  return (
    <Panel kicker="Početno stanje" title="Vraćanje praznog početnog stanja">
      <p className="settings-help">Ova radnja briše sve unesene podatke. Program prije brisanja automatski izrađuje sigurnosnu kopiju.</p>
      <button type="button" className="button button--danger" onClick={onReset}>
        Vrati početne podatke
      </button>
    </Panel>
  );
}
