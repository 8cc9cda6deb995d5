// The desktop application never loses a change the office saw as saved: not while another
// process holds the database's write lock, not across a restart in between, and not when the
// window is closed right after a change to a large register.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, expect, it } from 'vitest';
import { generateRegister } from '../../bench/generator';
import type { AppState } from '../../ui/domain';
import { startDesktop, storageSettled, type Desktop } from '../support/desktop';
import { desktopDriver } from '../support/desktopDriver';
import { addEmployee as addThroughForm } from '../support/employeeForm';
import { queryDesktopDatabase } from '../support/storedRegister';
import { waitFor } from '../support/waitFor';

const work = mkdtempSync(join(tmpdir(), 'dovrika-keep-'));
const opened: Desktop[] = [];
let folders = 0;

afterEach(async () => {
  for (const app of opened.splice(0)) await app.close();
});
afterAll(() => rmSync(work, { recursive: true, force: true }));

function folder(): string {
  folders += 1;
  return join(work, `run-${folders}`);
}

async function open(dataDir: string, env: Record<string, string> = {}): Promise<Desktop> {
  const app = await startDesktop({ dataDir, env });
  opened.push(app);
  return app;
}

const sql = queryDesktopDatabase;
const storedNames = (dataDir: string) => sql(dataDir, `SELECT group_concat(json_extract(value, '$.name'), '|') FROM app_state, json_each(app_state.data_json, '$.employees')`);
const indicator = (app: Desktop) =>
  app.evaluate<{ text: string; title: string }>(
    `(() => { const e = document.querySelector('[data-testid="save-indicator"]'); return { text: e ? e.textContent : '', title: e ? e.getAttribute('title') || '' : '' }; })()`,
  );

/** Another process takes the database's write lock, as a backup tool or a second instance may. */
async function holdWriteLock(dataDir: string): Promise<{ release(): Promise<void> }> {
  const holder = spawn('sqlite3', [join(dataDir, 'lumeta.sqlite3')], { stdio: ['pipe', 'pipe', 'inherit'] });
  let output = '';
  holder.stdout.setEncoding('utf8');
  holder.stdout.on('data', (chunk: string) => (output += chunk));
  holder.stdin.write("BEGIN IMMEDIATE;\nSELECT 'locked';\n");
  await waitFor(async () => output, (text) => text.includes('locked'), 'the write lock');
  return {
    async release() {
      const ended = new Promise((resolve) => holder.once('exit', resolve));
      holder.stdin.end('ROLLBACK;\n.quit\n');
      await ended;
    },
  };
}

/** Closes the window as the office would, and waits as long as the application takes. */
async function closeWindow(app: Desktop): Promise<void> {
  const ended = new Promise((resolve) => app.process.once('exit', resolve));
  app.process.kill('SIGTERM');
  await ended;
  await app.close();
}

/** Adds an employee through the employee form, as the office would; resolves once the form closed. */
const addEmployee = (app: Desktop, code: string, name: string, started = '01. 03. 2020.') =>
  addThroughForm(desktopDriver(app), { code, name, oib: '12345678903', started });

/** Every text the save indicator shows from now on, kept in the page as it changes. */
const watchIndicator = (app: Desktop) =>
  app.evaluate(`(() => {
    const seen = (window.__indicatorTexts = []);
    const note = () => { const e = document.querySelector('[data-testid="save-indicator"]'); seen.push(e ? e.textContent : ''); };
    note();
    new MutationObserver(note).observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
    return true;
  })()`);
const indicatorTexts = (app: Desktop) => app.evaluate<string[]>('window.__indicatorTexts');

it('never shows saved while the database is locked, and stores the change once the lock goes', async () => {
  const dataDir = folder();
  const app = await open(dataDir);
  await storageSettled(app);
  const revision = Number(sql(dataDir, 'SELECT revision FROM app_state'));

  const lock = await holdWriteLock(dataDir);
  try {
    await watchIndicator(app);
    expect(await addEmployee(app, 'R-1', 'ZAKLJUČANA ANA')).toBe(true);
    // Until the database has waited its 5 s for the lock and given up: the indicator never says saved.
    const shown = await waitFor(() => indicator(app), (seen) => seen.text.includes('Nije spremljeno'), 'not saved while locked');
    expect(shown.title).toBe('Promjena nije spremljena u bazu. Razlog: database is locked. Program pokušava ponovno.');
    const texts = await indicatorTexts(app);
    const sinceTheChange = texts.slice(texts.findIndex((text) => !text.includes('Spremljeno')));
    expect(sinceTheChange.filter((text) => text.includes('Spremljeno'))).toEqual([]);
  } finally {
    await lock.release();
  }
  // The held change is tried again by itself.
  await waitFor(() => indicator(app), (shown) => shown.text.includes('Spremljeno') && !shown.text.includes('Nije'), 'saved after the lock');
  expect(storedNames(dataDir)).toBe('ZAKLJUČANA ANA');
  expect(Number(sql(dataDir, 'SELECT revision FROM app_state'))).toBe(revision + 1);
});

it('offers a change held by a lock at the next start, kept as a manual backup', async () => {
  const dataDir = folder();
  const dialogs = join(work, `dialogs-${folders}.jsonl`);
  const shown = () => (existsSync(dialogs) ? readFileSync(dialogs, 'utf8').trim().split('\n').map((line) => JSON.parse(line).text as string) : []);
  const env = { DOVRIKA_TEST_MESSAGE_ANSWER: 'ok', DOVRIKA_TEST_DIALOG_LOG: dialogs };
  const first = await open(dataDir, env);
  await storageSettled(first);

  const lock = await holdWriteLock(dataDir);
  try {
    expect(await addEmployee(first, 'R-2', 'ČEKA IVO')).toBe(true);
    await waitFor(() => indicator(first), (seen) => seen.text.includes('Nije spremljeno'), 'not saved');
    // Closing asks first, since the change is not stored; the office closes anyway.
    await closeWindow(first);
  } finally {
    await lock.release();
  }
  expect(shown().at(-1)).toMatch(/^Zadnje promjene nisu spremljene u bazu\. Promjena nije spremljena u bazu\. Razlog: database is locked\./);
  expect(storedNames(dataDir)).toBe('');

  await open(dataDir, env);
  await waitFor(async () => shown(), (texts) => texts.some((t) => t.startsWith('Promjene unesene od')), 'the alert about the kept change');
  const kept = await waitFor(() => sql(dataDir, "SELECT data_json FROM backups WHERE reason = 'ručna'"), (text) => text !== '', 'the kept change');
  expect((JSON.parse(kept) as AppState).employees.map((e) => e.name)).toEqual(['ČEKA IVO']);
});

it('waits for the save of a large register when the window closes right after a change', async () => {
  const dataDir = folder();
  const first = await open(dataDir);
  await storageSettled(first);
  await closeWindow(first);
  const register = generateRegister({ employees: 20, years: 3, seed: 5, workTimeYears: 2, endYear: 2026, targetBytes: 20 * 1024 * 1024 });
  const file = join(work, 'large.json');
  writeFileSync(file, JSON.stringify(register));
  sql(dataDir, `UPDATE app_state SET data_json = readfile('${file}')`);
  const count = Number(sql(dataDir, `SELECT json_array_length(data_json, '$.employees') FROM app_state`));

  const app = await open(dataDir);
  await waitFor(() => indicator(app), (seen) => seen.text.includes('Spremljeno'), 'the large register loaded and saved');
  await storageSettled(app);
  // After the register's closed payroll months.
  expect(await addEmployee(app, 'R-900', 'ZADNJA PROMJENA', '01. 12. 2026.')).toBe(true);
  await closeWindow(app);

  expect(Number(sql(dataDir, `SELECT json_array_length(data_json, '$.employees') FROM app_state`))).toBe(count + 1);
  expect(storedNames(dataDir).split('|')).toContain('ZADNJA PROMJENA');
});

it('closes after a while when the page does not answer at all', async () => {
  const dataDir = folder();
  const app = await open(dataDir);
  await storageSettled(app);
  // A page stuck in a script of its own answers nothing, not even "wait".
  await app.evaluate(`(window.__dovrikaCloseRequest = () => { const until = Date.now() + 120000; while (Date.now() < until); return 'wait'; }, true)`);
  const started = Date.now();
  const ended = new Promise((resolve) => app.process.once('exit', resolve));
  app.process.kill('SIGTERM');
  await ended;
  expect(Date.now() - started).toBeLessThan(60_000);
});
