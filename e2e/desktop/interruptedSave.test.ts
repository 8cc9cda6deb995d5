// Killing the host in the middle of a save leaves the previous or the new register, never a
// damaged one: the write is one SQLite transaction.
import { existsSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, expect, it } from 'vitest';
import { startDesktop, storageSettled, type Desktop } from '../support/desktop';
import { DESKTOP_DATABASE_FILE, queryDesktopDatabase } from '../support/storedRegister';
import { waitFor } from '../support/waitFor';

const work = mkdtempSync(join(tmpdir(), 'dovrika-kill-'));
afterAll(() => rmSync(work, { recursive: true, force: true }));

const big = `({ marker: 'B', zapisi: Array.from({ length: 150000 }, (_, i) => ({ id: 'w-' + i, datum: '2024-03-' + String(1 + (i % 28)).padStart(2, '0'), sati: 7.5, napomena: 'Rad na terenu, Čakovec – Đakovo' })) })`;

/** The size of the database's write-ahead log, where a transaction's pages go before its commit. */
const logSize = (dataDir: string) => {
  const log = join(dataDir, `${DESKTOP_DATABASE_FILE}-wal`);
  return existsSync(log) ? statSync(log).size : 0;
};

// Fine-grained: the write lasts only some tens of milliseconds.
const closely = { intervalMs: 1 };
const MB = 1024 * 1024;

/** Moments of the save, each one a thing that can be seen happen, at which the host is killed. */
const moments: Array<[string, (desktop: Desktop, logBefore: number) => Promise<unknown>, { answered?: boolean }?]> = [
  // In the channel or the host's reading of the argument.
  ['as soon as the page has handed it over', async () => undefined],
  ['once its pages begin to reach the log', (desktop, before) => waitFor(() => logSize(desktop.dataDir), (size) => size > before, 'the log growing', closely)],
  ['halfway through writing its pages', (desktop, before) => waitFor(() => logSize(desktop.dataDir), (size) => size > before + 6 * MB, 'the log grown by 6 MB', closely)],
  ['once the host has answered', (desktop) => waitFor(() => desktop.evaluate<boolean>('window.__saved === true'), (saved) => saved, 'the answer', closely), { answered: true }],
];

it.each(moments)('keeps a whole register when killed %s during a large save', async (_moment, reached, { answered = false } = {}) => {
  const dataDir = mkdtempSync(join(work, 'podaci-'));
  const sql = (query: string) => queryDesktopDatabase(dataDir, query);
  const desktop = await startDesktop({ dataDir });
  try {
    await storageSettled(desktop);
    await desktop.evaluate(`window.dovrikaHost.invoke('save_app_state', { data: { marker: 'A' } })`);
    expect(sql(`SELECT json_extract(data_json, '$.marker') FROM app_state`)).toBe('A');
    // Build the document first, so that the kill falls into the channel, the parse or the commit.
    await desktop.evaluate(`(window.__big = ${big}, true)`);
    const before = logSize(dataDir);
    await desktop.evaluate(`(window.__saved = false, window.dovrikaHost.invoke('save_app_state', { data: window.__big }).then(() => (window.__saved = true)), true)`);
    await reached(desktop, before);
    desktop.process.kill('SIGKILL');
    await new Promise((ok) => desktop.process.once('exit', ok));
  } finally {
    await desktop.close();
  }
  expect(sql('PRAGMA integrity_check')).toBe('ok');
  const marker = sql(`SELECT json_extract(data_json, '$.marker') FROM app_state`);
  // A save the host confirmed is in the file; one cut short leaves the register before it.
  expect(answered ? ['B'] : ['A', 'B']).toContain(marker);
  if (marker === 'B') expect(sql(`SELECT json_array_length(data_json, '$.zapisi') FROM app_state`)).toBe('150000');
  expect(sql('SELECT json_valid(data_json) FROM app_state')).toBe('1');
});
