// The page's way to the host and to storage.
export { callHost, chooseFolder, hostPdfSaver, isHostPresent, type DovrikaHost, type HostCaller, type HostMessageOptions, type PdfOptions } from './host/hostBridge';
export { confirmAction } from './host/confirmAction';
export { pageStorage, type StorageClient } from './storageClient';
export { removeLocalCopy } from './browser/localCopy';
export { saveFailedReason, type SaveStatus } from './save/saveStatus';
export * from './types';
export { createStorageLifecycle, type StorageLifecycle, type StorageLifecycleOptions } from './lifecycle/storageLifecycle';
export { HELD_FOR_UNREADABLE_REASON, startFailedMessage, storedRegisterUnreadableMessage, unsavedChangesKeptMessage } from './lifecycle/storageMessages';
export { createCloseGuard, installCloseGuard } from './lifecycle/closeGuard';
export { createRegisterLock } from './browser/registerLock';
export { routeAlertsToHost } from './host/pageAlert';
export { saveFile, XLSX_MEDIA_TYPE, type SavedFileKind } from './saveFile';
export * as protection from './protection/dataProtection';
export { externalCopyNote, type ChosenFile } from './protection/dataProtection';
export { createProtectionEnvironment, type SettingsStorage } from './protection/protectionEnvironment';
