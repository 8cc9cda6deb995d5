// The store of record, read from outside the page: the browser database's "current" in the
// browser mode, the host's SQLite row in the desktop program. Tests wait on it, never on a copy;
// only tests of the key-value copy itself read that.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import type { AppState } from '../../ui/domain';
import { waitFor, type WaitOptions } from './waitFor';

export const DESKTOP_DATABASE_FILE = 'lumeta.sqlite3';

/** Reads one store of the page's database in the page: `key`'s record, or all records without one. */
function readBrowserStore<T>(page: Page, store: string, key?: string): Promise<T | undefined> {
  return page.evaluate(
    async ([store, key]) => {
      // Opening a database that does not exist would create it empty at the wrong version.
      const known = await indexedDB.databases();
      if (!known.some((d) => d.name === 'orventa-lumeta')) return undefined;
      return new Promise<unknown>((resolve, reject) => {
        const open = indexedDB.open('orventa-lumeta');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const db = open.result;
          if (!db.objectStoreNames.contains(store)) {
            db.close();
            resolve(undefined);
            return;
          }
          const objects = db.transaction(store, 'readonly').objectStore(store);
          const request = key === undefined ? objects.getAll() : objects.get(key);
          request.onsuccess = () => {
            db.close();
            resolve(request.result ?? undefined);
          };
          request.onerror = () => {
            db.close();
            reject(request.error);
          };
        };
      });
    },
    [store, key] as const,
  ) as Promise<T | undefined>;
}

/** The register under "current" in the page's database, or undefined before the first save. */
export function readBrowserRegister(page: Page): Promise<AppState | undefined> {
  return readBrowserStore<AppState>(page, 'app-data', 'current');
}

export interface StoredBackup {
  id: string;
  reason: string;
  createdAt: string;
}

/** The backups in the page's database, newest first, without their registers. */
export async function readBrowserBackups(page: Page): Promise<StoredBackup[]> {
  const all = (await readBrowserStore<StoredBackup[]>(page, 'backups')) ?? [];
  return all
    .map(({ id, reason, createdAt }) => ({ id, reason, createdAt }))
    .sort((a, b) => (a.createdAt < b.createdAt ? 1 : a.createdAt > b.createdAt ? -1 : 0));
}

/**
 * The page's key-value copy of the register, or undefined when there is none. The copy is no
 * store of record: only tests about the copy itself read it.
 */
export async function readKeyValueCopy(page: Page): Promise<AppState | undefined> {
  const text = await page.evaluate(() => localStorage.getItem('orventa-go-proba-v2'));
  return text === null ? undefined : (JSON.parse(text) as AppState);
}

/** Runs one query on the desktop program's database, waiting out a writer's lock. */
export function queryDesktopDatabase(dataDir: string, query: string): string {
  return execFileSync('sqlite3', ['-cmd', '.timeout 5000', join(dataDir, DESKTOP_DATABASE_FILE), query], {
    encoding: 'utf8',
    maxBuffer: 256 * 1024 * 1024,
    stdio: ['ignore', 'pipe', 'pipe'],
  }).trim();
}

/** The register in the host's SQLite row, or undefined before the first save. */
export function readDesktopRegister(dataDir: string): AppState | undefined {
  if (!existsSync(join(dataDir, DESKTOP_DATABASE_FILE))) return undefined;
  const text = queryDesktopDatabase(dataDir, 'SELECT data_json FROM app_state WHERE id = 1');
  return text === '' ? undefined : (JSON.parse(text) as AppState);
}

/** Waits until the stored register satisfies `holds` and returns it; fails with what was stored last. */
export function storedRegister(
  read: () => AppState | undefined | Promise<AppState | undefined>,
  holds: (register: AppState) => boolean,
  what: string,
  options?: WaitOptions,
): Promise<AppState> {
  return waitFor(read, (register) => register !== undefined && holds(register), what, options) as Promise<AppState>;
}

/** Waits until the register in the page's database satisfies `holds` and returns it. */
export function storedBrowserRegister(page: Page, holds: (register: AppState) => boolean, what: string, options?: WaitOptions): Promise<AppState> {
  return storedRegister(() => readBrowserRegister(page), holds, what, options);
}
