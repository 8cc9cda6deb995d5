import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, expect, it } from 'vitest';
import type { AppState } from '../../ui/domain';
import { startDesktop, storageSettled, type Desktop } from '../support/desktop';
import { desktopDriver } from '../support/desktopDriver';
import { addEmployee } from '../support/employeeForm';
import { DESKTOP_DATABASE_FILE, queryDesktopDatabase, readDesktopRegister } from '../support/storedRegister';
import { waitFor } from '../support/waitFor';

const opened: Desktop[] = [];
const folders: string[] = [];

afterEach(async () => {
  for (const app of opened.splice(0)) await app.close();
  for (const folder of folders.splice(0)) rmSync(folder, { recursive: true, force: true });
});

async function open(options: Parameters<typeof startDesktop>[0] = {}): Promise<Desktop> {
  const app = await startDesktop(options);
  opened.push(app);
  return app;
}

function ownFolder(): string {
  const folder = mkdtempSync(join(tmpdir(), 'dovrika-storage-'));
  folders.push(folder);
  return folder;
}

// Read from the database file itself; nothing there before the host's first write.
const query = (app: Desktop, sql: string) => (existsSync(join(app.dataDir, DESKTOP_DATABASE_FILE)) ? queryDesktopDatabase(app.dataDir, sql) : '');
const revision = (app: Desktop) => Number(query(app, 'SELECT revision FROM app_state WHERE id = 1'));
const backupReasons = (app: Desktop) => query(app, 'SELECT reason FROM backups ORDER BY created_at DESC').split('\n').filter(Boolean);
const storedNames = (app: Desktop) => (readDesktopRegister(app.dataDir)?.employees ?? []).map((e) => e.name);

it('stores every change at the host, counting the revision, and loads it again after a reload', async () => {
  const app = await open();
  // The new register is saved once at start, and the day's automatic backup is made.
  await waitFor(() => revision(app), (r) => r === 1, 'first save');
  await waitFor(() => backupReasons(app), (r) => r.length === 1, 'first automatic backup');
  expect(backupReasons(app)).toEqual(['automatska']);

  const ui = desktopDriver(app);
  expect(await addEmployee(ui, { code: 'R-7', name: 'HORVAT ANA', oib: '12345678903', started: '01. 03. 2020.' })).toBe(true);
  await waitFor(() => revision(app), (r) => r === 2, 'save of the change');
  expect(storedNames(app)).toEqual(['HORVAT ANA']);

  await app.reload();
  // The loaded register counts as a change and is saved once more; the day already has its backup.
  await waitFor(() => revision(app), (r) => r === 3, 'save after the reload');
  await ui.press('Radnici', { within: '[role="tablist"]' });
  await ui.until(() => ui.shows('HORVAT ANA'), true, 'the employee in the list');
  await storageSettled(app);
  expect(backupReasons(app)).toEqual(['automatska']);
  expect(revision(app)).toBe(3);
});

it('keeps a stored register it cannot read, and the changes made meanwhile once it can', async () => {
  const dataDir = ownFolder();
  const first = await open({ dataDir });
  await waitFor(() => revision(first), (r) => r === 1, 'first save');
  await waitFor(() => backupReasons(first), (r) => r.length === 1, 'first automatic backup');
  await first.close();

  const read = (sql: string) => queryDesktopDatabase(dataDir, sql);
  const good = join(ownFolder(), 'register.json');
  read(`SELECT writefile('${good}', data_json) FROM app_state`);
  const broken = '{"company": "Lumeta d.o.o.", "employees": [';
  read(`UPDATE app_state SET data_json = '${broken}', revision = 41`);

  const dialogs = join(ownFolder(), 'dialogs.jsonl');
  const shown = async () => (existsSync(dialogs) ? readFileSync(dialogs, 'utf8').trim().split('\n').map((line) => JSON.parse(line).text as string) : []);
  const env = { DOVRIKA_TEST_MESSAGE_ANSWER: 'ok', DOVRIKA_TEST_DIALOG_LOG: dialogs };
  const second = await open({ dataDir, env });
  const messages = await waitFor(shown, (texts) => texts.length > 0, 'the alert');
  expect(messages[0]).toMatch(/^Spremljene podatke nije moguće učitati\.\n\nRazlog, za osobu koja održava računalo: /);
  // Held changes are not saved, and the indicator never says they are.
  const held = desktopDriver(second);
  await held.until(() => held.shows('Nije spremljeno'), true, 'the page running');

  expect(await addEmployee(held, { code: 'R-8', name: 'KOVAČ IVO', oib: '12345678903', started: '01. 03. 2020.' })).toBe(true);
  await storageSettled(second, { held: true });
  expect(read('SELECT data_json, revision FROM app_state')).toBe(`${broken}|41`);
  expect(read('SELECT count(*) FROM backups')).toBe('1');
  await second.close();

  // Once the stored register reads again, the changes of the held session are kept as a backup.
  read(`UPDATE app_state SET data_json = readfile('${good}')`);
  const third = await open({ dataDir, env });
  const after = await waitFor(shown, (texts) => texts.some((t) => t.startsWith('Promjene unesene od')), 'the alert about the kept changes');
  // Closing the held session asked first, since its change was not stored at the host.
  expect(after[1]).toMatch(/^Zadnje promjene nisu spremljene u bazu\./);
  expect(after.at(-1)).toMatch(/^Promjene unesene od .+, dok spremljeni podaci nisu bili dostupni, nisu spremljene u bazu\./);
  const kept = await waitFor(() => query(third, "SELECT data_json FROM backups WHERE reason = 'ručna'"), (text) => text !== '', 'the kept changes');
  expect((JSON.parse(kept) as AppState).employees.map((e) => e.name)).toEqual(['KOVAČ IVO']);
  expect(storedNames(third)).toEqual([]);
});
