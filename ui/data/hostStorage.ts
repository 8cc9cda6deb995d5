// The register and its backups at the desktop host; saves fall back to the web view's database.
import { callHost, type HostCaller } from './host';
import { failureText, type BackupEntry, type BackupStorageInfo, type RegisterStorage } from './types';

export function createHostStorage(fallback: RegisterStorage, call: HostCaller = callHost): RegisterStorage {
  return {
    kind: 'host',

    async load() {
      try {
        const document = await call<unknown>('load_app_state', {});
        return document === null || document === undefined ? { kind: 'nothing' } : { kind: 'document', document };
      } catch (error) {
        // The stored register may well exist: the caller must not take this for "nothing stored".
        return { kind: 'failed', failure: failureText(error) };
      }
    },

    async save(document) {
      try {
        await call('save_app_state', { data: document });
      } catch {
        await fallback.save(document);
      }
    },

    async readBackups() {
      try {
        const entries = await call<BackupEntry[]>('list_backups', {});
        return { ok: true, entries: Array.isArray(entries) ? entries : [] };
      } catch (error) {
        return { ok: false, failure: failureText(error) };
      }
    },

    async backup(document, reason) {
      try {
        await call('create_backup', { data: document, reason });
        return true;
      } catch {
        // A copy in the web view's database could not be restored while the host is there,
        // so it would protect nothing: the operation that asked for it must stop.
        return false;
      }
    },

    async storageInfo() {
      try {
        return { kind: 'info', info: await call<BackupStorageInfo>('backup_storage_info', {}) };
      } catch (error) {
        return { kind: 'failed', failure: failureText(error) };
      }
    },

    clearLocalDocument: () => fallback.clearLocalDocument(),
  };
}
