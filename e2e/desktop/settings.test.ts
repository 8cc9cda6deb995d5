// The data-protection panel in the desktop app: a backup folder chosen through the test seam
// gets its external copy, a backup restored from the list replaces the register in SQLite, and
// the register file is saved through the host's dialog.
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, expect, it } from 'vitest';
import { startDesktop, type Desktop } from '../support/desktop';
import { desktopDriver, type Driver } from '../support/desktopDriver';
import { queryDesktopDatabase, readDesktopRegister, storedRegister } from '../support/storedRegister';
import { waitFor } from '../support/waitFor';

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
async function setMostAbsent(ui: Driver, value: number): Promise<string | null> {
  await ui.type('Najviše odsutnih radnika', String(value));
  await ui.key('Enter');
  return ui.value('Najviše odsutnih radnika');
}

it('writes the external copy into the chosen folder and restores a backup from the list into SQLite', async () => {
  const dataDir = ownFolder('dovrika-settings-data-');
  const backupFolder = ownFolder('dovrika-settings-copies-');
  const savedFile = join(ownFolder('dovrika-settings-file-'), 'registar');
  const app = await startDesktop({ dataDir, env: { DOVRIKA_TEST_FOLDER: backupFolder, DOVRIKA_TEST_MESSAGE_ANSWER: 'ok', DOVRIKA_TEST_SAVE_PATH: savedFile } });
  opened.push(app);
  const ui = desktopDriver(app);
  const ruleStored = (rule: number, what: string) =>
    storedRegister(() => readDesktopRegister(dataDir), (register) => register.maxAbsentEmployees === rule, what);
  await waitFor(() => app.evaluate<number>(`window.dovrikaHost.invoke('list_backup_summaries', {}).then((l) => l.length)`), (n) => n === 1, 'first automatic backup');

  await ui.press('Postavke', { within: '[role="tablist"]' });
  await ui.until(() => ui.count('.settings-view'), 1, 'settings view');
  expect(await setMostAbsent(ui, 2)).toBe('2');
  await ruleStored(2, 'rule stored');

  await ui.press('Odaberi backup mapu', { exact: true });
  const copies = await waitFor(
    () => readdirSync(backupFolder).filter((name) => /^ORVENTA_Dovrika_backup_.+_ručna\.json$/.test(name)),
    (names) => names.length === 1,
    'external copy',
  );
  expect(JSON.parse(readFileSync(join(backupFolder, copies[0]), 'utf8')).maxAbsentEmployees).toBe(2);
  await ui.until(
    () => app.evaluate<string>(`document.querySelector('.storage-rows').innerText`),
    (text) => text.includes(backupFolder) && text.includes(join(backupFolder, copies[0])),
    'folder and copy shown',
  );

  expect(await setMostAbsent(ui, 5)).toBe('5');
  await ruleStored(5, 'second rule stored');
  // The newest backup is the one made when the folder was chosen.
  await ui.press('Vrati ovu kopiju', { within: '.backup-list li', exact: true });
  const restored = await ruleStored(2, 'restored register in SQLite');
  expect(restored.auditLog[0].action).toBe('Vraćena lokalna sigurnosna kopija');
  // The protective backup before the restore holds the register as it was (5).
  const reasons = queryDesktopDatabase(dataDir, "SELECT reason || ':' || json_extract(data_json, '$.maxAbsentEmployees') FROM backups ORDER BY created_at DESC").split('\n');
  expect(reasons[0]).toBe('ručna:5');

  // The register file goes through the host's save dialog, which the web view's download would not.
  await ui.press('Preuzmi datoteku', { exact: true });
  const written = await waitFor(
    () => (existsSync(`${savedFile}.json`) ? readFileSync(`${savedFile}.json`, 'utf8') : ''),
    (text) => text.length > 0,
    'register file saved',
  );
  expect(JSON.parse(written)).toMatchObject({ maxAbsentEmployees: 2, multiCompanyVersion: 1 });
});
