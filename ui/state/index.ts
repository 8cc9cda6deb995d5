// The page's state as the views and the shell use it: the register store, the interactive
// operation runner and the queue that hands changes to the storage.
export { createRegisterStore, type RegisterStore } from './store';
export { createOperationRunner, runOperation } from './operationRunner';
export { createPageRunner, type BackupRequest } from './pageRunner';
export { createSaveQueue } from './saveQueue';
export { createStorageActivity } from './storageActivity';
