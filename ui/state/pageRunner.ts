// The operation runner of the running page: the register store, the application's
// confirmation dialog, the (translated) platform alert and the protective backup.
import { confirmAction, pageStorage } from '../data';
import type { MANUAL_REASON } from '../data';
import { createOperationRunner } from './operationRunner';
import type { RegisterStore } from './store';

export type BackupRequest = (reason: typeof MANUAL_REASON) => Promise<boolean>;

export function createPageRunner(store: RegisterStore, backupDocument?: BackupRequest) {
  return createOperationRunner({
    getDocument: store.getDocument,
    setDocument: store.setDocument,
    confirmAction: (message, options) => confirmAction(message, options),
    alert: (message) => window.alert(message),
    backupDocument: backupDocument ?? ((reason) => pageStorage.backupDocument(store.getDocument(), reason)),
    getToday: store.getToday,
  });
}
