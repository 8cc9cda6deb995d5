// The data-protection operations behind the backup panel and the reset: each with its
// confirmation, its protective backup, its audit entry and its alert.
import { NEWER_FORMAT_MESSAGE, fileReadingProblems, formatDateTime, loadQuestion, isImportableDocument, isNewerFormat, makeAuditEntry, mergeActiveCompany, newRegister, readStoredDocument, wellFormedValue } from '../../domain';
import type { AppState, IsoDate } from '../../domain';
import type { HostCaller } from '../host/hostBridge';
import { failureText, MANUAL_REASON, type BackupReading, type BackupStorageInfo, type BackupSummary } from '../types';

export const IMPORT_REFUSED = 'Odabrana datoteka nije ispravna sigurnosna kopija ove aplikacije.';
/**
 * The page cannot hold a longer text at all (the web view's strings end near 512 MiB); a register
 * of 100 MB, far beyond what an office keeps, downloads as about 180 MB and loads well below it.
 */
export const MOST_IMPORT_BYTES = 500 * 1024 * 1024;
export const MANUAL_BACKUP_FAILED =
  'Sigurnosnu kopiju nije bilo moguće napraviti. Provjerite ima li na disku dovoljno mjesta i je li mapa kopija dostupna za spremanje.';
export const IMPORT_TOO_LARGE = 'Odabrana datoteka je prevelika za učitavanje: program može učitati datoteku do 500 MB.';

export interface ProtectionEnvironment {
  getDocument(): AppState;
  setDocument(next: AppState): void;
  today(): IsoDate;
  now(): Date;
  confirm(message: string): Promise<boolean>;
  alert(message: string): void | Promise<void>;
  hostPresent(): boolean;
  callHost: HostCaller;
  chooseFolder(title: string): Promise<string | null>;
  backupDocument(document: AppState, reason: string, label?: string): Promise<boolean>;
  readBackup(id: string): Promise<BackupReading>;
  /** Reads the backup list and the storage information again. */
  refreshBackups(): Promise<void>;
  onStorageInfo(info: BackupStorageInfo): void;
  /** After a restore, a load or a reset replaced the register, the stored one may be replaced too. */
  releaseStoredRegister(): void;
  clearLocalDocument(): Promise<void>;
  removeLocalCopy(): void;
  /** Offers the text as a file: the host's save dialog, or the browser's download. */
  saveFile(name: string, text: string): Promise<void>;
  /** The record card closes when the register is replaced. */
  onReplaced(): void;
}

/** A replaced register with its audit entry at the front of the active company's log. */
function replacedBy(stored: unknown, action: string, detail: string, env: ProtectionEnvironment): AppState {
  const read = readStoredDocument(stored, env.today());
  const entry = makeAuditEntry(action, detail, undefined, env.now());
  return mergeActiveCompany(read, { ...read, auditLog: [entry, ...(read.auditLog ?? [])].slice(0, 1000) });
}

function replace(env: ProtectionEnvironment, next: AppState): void {
  env.setDocument(next);
  env.onReplaced();
  env.releaseStoredRegister();
}

export async function createBackup(env: ProtectionEnvironment): Promise<boolean> {
  const stored = await env.backupDocument(env.getDocument(), MANUAL_REASON);
  await env.refreshBackups();
  if (!stored) {
    await env.alert(MANUAL_BACKUP_FAILED);
    return false;
  }
  const latest = env.getDocument();
  const entry = makeAuditEntry('Napravljena ručna sigurnosna kopija', formatDateTime(env.now().toISOString()), undefined, env.now());
  env.setDocument(mergeActiveCompany(latest, { ...latest, auditLog: [entry, ...(latest.auditLog ?? [])].slice(0, 1000) }));
  return true;
}

export async function chooseBackupDirectory(env: ProtectionEnvironment): Promise<void> {
  if (!env.hostPresent()) {
    await env.alert('Mapu za sigurnosne kopije moguće je odabrati samo u desktop aplikaciji Dovrika. U pregledniku koristite Preuzmi datoteku.');
    return;
  }
  const folder = await env.chooseFolder('Odaberite mapu za sigurnosne kopije');
  if (!folder) return;
  try {
    env.onStorageInfo(await env.callHost('set_backup_directory', { path: folder }));
    // Writes the first copy into the new folder; the panel shows its outcome.
    await env.backupDocument(env.getDocument(), MANUAL_REASON);
    await env.refreshBackups();
  } catch (error) {
    await env.alert(`Mapu nije moguće postaviti: ${failureText(error)}`);
  }
}

export async function openStorageDirectory(env: ProtectionEnvironment, target: 'data' | 'backup'): Promise<void> {
  if (!env.hostPresent()) {
    await env.alert('Otvaranje mape u Windowsima moguće je samo u desktop aplikaciji Dovrika. U pregledniku su podaci u pohrani preglednika.');
    return;
  }
  try {
    await env.callHost('open_storage_directory', { target });
  } catch (error) {
    await env.alert(failureText(error));
  }
}

/** What each protective backup protects, shown beside its reason in the backup list. */
export const PROTECTS = {
  restore: 'prije vraćanja kopije',
  load: 'prije učitavanja datoteke',
  reset: 'prije brisanja',
} as const;

export async function restoreBackup(env: ProtectionEnvironment, entry: BackupSummary): Promise<boolean> {
  const when = formatDateTime(entry.createdAt);
  if (!(await env.confirm(`Vratiti podatke iz kopije ${when}? Trenutačno stanje bit će zamijenjeno.`))) return false;
  // Read before the protective backup: a copy that cannot be read must not spend a place.
  const reading = await env.readBackup(entry.id);
  if (!reading.ok) {
    await env.alert(`Kopiju nije moguće vratiti: ${reading.failure}`);
    return false;
  }
  if (!(await env.backupDocument(env.getDocument(), MANUAL_REASON, PROTECTS.restore))) {
    await env.alert('Trenutačno stanje nije bilo moguće zaštitno spremiti. Vraćanje kopije je prekinuto.');
    return false;
  }
  let next: AppState;
  try {
    next = replacedBy(reading.entry.data, 'Vraćena lokalna sigurnosna kopija', when, env);
  } catch (error) {
    await env.alert(`Kopiju nije moguće vratiti: ${failureText(error)}`);
    await env.refreshBackups();
    return false;
  }
  replace(env, next);
  await env.refreshBackups();
  return true;
}

/** The name of the downloaded register file: business year and reference date. */
export function registerFileName(document: AppState, today: IsoDate): string {
  return `ORVENTA_Dovrika_backup_${document.year}_${today}.json`;
}

export async function exportBackup(env: ProtectionEnvironment): Promise<void> {
  const document = env.getDocument();
  try {
    await env.saveFile(registerFileName(document, env.today()), JSON.stringify(document, null, 2));
  } catch (error) {
    await env.alert(`Datoteku nije moguće spremiti: ${failureText(error)}`);
  }
}

/** The register a chosen file holds, or nothing when it is not one of this application's. */
export function readRegisterFile(text: string): unknown {
  try {
    // Editors that save as "UTF-8 with BOM" put one in front; it is not part of the register.
    const parsed: unknown = JSON.parse(text.charCodeAt(0) === 0xfeff ? text.slice(1) : text);
    // Only an escape can bring a lone surrogate into a file read as UTF-8.
    const value = /\\u[dD][89a-fA-F]/.test(text) ? wellFormedValue(parsed) : parsed;
    // A newer program's file is answered with its own text, whatever its shape.
    return isImportableDocument(value) || isNewerFormat(value) ? value : undefined;
  } catch {
    return undefined;
  }
}

export interface ChosenFile {
  name: string;
  size: number;
  text(): Promise<string>;
}

export async function importBackup(env: ProtectionEnvironment, file: ChosenFile): Promise<boolean> {
  if (file.size > MOST_IMPORT_BYTES) {
    await env.alert(IMPORT_TOO_LARGE);
    return false;
  }
  let content: unknown;
  try {
    content = readRegisterFile(await file.text());
  } catch {
    content = undefined;
  }
  if (content === undefined) {
    await env.alert(IMPORT_REFUSED);
    return false;
  }
  if (isNewerFormat(content)) {
    await env.alert(NEWER_FORMAT_MESSAGE);
    return false;
  }
  const read = readStoredDocument(content, env.today());
  const question = 'Učitati podatke iz odabrane sigurnosne kopije? Trenutačni podaci bit će zamijenjeni.';
  if (!(await env.confirm(loadQuestion(fileReadingProblems(content, read, env.getDocument()), question)))) return false;
  if (!(await env.backupDocument(env.getDocument(), MANUAL_REASON, PROTECTS.load))) {
    await env.alert('Trenutačno stanje nije bilo moguće zaštitno spremiti. Uvoz je prekinut.');
    return false;
  }
  replace(env, replacedBy(read, 'Vraćena sigurnosna kopija', file.name, env));
  await env.refreshBackups();
  return true;
}

export async function reset(env: ProtectionEnvironment): Promise<boolean> {
  const question =
    'Izbrisati sve unesene podatke i vratiti program na prazno početno stanje? Prije brisanja izradit će se sigurnosna kopija.';
  if (!(await env.confirm(question))) return false;
  if (!(await env.backupDocument(env.getDocument(), MANUAL_REASON, PROTECTS.reset))) {
    await env.alert('Sigurnosnu kopiju nije bilo moguće napraviti, pa podaci nisu izbrisani.');
    return false;
  }
  env.removeLocalCopy();
  await env.clearLocalDocument();
  replace(env, newRegister(env.today()));
  await env.refreshBackups();
  return true;
}

/** The panel's line under "Zadnja vanjska kopija": a failing copy first, as long as it fails. */
export function externalCopyNote(info: BackupStorageInfo | null): string {
  if (info?.lastError) return info.lastError;
  if (info?.lastExternalBackupFile) return info.lastExternalBackupFile;
  return 'Automatska kopija izrađuje se jednom dnevno.';
}
