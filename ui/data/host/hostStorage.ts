// The register and its backups at the desktop host.
import { callHost, hostTextCaller, pageHost, type HostCaller, type HostTextCaller } from './hostBridge';
import { pageRegisterTexts, type RegisterTexts } from '../registerText';
import { failureText, summaryOf, isSummary, type RegisterStorage } from '../types';

export function createHostStorage(
  webView: RegisterStorage,
  call: HostCaller = callHost,
  callText: HostTextCaller = hostTextCaller(pageHost),
  texts: RegisterTexts = pageRegisterTexts,
): RegisterStorage {
  return {
    kind: 'host',

    async load() {
      try {
        const document = await call('load_app_state');
        return document === null || document === undefined ? { kind: 'nothing' } : { kind: 'document', document };
      } catch (error) {
        // The stored register may well exist: the caller must not take this for "nothing stored".
        return { kind: 'failed', failure: failureText(error) };
      }
    },

    async save(document, text) {
      // A failed save is not stored anywhere else here: the web view's database is never read
      // while the host answers, so the caller holds the change and says it is not saved.
      try {
        if (text) await callText('save_app_state', ['{"data":', ...text, '}'], () => ({ data: document }));
        else await call('save_app_state', { data: document });
        return { ok: true };
      } catch (error) {
        return { ok: false, failure: failureText(error) };
      }
    },

    async storedAt() {
      try {
        return (await call('database_info')).updatedAt;
      } catch {
        return null;
      }
    },

    async readBackups() {
      try {
        // Twelve whole registers would cross the channel for a list of times and reasons.
        const entries = await call('list_backup_summaries');
        return { ok: true, entries: Array.isArray(entries) ? entries.filter(isSummary).map(summaryOf) : [] };
      } catch (error) {
        return { ok: false, failure: failureText(error) };
      }
    },

    async backup(document, reason) {
      try {
        // Written as the saves write it: a register saved a moment ago is not written again.
        const text = await texts.soon(document);
        const tail = `,"reason":${JSON.stringify(reason)},"withoutDocuments":true}`;
        await callText('create_backup', ['{"data":', ...text, tail], () => ({ data: document, reason, withoutDocuments: true }));
        return true;
      } catch {
        // A copy in the web view's database could not be restored while the host is there,
        // so it would protect nothing: the operation that asked for it must stop.
        return false;
      }
    },

    async readBackup(id) {
      try {
        return { ok: true, entry: await call('load_backup', { id }) };
      } catch (error) {
        return { ok: false, failure: failureText(error) };
      }
    },

    async storageInfo() {
      try {
        return { kind: 'info', info: await call('backup_storage_info') };
      } catch (error) {
        return { kind: 'failed', failure: failureText(error) };
      }
    },

    clearLocalDocument: () => webView.clearLocalDocument(),
  };
}
