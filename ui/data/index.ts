// The page's way to the host and to storage: the one face of ui/data for the rest of the page.

// The host: its commands, its dialogs and message boxes.
export { callHost, chooseFolder, hostPdfSaver, isHostPresent, type DovrikaHost, type HostMessageOptions } from './host/hostBridge';
export { confirmAction } from './host/confirmAction';
export { routeAlertsToHost } from './host/pageAlert';

// The register's storage and the records it keeps.
export { pageStorage, type StorageClient } from './storageClient';
export { failureText, MANUAL_REASON, type BackupStorageInfo, type BackupSummary, type DatabaseInfo } from './types';
export { saveFile, XLSX_MEDIA_TYPE } from './saveFile';
export { saveFailedReason, type SaveStatus } from './save/saveStatus';

// The page's session with its register: start, saves, close, one tab at a time.
export { createStorageLifecycle, type StorageLifecycle, type StorageLifecycleOptions } from './lifecycle/storageLifecycle';
export { HELD_FOR_UNREADABLE_REASON, startFailedMessage, storedRegisterUnreadableMessage, unsavedChangesKeptMessage } from './lifecycle/storageMessages';
export { createCloseGuard, installCloseGuard } from './lifecycle/closeGuard';
export { createRegisterLock } from './browser/registerLock';

// Backups, restores, the register file and the reset.
export * as protection from './protection/dataProtection';
export { externalCopyNote, type ChosenFile } from './protection/dataProtection';
export { createProtectionEnvironment, type SettingsStorage } from './protection/protectionEnvironment';
