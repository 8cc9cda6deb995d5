// Starts the real desktop binary offscreen and drives its page over the DevTools protocol.
import CDP from 'chrome-remote-interface';
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { queryDesktopDatabase } from './storedRegister';
import { waitFor, type WaitOptions } from './waitFor';

export interface Desktop {
  dataDir: string;
  /** The DevTools port, for the browser-wide endpoint (its processes, say). */
  port: number;
  /** Evaluates an expression in the page, awaits it and returns its value; throws with the page's error message. */
  evaluate<T>(expression: string): Promise<T>;
  // eslint-disable-next-line @typescript-eslint/no-explicit-any
  client: any;
  /** The running binary, e.g. to kill it mid-command. */
  process: ChildProcess;
  /** What the binary wrote to its error output so far. */
  output(): string;
  screenshot(path: string): Promise<void>;
  reload(): Promise<void>;
  /** Connects anew to the app:// page, e.g. after its process was killed and the host loaded it again. */
  reconnect(): Promise<void>;
  close(): Promise<void>;
}

export interface DesktopOptions {
  dataDir?: string;
  env?: Record<string, string>;
}

export function desktopBinary(): string {
  return process.env.DOVRIKA_BIN ?? resolve(__dirname, '../../build/host/app/dovrika_testable');
}

function freePort(): Promise<number> {
  return new Promise((ok, fail) => {
    const server = createServer();
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      const port = typeof address === 'object' && address ? address.port : 0;
      server.close(() => ok(port));
    });
  });
}

const sleep = (ms: number) => new Promise((ok) => setTimeout(ok, ms));

async function until<T>(what: string, probe: () => Promise<T | undefined>, timeoutMs: number, failed: () => string | undefined): Promise<T> {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const stop = failed();
    if (stop) throw new Error(`${what}: ${stop}`);
    try {
      const value = await probe();
      if (value !== undefined) return value;
    } catch {
      // not there yet
    }
    if (Date.now() > deadline) throw new Error(`${what}: timed out after ${timeoutMs} ms`);
    await sleep(100);
  }
}

export async function startDesktop(options: DesktopOptions = {}): Promise<Desktop> {
  const ownDataDir = options.dataDir === undefined;
  const dataDir = options.dataDir ?? mkdtempSync(join(tmpdir(), 'dovrika-desktop-'));
  const port = await freePort();
  const flags = ['--disable-gpu', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
  const child = spawn(desktopBinary(), [], {
    env: {
      ...process.env,
      QT_QPA_PLATFORM: 'offscreen',
      QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}`,
      QTWEBENGINE_CHROMIUM_FLAGS: flags.join(' '),
      DOVRIKA_DATA_DIR: dataDir,
      ...options.env,
    },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let stderr = '';
  child.stderr?.setEncoding('utf8');
  child.stderr?.on('data', (chunk: string) => {
    stderr += chunk;
  });
  let exited: string | undefined;
  child.once('exit', (code, signal) => {
    exited = `the binary ended (${signal ?? code}); its output:\n${stderr}`;
  });
  child.once('error', (error) => {
    exited = `the binary could not start: ${error.message}`;
  });

  // eslint-disable-next-line @typescript-eslint/no-explicit-any
  let client: any;
  const evaluate = async <T>(expression: string): Promise<T> => {
    const wrapped = `(async () => { try { return { ok: true, value: await (${expression}) }; } catch (e) {
      return { ok: false, message: e && e.message !== undefined ? String(e.message) : String(e) }; } })()`;
    const answer = await client.Runtime.evaluate({ expression: wrapped, awaitPromise: true, returnByValue: true });
    if (answer.exceptionDetails) throw new Error(answer.exceptionDetails.exception?.description ?? answer.exceptionDetails.text);
    const outcome = answer.result.value as { ok: boolean; value?: T; message?: string };
    if (!outcome.ok) throw new Error(outcome.message);
    return outcome.value as T;
  };

  const pageReady = () =>
    until(
      'waiting for the page to load',
      async () => ((await evaluate<boolean>(`document.readyState === 'complete' && typeof window.dovrikaHost === 'object'`)) ? true : undefined),
      60_000,
      () => exited,
    );

  const connect = async () => {
    const target = await until(
      'waiting for the app:// page',
      async () => (await CDP.List({ host: '127.0.0.1', port })).find((t) => t.type === 'page' && t.url.startsWith('app://')),
      60_000,
      () => exited,
    );
    client = await CDP({ host: '127.0.0.1', port, target: target.id });
    await client.Runtime.enable();
    await client.Page.enable();
    await pageReady();
  };

  try {
    await connect();
  } catch (error) {
    child.kill('SIGKILL');
    throw error;
  }

  let closed = false;
  return {
    dataDir,
    port,
    get client() {
      return client;
    },
    process: child,
    output: () => stderr,
    evaluate,
    async screenshot(path: string) {
      const { data } = await client.Page.captureScreenshot({ format: 'png' });
      writeFileSync(path, Buffer.from(data, 'base64'));
    },
    async reload() {
      const loaded = client.Page.loadEventFired();
      await client.Page.reload();
      await loaded;
      await pageReady();
    },
    async reconnect() {
      try {
        await client.close();
      } catch {
        // the old connection may be gone with the page's process
      }
      await until('connecting to the page again', async () => (await connect(), true), 60_000, () => exited);
    },
    async close() {
      if (closed) return;
      closed = true;
      try {
        await client.close();
      } catch {
        // the binary may be gone already
      }
      if (child.exitCode === null && child.signalCode === null) {
        const ended = new Promise<void>((ok) => child.once('exit', () => ok()));
        child.kill('SIGTERM');
        const timer = setTimeout(() => child.kill('SIGKILL'), 10_000);
        await ended;
        clearTimeout(timer);
      }
      if (ownDataDir) rmSync(dataDir, { recursive: true, force: true });
    },
  };
}

export interface SettleOptions extends WaitOptions {
  /** The page holds its changes back (the stored register could not be read): settled when not saved. */
  held?: boolean;
}

/**
 * Resolves once the page's storage is at rest: the page marks the latest register saved (no
 * change waiting to be handed over, none under way), the host's revision is the one in the file
 * and the day's automatic backup check has run and left its backup. A held page is at rest with nothing saved.
 */
export async function storageSettled(desktop: Desktop, { held = false, ...wait }: SettleOptions = {}): Promise<void> {
  const atRest = held ? 'unsaved' : 'saved';
  await waitFor(
    async () => {
      const { state, backupCheck } = await desktop.evaluate<{ state: string | null; backupCheck: string | null }>(
        `({ state: document.documentElement.dataset.saveState ?? null, backupCheck: document.documentElement.dataset.backupCheck ?? null })`,
      );
      if (state !== atRest) return { state, backupCheck };
      // Commands run in order at the host: its answer comes after any the page asked for before.
      const host = await desktop.evaluate<{ revision: number | null }>(`window.dovrikaHost.invoke('database_info', {})`);
      const [revision, automatic] = queryDesktopDatabase(
        desktop.dataDir,
        "SELECT (SELECT revision FROM app_state WHERE id = 1), (SELECT count(*) FROM backups WHERE reason = 'automatska')",
      ).split('|');
      return { state, backupCheck, hostRevision: host.revision, storedRevision: revision === '' ? null : Number(revision), automaticBackups: Number(automatic) };
    },
    (seen) => seen.state === atRest && seen.hostRevision === seen.storedRevision && (held || (seen.backupCheck === 'done' && (seen.automaticBackups ?? 0) > 0)),
    "the page's storage at rest",
    { timeoutMs: 60_000, ...wait },
  );
}

/**
 * Puts `register` in place of the page's own at the host and reloads the page onto it, once the
 * page's start is at rest (else its first save could land after and replace it).
 */
export async function loadRegister(desktop: Desktop, register: unknown): Promise<void> {
  await storageSettled(desktop);
  await desktop.client.Runtime.evaluate({ expression: `window.__register = ${JSON.stringify(register)}; true`, returnByValue: true });
  await desktop.evaluate(`window.dovrikaHost.invoke('save_app_state', { data: window.__register }).then(() => true)`);
  await desktop.reload();
  await storageSettled(desktop);
}
