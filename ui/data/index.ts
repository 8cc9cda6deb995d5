// The page's way to the host and to storage.
export { callHost, isHostPresent, pageHost, type DovrikaHost, type HostCaller, type HostMessageOptions } from './host';
export type { ArgumentsOf, HostCommand, HostCommands, NoArguments, ResultOf } from './hostCommands';
export { confirmAction, type ConfirmOptions } from './confirmAction';
export {
  backupDocument,
  clearLocalDocument,
  createStorageClient,
  ensureDailyBackup,
  listBackups,
  loadDocument,
  pageStorage,
  saveDocument,
  storageClientOver,
  type StorageClient,
} from './storageClient';
export { LOCAL_COPY_KEY, createLocalCopy, readLocalCopy, removeLocalCopy, type LocalCopy } from './localCopy';
export { createRegisterTexts, joinedPieces, type RegisterTexts, type TextPieces } from './registerText';
export { SAVE_RETRY_MS, createAutosave, saveFailedReason, type Autosave, type SaveStatus } from './autosave';
export { UNSAVED_SINCE_KEY, createHeldChanges, type HeldChanges, type HeldMark } from './heldChanges';
export { LOCAL_DATABASE_NAME, LOCAL_DATABASE_VERSION, openLocalStore } from './localStore';
export { createBrowserStorage, KEPT_LOCAL_BACKUPS } from './browserStorage';
export { createHostStorage } from './hostStorage';
export { createMemoryStorage, type MemoryStorage } from './memoryStorage';
export { MOST_AUTOMATIC_BACKUPS_A_DAY, createDailyBackupCheck, isExternalCopyCurrent } from './dailyBackup';
export * from './types';
export {
  BACKUP_CHECK_INTERVAL_MS,
  REFERENCE_DATE_INTERVAL_MS,
  SAVED_EMPHASIS_MS,
  createStorageLifecycle,
  type StorageLifecycle,
  type StorageLifecycleOptions,
} from './storageLifecycle';
export { HELD_FOR_UNREADABLE_REASON, startFailedMessage, storedRegisterUnreadableMessage, unsavedChangesKeptMessage } from './storageMessages';
export { CLOSE_REQUEST_HOOK, closeAnywayQuestion, createCloseGuard, installCloseGuard, type CloseAnswer } from './closeGuard';
export { REGISTER_LOCK_NAME, TAKE_OVER_WAIT_MS, createRegisterLock, type RegisterLock } from './registerLock';
export { ALERT_OK_LABEL, routeAlertsToHost } from './pageAlert';
