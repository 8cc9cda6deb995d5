// The store of record, read from outside the page: the browser database's "current" in the
// browser mode, the host's SQLite row in the desktop program. Tests wait on it, never on a copy.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import type { AppState } from '../../ui/domain';
import { waitFor, type WaitOptions } from './waitFor';

export const DESKTOP_DATABASE_FILE = 'lumeta.sqlite3';

/** The register under "current" in the page's database, or undefined before the first save. */
export function readBrowserRegister(page: Page): Promise<AppState | undefined> {
  return page.evaluate(async () => {
    // Opening a database that does not exist would create it empty at the wrong version.
    const known = await indexedDB.databases();
    if (!known.some((d) => d.name === 'orventa-lumeta')) return undefined;
    return new Promise<AppState | undefined>((resolve, reject) => {
      const open = indexedDB.open('orventa-lumeta');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const db = open.result;
        if (!db.objectStoreNames.contains('app-data')) {
          db.close();
          resolve(undefined);
          return;
        }
        const request = db.transaction('app-data', 'readonly').objectStore('app-data').get('current');
        request.onsuccess = () => {
          db.close();
          resolve((request.result as AppState | undefined) ?? undefined);
        };
        request.onerror = () => {
          db.close();
          reject(request.error);
        };
      };
    });
  });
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
