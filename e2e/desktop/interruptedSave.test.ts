// Killing the host in the middle of a save leaves the previous or the new register, never a
// damaged one: the write is one SQLite transaction.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, expect, it } from 'vitest';
import { startDesktop, storageSettled } from '../support/desktop';

const work = mkdtempSync(join(tmpdir(), 'dovrika-kill-'));
afterAll(() => rmSync(work, { recursive: true, force: true }));

function sql(database: string, query: string): string {
  return execFileSync('sqlite3', ['-cmd', '.timeout 5000', database, query], { encoding: 'utf8', maxBuffer: 256 * 1024 * 1024 }).trim();
}

const big = `({ marker: 'B', zapisi: Array.from({ length: 150000 }, (_, i) => ({ id: 'w-' + i, datum: '2024-03-' + String(1 + (i % 28)).padStart(2, '0'), sati: 7.5, napomena: 'Rad na terenu, Čakovec – Đakovo' })) })`;

it.each([5, 60, 150, 400, 900])('keeps a whole register when killed %i ms into a large save', async (delay) => {
  const dataDir = join(work, 'podaci');
  const database = join(dataDir, 'lumeta.sqlite3');
  const desktop = await startDesktop({ dataDir });
  try {
    await storageSettled(dataDir);
    await desktop.evaluate(`window.dovrikaHost.invoke('save_app_state', { data: { marker: 'A' } })`);
    expect(sql(database, `SELECT json_extract(data_json, '$.marker') FROM app_state`)).toBe('A');
    // Build the document first, so that the kill falls into the channel, the parse or the commit.
    await desktop.evaluate(`(window.__big = ${big}, true)`);
    await desktop.evaluate(`(window.dovrikaHost.invoke('save_app_state', { data: window.__big }), true)`);
    await new Promise((ok) => setTimeout(ok, delay));
    desktop.process.kill('SIGKILL');
    await new Promise((ok) => desktop.process.once('exit', ok));
  } finally {
    await desktop.close();
  }
  expect(sql(database, 'PRAGMA integrity_check')).toBe('ok');
  const marker = sql(database, `SELECT json_extract(data_json, '$.marker') FROM app_state`);
  expect(['A', 'B']).toContain(marker);
  if (marker === 'B') expect(sql(database, `SELECT json_array_length(data_json, '$.zapisi') FROM app_state`)).toBe('150000');
  expect(sql(database, 'SELECT json_valid(data_json) FROM app_state')).toBe('1');
});
