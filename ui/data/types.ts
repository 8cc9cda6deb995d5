// Records exchanged with the host (and kept by the page without it).
import type { TextPieces } from './registerText';

export interface DatabaseInfo {
  path: string;
  updatedAt: string | null;
  revision: number | null;
}

export interface BackupEntry {
  id: string;
  createdAt: string;
  reason: string;
  data: unknown;
}

/** A backup as the lists show it: what it is, without its document. */
export interface BackupSummary {
  id: string;
  createdAt: string;
  reason: string;
  /**
   * What a protective backup protects, in the office's words ("prije brisanja"); a backup the
   * page stores itself carries it beside the reason, which stays the stored enumeration.
   */
  label?: string;
}

/** One backup's document, or why it cannot be restored. */
export type BackupReading = { ok: true; entry: BackupEntry } | { ok: false; failure: string };

export interface BackupStorageInfo {
  databasePath: string;
  backupDirectory: string | null;
  lastExternalBackupAt: string | null;
  lastExternalBackupFile: string | null;
  lastError: string | null;
}

export const AUTOMATIC_REASON = 'automatska';
export const MANUAL_REASON = 'ručna';
export type BackupReason = typeof AUTOMATIC_REASON | typeof MANUAL_REASON | string;

/** A load either found a document, found none stored, or could not read what is stored. */
export type LoadOutcome =
  | { kind: 'document'; document: unknown }
  | { kind: 'nothing' }
  | { kind: 'failed'; failure: string };

/** A save either stored that very document or failed with the storage's text. */
export type SaveOutcome = { ok: true } | { ok: false; failure: string };

/** The backup list, or the fact that it could not be read (which is not the same as empty). */
export type BackupListing = { ok: true; entries: BackupSummary[] } | { ok: false; failure: string };

/** The host's storage information; `none` without the host, `failed` when the host could not answer. */
export type StorageInfoOutcome =
  | { kind: 'none' }
  | { kind: 'info'; info: BackupStorageInfo }
  | { kind: 'failed'; failure: string };

/**
 * The one storage interface of the page: the host (host/hostStorage.ts), the web view's own
 * storage (browser/browserStorage.ts) and an in-memory fake for tests (testing/memoryStorage.ts)
 * implement it.
 */
export interface RegisterStorage {
  readonly kind: 'host' | 'browser' | 'memory';
  load(): Promise<LoadOutcome>;
  /**
   * Never fails: answers whether this document is now stored. `text` is its JSON text when the
   * caller has it written already (in pieces, see registerText.ts).
   */
  save(document: unknown, text?: TextPieces): Promise<SaveOutcome>;
  /** When the stored register was last written, or nothing when that is unknown. Never fails. */
  storedAt(): Promise<string | null>;
  /** The backups without their documents, newest first. Never fails. */
  readBackups(): Promise<BackupListing>;
  /** One backup with its document, to restore it. Never fails. */
  readBackup(id: string): Promise<BackupReading>;
  /** Yes only when a backup that this setting can restore was stored; `label` where it can be kept. */
  backup(document: unknown, reason: BackupReason, label?: string): Promise<boolean>;
  /** Never fails. */
  storageInfo(): Promise<StorageInfoOutcome>;
  /** Never fails. */
  clearLocalDocument(): Promise<void>;
}

export function failureText(error: unknown): string {
  if (error instanceof Error) return error.message;
  if (typeof error === 'string') return error;
  try {
    return JSON.stringify(error) ?? String(error);
  } catch {
    return String(error);
  }
}

export function isSummary(value: unknown): value is BackupSummary {
  if (typeof value !== 'object' || value === null) return false;
  const entry = value as Partial<BackupSummary>;
  return typeof entry.id === 'string' && typeof entry.createdAt === 'string' && typeof entry.reason === 'string';
}

/** Only the summary's own members, so that no document rides along in a list. */
export function summaryOf(entry: BackupSummary): BackupSummary {
  const summary: BackupSummary = { id: entry.id, createdAt: entry.createdAt, reason: entry.reason };
  if (typeof entry.label === 'string' && entry.label !== '') summary.label = entry.label;
  return summary;
}
