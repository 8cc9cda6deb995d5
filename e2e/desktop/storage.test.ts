import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, expect, it } from 'vitest';
import { eventually, startDesktop, type Desktop } from '../support/desktop';

interface DatabaseInfo {
  path: string;
  revision: number | null;
  updatedAt: string | null;
}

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

const invoke = <T>(app: Desktop, command: string) => app.evaluate<T>(`window.dovrikaHost.invoke(${JSON.stringify(command)}, {})`);
const revision = (app: Desktop) => invoke<DatabaseInfo>(app, 'database_info').then((info) => info.revision);
const backupReasons = (app: Desktop) => invoke<Array<{ reason: string }>>(app, 'list_backups').then((list) => list.map((b) => b.reason));
const storedNames = (app: Desktop) =>
  invoke<{ employees?: Array<{ name: string }> } | null>(app, 'load_app_state').then((doc) => (doc?.employees ?? []).map((e) => e.name));
const pageShows = (app: Desktop, text: string) => app.evaluate<boolean>(`document.body.innerText.includes(${JSON.stringify(text)})`);

/** Adds an employee through the employee form, as the office would. */
function addEmployee(app: Desktop, employee: { code: string; name: string; oib: string; started: string }): Promise<boolean> {
  return app.evaluate<boolean>(`(async () => {
    const pause = () => new Promise((ok) => setTimeout(ok, 60));
    const button = (text, within = document) => [...within.querySelectorAll('button')].find((b) => b.textContent.trim() === text);
    const type = (input, value) => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, value);
      input.dispatchEvent(new Event('input', { bubbles: true }));
    };
    const labelled = (text) => document.getElementById([...document.querySelectorAll('label')].find((l) => l.textContent.trim() === text).htmlFor);
    const employee = ${JSON.stringify(employee)};
    button('+ Dodaj zaposlenika').click();
    await pause();
    type(labelled('Šifra radnika'), employee.code);
    type(labelled('Ime i prezime'), employee.name);
    type(labelled('OIB / osobni identifikator'), employee.oib);
    const started = document.querySelector('input[aria-label="Datum zaposlenja"]');
    type(started, employee.started);
    started.dispatchEvent(new FocusEvent('blur'));
    await pause();
    button('Ne', document.querySelector('[role="group"][aria-label^="Je li radnik radio"]')).click();
    await pause();
    button('Da', document.querySelector('[role="group"][aria-label^="Je li ovo prvo zaposlenje"]')).click();
    await pause();
    button('Spremi radnika').click();
    await pause();
    return ![...document.querySelectorAll('h2')].some((h) => h.textContent === 'Dodaj radnika');
  })()`);
}

it('stores every change at the host, counting the revision, and loads it again after a reload', async () => {
  const app = await open();
  // The new register is saved once at start, and the day's automatic backup is made.
  await eventually(() => revision(app), (r) => r === 1, 'first save');
  await eventually(() => backupReasons(app), (r) => r.length === 1, 'first automatic backup');
  expect(await backupReasons(app)).toEqual(['automatska']);

  expect(await addEmployee(app, { code: 'R-7', name: 'HORVAT ANA', oib: '12345678903', started: '01. 03. 2020.' })).toBe(true);
  await eventually(() => revision(app), (r) => r === 2, 'save of the change');
  expect(await storedNames(app)).toEqual(['HORVAT ANA']);

  await app.reload();
  // The loaded register counts as a change and is saved once more; the day already has its backup.
  await eventually(() => revision(app), (r) => r === 3, 'save after the reload');
  await app.evaluate(`([...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.includes('Radnici')).click(), true)`);
  await eventually(() => pageShows(app, 'HORVAT ANA'), (shown) => shown, 'the employee in the list');
  await new Promise((ok) => setTimeout(ok, 500));
  expect(await backupReasons(app)).toEqual(['automatska']);
  expect(await revision(app)).toBe(3);
});

it('keeps a stored register it cannot read, and the changes made meanwhile once it can', async () => {
  const dataDir = ownFolder();
  const first = await open({ dataDir });
  await eventually(() => revision(first), (r) => r === 1, 'first save');
  await eventually(() => backupReasons(first), (r) => r.length === 1, 'first automatic backup');
  await first.close();

  const database = join(dataDir, 'lumeta.sqlite3');
  const read = (sql: string) => execFileSync('sqlite3', [database, sql], { encoding: 'utf8' }).trim();
  const good = join(ownFolder(), 'register.json');
  execFileSync('sqlite3', [database, `SELECT writefile('${good}', data_json) FROM app_state`]);
  const broken = '{"company": "Lumeta d.o.o.", "employees": [';
  execFileSync('sqlite3', [database, `UPDATE app_state SET data_json = '${broken}', revision = 41`]);

  const dialogs = join(ownFolder(), 'dialogs.jsonl');
  const shown = async () => (existsSync(dialogs) ? readFileSync(dialogs, 'utf8').trim().split('\n').map((line) => JSON.parse(line).text as string) : []);
  const env = { DOVRIKA_TEST_MESSAGE_ANSWER: 'ok', DOVRIKA_TEST_DIALOG_LOG: dialogs };
  const second = await open({ dataDir, env });
  const messages = await eventually(shown, (texts) => texts.length > 0, 'the alert');
  expect(messages[0]).toMatch(/^Spremljene podatke nije moguće učitati\.\n\nRazlog, za osobu koja održava računalo: /);
  // Held changes are not saved, and the indicator never says they are.
  await eventually(() => pageShows(second, 'Nije spremljeno'), (on) => on, 'the page running');

  expect(await addEmployee(second, { code: 'R-8', name: 'KOVAČ IVO', oib: '12345678903', started: '01. 03. 2020.' })).toBe(true);
  await new Promise((ok) => setTimeout(ok, 1500));
  expect(read('SELECT data_json, revision FROM app_state')).toBe(`${broken}|41`);
  expect(read('SELECT count(*) FROM backups')).toBe('1');
  await second.close();

  // Once the stored register reads again, the changes of the held session are kept as a backup.
  execFileSync('sqlite3', [database, `UPDATE app_state SET data_json = readfile('${good}')`]);
  const third = await open({ dataDir, env });
  const after = await eventually(shown, (texts) => texts.some((t) => t.startsWith('Promjene unesene od')), 'the alert about the kept changes');
  // Closing the held session asked first, since its change was not stored at the host.
  expect(after[1]).toMatch(/^Zadnje promjene nisu spremljene u bazu\./);
  expect(after.at(-1)).toMatch(/^Promjene unesene od .+, dok spremljeni podaci nisu bili dostupni, nisu spremljene u bazu\./);
  const kept = await eventually(
    () => invoke<Array<{ reason: string; data: { employees: Array<{ name: string }> } }>>(third, 'list_backups'),
    (list) => list.some((b) => b.reason === 'ručna'),
    'the kept changes',
  );
  expect(kept.find((b) => b.reason === 'ručna')!.data.employees.map((e) => e.name)).toEqual(['KOVAČ IVO']);
  expect(await storedNames(third)).toEqual([]);
});
