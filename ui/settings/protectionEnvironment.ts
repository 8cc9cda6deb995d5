// The data-protection operations bound to the page: the shell's store, the storage lifecycle,
// the host when present, and the browser's download otherwise.
import { callHost, chooseFolder, confirmAction, isHostPresent, removeLocalCopy, pageStorage, type BackupStorageInfo, type StorageLifecycle } from '../data';
import type { RegisterStore } from '../state';
import type { ProtectionEnvironment } from './dataProtection';

/** The lifecycle's part the settings use; absent in tests of the shell alone. */
export type SettingsStorage = Pick<StorageLifecycle, 'refreshBackups' | 'readBackup' | 'backupDocument' | 'isStoredRegisterHeld' | 'releaseStoredRegister'>;

function download(name: string, text: string): void {
  const url = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.style.display = 'none';
  document.body.appendChild(link);
  link.click();
  link.remove();
  // The download has its own copy once it started.
  setTimeout(() => URL.revokeObjectURL(url), 10_000);
}

async function saveRegisterFile(name: string, text: string): Promise<void> {
  if (!isHostPresent()) {
    download(name, text);
    return;
  }
  // The web view's own download is cancelled by Qt WebEngine unless the host takes it over.
  const bytes = Array.from(new TextEncoder().encode(text));
  await callHost('save_export_file', { suggestedName: name, bytes, fileType: 'json' });
}

export function createProtectionEnvironment(options: {
  store: RegisterStore;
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
    backupDocument: (document, reason) => (storage ? storage.backupDocument(document, reason) : pageStorage.backupDocument(document, reason)),
    readBackup: (id) => (storage ? storage.readBackup(id) : pageStorage.readBackup(id)),
    refreshBackups: async () => {
      await storage?.refreshBackups();
    },
    onStorageInfo: options.onStorageInfo,
    releaseStoredRegister: () => storage?.releaseStoredRegister(),
    clearLocalDocument: () => pageStorage.clearLocalDocument(),
    removeLocalCopy,
    saveFile: saveRegisterFile,
    onReplaced: options.onReplaced,
  };
}
