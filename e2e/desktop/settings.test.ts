// The data-protection panel in the desktop app: a backup folder chosen through the test seam
// gets its external copy, a backup restored from the list replaces the register in SQLite, and
// the register file is saved through the host's dialog.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, expect, it } from 'vitest';
import { eventually, startDesktop, type Desktop } from '../support/desktop';

const opened: Desktop[] = [];
const folders: string[] = [];

afterEach(async () => {
  for (const app of opened.splice(0)) await app.close();
  for (const folder of folders.splice(0)) rmSync(folder, { recursive: true, force: true });
});

function ownFolder(prefix: string): string {
  const folder = mkdtempSync(join(tmpdir(), prefix));
  folders.push(folder);
  return folder;
}

/** Sets the presence rule as the office does: type, then Enter. */
function setMostAbsent(app: Desktop, value: number): Promise<boolean> {
  return app.evaluate<boolean>(`(async () => {
    const label = [...document.querySelectorAll('label')].find((l) => l.textContent.trim() === 'Najviše odsutnih radnika');
    const input = document.getElementById(label.htmlFor);
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, '${value}');
    input.dispatchEvent(new Event('input', { bubbles: true }));
    input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    await new Promise((ok) => setTimeout(ok, 60));
    return input.value === '${value}';
  })()`);
}

const click = (app: Desktop, text: string, within = 'document') =>
  app.evaluate<boolean>(`(() => {
    const button = [...${within}.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(text)});
    if (!button) return false;
    button.click();
    return true;
  })()`);

it('writes the external copy into the chosen folder and restores a backup from the list into SQLite', async () => {
  const dataDir = ownFolder('dovrika-settings-data-');
  const backupFolder = ownFolder('dovrika-settings-copies-');
  const savedFile = join(ownFolder('dovrika-settings-file-'), 'registar');
  const app = await startDesktop({ dataDir, env: { DOVRIKA_TEST_FOLDER: backupFolder, DOVRIKA_TEST_MESSAGE_ANSWER: 'ok', DOVRIKA_TEST_SAVE_PATH: savedFile } });
  opened.push(app);
  const database = join(dataDir, 'lumeta.sqlite3');
  const storedRule = () => Promise.resolve(Number(execFileSync('sqlite3', [database, "SELECT json_extract(data_json, '$.maxAbsentEmployees') FROM app_state"], { encoding: 'utf8' }).trim()));
  await eventually(() => app.evaluate<number>(`window.dovrikaHost.invoke('list_backup_summaries', {}).then((l) => l.length)`), (n) => n === 1, 'first automatic backup');

  expect(await app.evaluate<boolean>(`(() => { const tab = [...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.trim().startsWith('Postavke')); tab?.click(); return !!tab; })()`)).toBe(true);
  await eventually(() => app.evaluate<boolean>(`!!document.querySelector('.settings-view')`), (v) => v, 'settings view');
  expect(await setMostAbsent(app, 2)).toBe(true);
  await eventually(storedRule, (n) => n === 2, 'rule stored');

  expect(await click(app, 'Odaberi backup mapu')).toBe(true);
  const copies = await eventually(
    () => Promise.resolve(readdirSync(backupFolder).filter((name) => /^ORVENTA_Dovrika_backup_.+_ručna\.json$/.test(name))),
    (names) => names.length === 1,
    'external copy',
  );
  expect(JSON.parse(readFileSync(join(backupFolder, copies[0]), 'utf8')).maxAbsentEmployees).toBe(2);
  await eventually(
    () => app.evaluate<string>(`document.querySelector('.storage-rows').innerText`),
    (text) => text.includes(backupFolder) && text.includes(join(backupFolder, copies[0])),
    'folder and copy shown',
  );

  expect(await setMostAbsent(app, 5)).toBe(true);
  await eventually(storedRule, (n) => n === 5, 'second rule stored');
  // The newest backup is the one made when the folder was chosen.
  expect(await click(app, 'Vrati ovu kopiju', "document.querySelector('.backup-list li')")).toBe(true);
  await eventually(storedRule, (n) => n === 2, 'restored register in SQLite');
  const audit = execFileSync('sqlite3', [database, "SELECT json_extract(data_json, '$.auditLog[0].action') FROM app_state"], { encoding: 'utf8' }).trim();
  expect(audit).toBe('Vraćena lokalna sigurnosna kopija');
  // The protective backup before the restore holds the register as it was (5).
  const reasons = execFileSync('sqlite3', [database, "SELECT reason || ':' || json_extract(data_json, '$.maxAbsentEmployees') FROM backups ORDER BY created_at DESC"], { encoding: 'utf8' }).trim().split('\n');
  expect(reasons[0]).toBe('ručna:5');

  // The register file goes through the host's save dialog, which the web view's download would not.
  expect(await click(app, 'Preuzmi datoteku')).toBe(true);
  const written = await eventually(
    () => Promise.resolve(existsSync(`${savedFile}.json`) ? readFileSync(`${savedFile}.json`, 'utf8') : ''),
    (text) => text.length > 0,
    'register file saved',
  );
  expect(JSON.parse(written)).toMatchObject({ maxAbsentEmployees: 2, multiCompanyVersion: 1 });
});
