// The page's own process killed under a running window: the host loads the page again, which
// brings the register back, and tells the office what happened.
import CDP from 'chrome-remote-interface';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { startDesktop, storageSettled, type Desktop } from '../support/desktop';
import { queryDesktopDatabase } from '../support/storedRegister';
import { waitFor } from '../support/waitFor';

let desktop: Desktop;
let work: string;
const dialogLog = () => join(work, 'dialogs.log');

beforeAll(async () => {
  work = mkdtempSync(join(tmpdir(), 'dovrika-crash-'));
  desktop = await startDesktop({ env: { DOVRIKA_TEST_DIALOG_LOG: dialogLog(), DOVRIKA_TEST_MESSAGE_ANSWER: 'ok' } });
  await storageSettled(desktop);
});

afterAll(async () => {
  await desktop?.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

/** The page's renderer processes, as the browser side of the web view lists them. */
async function rendererPids(): Promise<number[]> {
  const version = await CDP.Version({ host: '127.0.0.1', port: desktop.port });
  const browser = await CDP({ target: version.webSocketDebuggerUrl });
  try {
    const { processInfo } = (await browser.SystemInfo.getProcessInfo()) as { processInfo: { type: string; id: number }[] };
    return processInfo.filter((p) => p.type === 'renderer').map((p) => p.id);
  } finally {
    await browser.close();
  }
}

const messages = (): string[] =>
  existsSync(dialogLog())
    ? readFileSync(dialogLog(), 'utf8')
        .split('\n')
        .filter(Boolean)
        .map((line) => JSON.parse(line) as { dialog: string; text?: string })
        .filter((entry) => entry.dialog === 'message')
        .map((entry) => entry.text ?? '')
    : [];

const revision = () => Number(queryDesktopDatabase(desktop.dataDir, 'SELECT revision FROM app_state'));

it('loads the page again after its process is killed and tells the office', async () => {
  const stored = () => JSON.parse(queryDesktopDatabase(desktop.dataDir, 'SELECT data_json FROM app_state')) as { activeCompanyId: string; companies: { id: string }[] };
  const before = stored();
  const revisionBefore = revision();
  await desktop.evaluate(`(window.__before = true)`);
  const renderers = await rendererPids();
  expect(renderers.length).toBeGreaterThan(0);
  for (const pid of renderers) process.kill(pid, 'SIGKILL');

  const told = await waitFor(messages, (texts) => texts.some((text) => text.startsWith('Prikaz programa neočekivano se prekinuo pa je ponovno učitan.')), 'the notice after the reload');
  expect(told).toHaveLength(1);
  await desktop.reconnect();
  expect(await desktop.evaluate<boolean>(`window.__before === undefined && typeof window.dovrikaHost === 'object'`)).toBe(true);
  await storageSettled(desktop);
  // The register came back from the host and is saved on.
  const after = stored();
  expect(after.activeCompanyId).toBe(before.activeCompanyId);
  expect(after.companies.map((c) => c.id)).toEqual(before.companies.map((c) => c.id));
  expect(revision()).toBeGreaterThan(revisionBefore);
  expect(desktop.output()).toContain("the page's process ended");
});

it('answers the reloaded page when the killed one was handing over a large text', async () => {
  const renderers = await rendererPids();
  // Far larger than one slice: the host is still taking it when the process dies.
  await desktop.client.Runtime.evaluate({ expression: `window.dovrikaHost.invoke('create_backup', { reason: 'ručna', data: { x: 'y'.repeat(30000000) } }); true` });
  for (const pid of renderers) process.kill(pid, 'SIGKILL');
  await waitFor(
    () => desktop.output(),
    (output) => output.split('the page was loaded again after its process ended').length === 3,
    'the second reload',
  );
  await desktop.reconnect();
  await storageSettled(desktop);
  expect(await desktop.evaluate<{ revision: number }>(`window.dovrikaHost.invoke('database_info', {})`)).toMatchObject({ revision: revision() });
});
