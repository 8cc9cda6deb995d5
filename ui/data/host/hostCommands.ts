// The host's commands, declared once: each name with its arguments and its result.
import type { BackupEntry, BackupStorageInfo, BackupSummary, DatabaseInfo } from '../types';

/** The arguments of a command that takes none. */
type NoArguments = Record<string, never>;

interface HostCommands {
  load_app_state: { arguments: NoArguments; result: unknown };
  save_app_state: { arguments: { data: unknown }; result: DatabaseInfo };
  database_info: { arguments: NoArguments; result: DatabaseInfo };
  list_backups: { arguments: NoArguments; result: BackupEntry[] };
  /** With `withoutDocuments` the answer is the summaries only, as `list_backup_summaries` gives them. */
  create_backup: { arguments: { data: unknown; reason: string; withoutDocuments?: boolean }; result: BackupEntry[] | BackupSummary[] };
  backup_storage_info: { arguments: NoArguments; result: BackupStorageInfo };
  set_backup_directory: { arguments: { path?: string | null }; result: BackupStorageInfo };
  open_storage_directory: { arguments: { target: string }; result: null };
  /** `fileType` "json" saves the register file the office keeps; a workbook otherwise. */
  save_export_file: { arguments: { suggestedName: string; bytes: number[]; fileType?: 'xlsx' | 'json' }; result: string | null };
  /** The newest twelve backups without their documents, newest first (a damaged one too). */
  list_backup_summaries: { arguments: NoArguments; result: BackupSummary[] };
  /** One backup with its document; fails when there is none or its document cannot be read. */
  load_backup: { arguments: { id: string }; result: BackupEntry };
}

export type HostCommand = keyof HostCommands;
export type ArgumentsOf<C extends HostCommand> = HostCommands[C]['arguments'];
export type ResultOf<C extends HostCommand> = HostCommands[C]['result'];

/** A command without arguments may be called without them; all others need theirs. */
export type CallArguments<C extends HostCommand> = ArgumentsOf<C> extends NoArguments ? [arguments?: NoArguments] : [arguments: ArgumentsOf<C>];
