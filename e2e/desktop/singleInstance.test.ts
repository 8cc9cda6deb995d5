// One window per data directory: a second start brings the first window forward and ends; a
// crashed instance's lock is taken over; other data directories run side by side.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, expect, it } from 'vitest';
import { desktopBinary, startDesktop, storageSettled, type Desktop } from '../support/desktop';
import { queryDesktopDatabase } from '../support/storedRegister';
import { waitFor } from '../support/waitFor';

const opened: Desktop[] = [];
const folders: string[] = [];

afterEach(async () => {
  for (const app of opened.splice(0)) await app.close();
  for (const folder of folders.splice(0)) rmSync(folder, { recursive: true, force: true });
});

function ownFolder(): string {
  const folder = mkdtempSync(join(tmpdir(), 'dovrika-instance-'));
  folders.push(folder);
  return folder;
}

async function open(dataDir: string): Promise<Desktop> {
  const app = await startDesktop({ dataDir });
  opened.push(app);
  return app;
}

/** Starts the binary as a user would a second time and waits for it to end. */
function startAgain(dataDir: string): Promise<{ code: number | null; output: string }> {
  const flags = ['--disable-gpu', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
  const child = spawn(desktopBinary(), [], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', DOVRIKA_DATA_DIR: dataDir, QTWEBENGINE_CHROMIUM_FLAGS: flags.join(' ') },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let output = '';
  child.stderr?.setEncoding('utf8');
  child.stderr?.on('data', (chunk: string) => (output += chunk));
  return new Promise((ok, fail) => {
    const timer = setTimeout(() => {
      child.kill('SIGKILL');
      fail(new Error(`the second start did not end; its output:\n${output}`));
    }, 30_000);
    child.once('exit', (code) => {
      clearTimeout(timer);
      ok({ code, output });
    });
  });
}

const revision = (dataDir: string) => queryDesktopDatabase(dataDir, 'SELECT revision FROM app_state');

it('ends a second start on the same data directory and shows the first window', async () => {
  const dataDir = join(ownFolder(), 'podaci');
  const first = await open(dataDir);
  await storageSettled(first);
  const before = revision(dataDir);

  const second = await startAgain(dataDir);
  expect(second.code).toBe(0);
  expect(second.output).toContain('ORVENTA Dovrika je već otvorena za ove podatke');
  await waitFor(() => first.output(), (text) => text.includes('another start on this data directory asked for this window'), 'the first window was asked to show');
  // The second start wrote nothing: the first is still the only writer, and it still answers.
  await storageSettled(first);
  expect(revision(dataDir)).toBe(before);
  const saved = await first.evaluate<{ revision: number }>(`window.dovrikaHost.invoke('save_app_state', { data: { multiCompanyVersion: 1 } })`);
  expect(saved.revision).toBe(Number(before) + 1);
});

it('takes over the data directory of an instance that crashed', async () => {
  const dataDir = join(ownFolder(), 'podaci');
  const crashed = await open(dataDir);
  await storageSettled(crashed);
  const ended = new Promise((ok) => crashed.process.once('exit', ok));
  crashed.process.kill('SIGKILL');
  await ended;
  const next = await open(dataDir);
  expect(await next.evaluate<{ path: string }>(`window.dovrikaHost.invoke('database_info', {})`)).toMatchObject({
    path: join(dataDir, 'lumeta.sqlite3'),
  });
});

it('takes over a lock that came with a data folder copied from another computer', async () => {
  const dataDir = join(ownFolder(), 'podaci');
  mkdirSync(dataDir, { recursive: true });
  const lock = join(dataDir, 'dovrika.lock');
  writeFileSync(lock, '4242\ndovrika\ndrugo-racunalo\n0123456789abcdef0123456789abcdef\nboot\n');
  const copiedAt = new Date(Date.now() - 3_600_000);
  utimesSync(lock, copiedAt, copiedAt);
  const app = await open(dataDir);
  await storageSettled(app);
  expect(app.output()).toContain('took over the lock of an instance that does not answer');
  expect(revision(dataDir)).not.toBe('');
});

it('runs instances on different data directories side by side', async () => {
  const [one, two] = await Promise.all([open(join(ownFolder(), 'prva')), open(join(ownFolder(), 'druga'))]);
  expect(await one.evaluate<string>('document.title')).toBe('ORVENTA Dovrika');
  expect(await two.evaluate<string>('document.title')).toBe('ORVENTA Dovrika');
});
