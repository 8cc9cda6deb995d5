// The data-protection operations bound to the page: the register store, the storage lifecycle,
// the host when present, and the browser's download otherwise.
import type { AppState, IsoDate } from '../../domain';
import { removeLocalCopy } from '../browser/localCopy';
import { confirmAction } from '../host/confirmAction';
import { callHost, chooseFolder, isHostPresent } from '../host/hostBridge';
import type { StorageLifecycle } from '../lifecycle/storageLifecycle';
import { saveFile } from '../saveFile';
import { pageStorage } from '../storageClient';
import type { BackupStorageInfo } from '../types';
import type { ProtectionEnvironment } from './dataProtection';

/** The register as the operations read and replace it; the page's register store is one. */
interface RegisterAccess {
  getDocument(): AppState;
  setDocument(next: AppState): void;
  getToday(): IsoDate;
}

/** The lifecycle's part the settings use; absent in tests of the shell alone. */
export type SettingsStorage = Pick<StorageLifecycle, 'refreshBackups' | 'readBackup' | 'backupDocument' | 'isStoredRegisterHeld' | 'releaseStoredRegister'>;

export function createProtectionEnvironment(options: {
  store: RegisterAccess;
  storage: SettingsStorage | undefined;
  onStorageInfo(info: BackupStorageInfo): void;
  onReplaced(): void;
}): ProtectionEnvironment {
  const { store, storage } = options;
  return {
    getDocument: store.getDocument,
    setDocument: store.setDocument,
    today: store.getToday,
    now: () => new Date(),
    confirm: (message) => confirmAction(message),
    alert: (message) => window.alert(message),
    hostPresent: isHostPresent,
    callHost,
    chooseFolder,
    backupDocument: (document, reason, label) => (storage ? storage.backupDocument(document, reason, label) : pageStorage.backupDocument(document, reason, label)),
    readBackup: (id) => (storage ? storage.readBackup(id) : pageStorage.readBackup(id)),
    refreshBackups: async () => {
      await storage?.refreshBackups();
    },
    onStorageInfo: options.onStorageInfo,
    releaseStoredRegister: () => storage?.releaseStoredRegister(),
    clearLocalDocument: () => pageStorage.clearLocalDocument(),
    removeLocalCopy,
    saveFile: (name, text) => saveFile(name, new TextEncoder().encode(text), 'json'),
    onReplaced: options.onReplaced,
  };
}
