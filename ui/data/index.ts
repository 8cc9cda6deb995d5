// The page's way to the host and to storage.
export { callHost, isHostPresent, pageHost, type DovrikaHost, type HostCaller, type HostMessageOptions } from './host';
export { confirmAction } from './confirmAction';
export { pageStorage, type StorageClient } from './storageClient';
export { removeLocalCopy } from './localCopy';
export { saveFailedReason, type SaveStatus } from './autosave';
export * from './types';
export { createStorageLifecycle, type StorageLifecycle, type StorageLifecycleOptions } from './storageLifecycle';
export { HELD_FOR_UNREADABLE_REASON, startFailedMessage, storedRegisterUnreadableMessage, unsavedChangesKeptMessage } from './storageMessages';
export { createCloseGuard, installCloseGuard } from './closeGuard';
export { createRegisterLock } from './registerLock';
export { routeAlertsToHost } from './pageAlert';
