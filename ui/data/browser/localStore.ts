// The web view's indexed database: "orventa-lumeta" version 2 with the stores "app-data"
// (keys given from outside) and "backups" (key path "id"). Every operation opens the
// database, runs one transaction on one store and closes it when the transaction ends.

export const LOCAL_DATABASE_NAME = 'orventa-lumeta';
const LOCAL_DATABASE_VERSION = 2;
export const APP_DATA_STORE = 'app-data';
export const BACKUPS_STORE = 'backups';
export const CURRENT_KEY = 'current';

export type IndexedDbSource = () => IDBFactory | undefined;

export const pageIndexedDb: IndexedDbSource = () => (typeof indexedDB === 'undefined' ? undefined : indexedDB);

/** Opens the database, creating the missing stores; fails when the page has no indexed database. */
export function openLocalStore(source: IndexedDbSource = pageIndexedDb): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    let factory: IDBFactory | undefined;
    try {
      factory = source();
    } catch (error) {
      reject(error);
      return;
    }
    if (!factory) {
      reject(new Error('Preglednik nema lokalnu bazu podataka.'));
      return;
    }
    let request: IDBOpenDBRequest;
    try {
      request = factory.open(LOCAL_DATABASE_NAME, LOCAL_DATABASE_VERSION);
    } catch (error) {
      reject(error);
      return;
    }
    request.onupgradeneeded = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains(APP_DATA_STORE)) db.createObjectStore(APP_DATA_STORE);
      if (!db.objectStoreNames.contains(BACKUPS_STORE)) db.createObjectStore(BACKUPS_STORE, { keyPath: 'id' });
    };
    request.onsuccess = () => {
      const db = request.result;
      // Another tab opening a newer version must not be kept waiting by us.
      db.onversionchange = () => db.close();
      resolve(db);
    };
    request.onerror = () => reject(request.error ?? new Error('Lokalnu bazu nije moguće otvoriti.'));
    request.onblocked = () => reject(new Error('Lokalna baza je zauzeta.'));
  });
}

/**
 * Runs one transaction on one store. `work` issues the requests; the answer is the result
 * of the request it returns, delivered once the transaction has completed.
 */
export async function inLocalStore<T>(
  storeName: string,
  mode: IDBTransactionMode,
  work: (store: IDBObjectStore) => IDBRequest<T> | void,
  source: IndexedDbSource = pageIndexedDb,
): Promise<T | undefined> {
  const db = await openLocalStore(source);
  try {
    return await new Promise<T | undefined>((resolve, reject) => {
      const transaction = db.transaction(storeName, mode);
      let request: IDBRequest<T> | void;
      try {
        request = work(transaction.objectStore(storeName));
      } catch (error) {
        transaction.abort();
        reject(error);
        return;
      }
      transaction.oncomplete = () => resolve(request ? request.result : undefined);
      transaction.onerror = () => reject(transaction.error ?? new Error('Transakcija lokalne baze nije uspjela.'));
      transaction.onabort = () => reject(transaction.error ?? new Error('Transakcija lokalne baze je prekinuta.'));
    });
  } finally {
    db.close();
  }
}
