// An in-memory storage for tests of the page: behaves as the host does, and can be made to fail.
import { joinedPieces } from '../registerText';
import { summaryOf, type BackupEntry, type BackupStorageInfo, type LoadOutcome, type RegisterStorage } from '../types';

interface MemoryStorageState {
  document: unknown;
  revision: number;
  /** When the document was last saved. */
  updatedAt: string | null;
  backups: BackupEntry[];
  info: BackupStorageInfo | null;
  /** Failure texts by operation; a present text makes that operation fail. */
  failures: Partial<Record<'load' | 'save' | 'list' | 'backup' | 'external' | 'info', string>>;
  /** While set, saves wait for it before they store or fail (a save that takes its time). */
  saveGate: Promise<void> | null;
  /** Commands in the order they arrived. */
  calls: string[];
}

interface MemoryStorage extends RegisterStorage {
  readonly state: MemoryStorageState;
}

export function createMemoryStorage(options: { now?: () => Date; document?: unknown; info?: BackupStorageInfo | null } = {}): MemoryStorage {
  const now = options.now ?? (() => new Date());
  const state: MemoryStorageState = {
    document: options.document ?? null,
    revision: 0,
    updatedAt: null,
    backups: [],
    info: options.info ?? null,
    failures: {},
    saveGate: null,
    calls: [],
  };
  const copy = <T>(value: T): T => JSON.parse(JSON.stringify(value)) as T;
  return {
    kind: 'memory',
    state,
    async load(): Promise<LoadOutcome> {
      state.calls.push('load');
      if (state.failures.load) return { kind: 'failed', failure: state.failures.load };
      return state.document === null ? { kind: 'nothing' } : { kind: 'document', document: copy(state.document) };
    },
    async save(document, text) {
      state.calls.push('save');
      if (state.saveGate) await state.saveGate;
      if (state.failures.save) return { ok: false, failure: state.failures.save };
      // What the host would store: the text it was given, when it was given one.
      state.document = text ? JSON.parse(joinedPieces(text)) : copy(document);
      state.revision += 1;
      state.updatedAt = now().toISOString();
      return { ok: true };
    },
    async storedAt() {
      return state.updatedAt;
    },
    async readBackups() {
      state.calls.push('list');
      if (state.failures.list) return { ok: false, failure: state.failures.list };
      return { ok: true, entries: state.backups.map(summaryOf) };
    },
    async readBackup(id) {
      state.calls.push(`read:${id}`);
      const entry = state.backups.find((b) => b.id === id);
      return entry ? { ok: true, entry: copy(entry) } : { ok: false, failure: 'Sigurnosna kopija nije pronađena.' };
    },
    async backup(document, reason, label) {
      state.calls.push(`backup:${reason}`);
      if (state.failures.backup) return false;
      const createdAt = now().toISOString();
      state.backups = [{ id: `${reason}-${createdAt}`, createdAt, reason, ...(label ? { label } : {}), data: copy(document) }, ...state.backups]
        .sort((a, b) => (a.createdAt < b.createdAt ? 1 : -1))
        .slice(0, 12);
      if (state.info?.backupDirectory) {
        if (state.failures.external) state.info = { ...state.info, lastError: state.failures.external };
        else state.info = { ...state.info, lastExternalBackupAt: createdAt, lastError: null };
      }
      return true;
    },
    async storageInfo() {
      state.calls.push('info');
      if (state.failures.info) return { kind: 'failed', failure: state.failures.info };
      return state.info ? { kind: 'info', info: copy(state.info) } : { kind: 'none' };
    },
    async clearLocalDocument() {
      state.calls.push('clear');
    },
  };
}
