// The real binary: the page calls all nine commands through window.dovrikaHost, the state is
// checked in the database file itself.
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { startDesktop, storageSettled, type Desktop } from '../support/desktop';
import { queryDesktopDatabase } from '../support/storedRegister';
import { waitFor } from '../support/waitFor';

const invoke = (desktop: Desktop, command: string, args: unknown = {}) =>
  desktop.evaluate<unknown>(`window.dovrikaHost.invoke(${JSON.stringify(command)}, ${JSON.stringify(args)})`);

function readLines(file: string): unknown[] {
  if (!existsSync(file)) return [];
  return readFileSync(file, 'utf8').split('\n').filter(Boolean).map((line) => JSON.parse(line));
}

// Each test has a binary and a data directory of its own.
describe('the desktop host', () => {
  let desktop: Desktop;
  let work: string;
  let database: string;
  const sql = (query: string) => queryDesktopDatabase(desktop.dataDir, query);
  const paths = () => ({
    exportFile: join(work, 'izvoz', 'Evidencija'),
    backupFolder: join(work, 'kopije'),
    dialogLog: join(work, 'dialogs.log'),
    openLog: join(work, 'opened.log'),
    downloads: join(work, 'preuzimanja'),
    printed: join(work, 'ispis.pdf'),
  });

  beforeEach(async () => {
    work = mkdtempSync(join(tmpdir(), 'dovrika-e2e-'));
    mkdirSync(join(work, 'izvoz'));
    mkdirSync(join(work, 'preuzimanja'));
    desktop = await startDesktop({
      dataDir: join(work, 'podaci', 'dovrika'),
      env: {
        DOVRIKA_TEST_SAVE_PATH: paths().exportFile,
        DOVRIKA_TEST_DIALOG_LOG: paths().dialogLog,
        DOVRIKA_TEST_OPEN_FOLDER_LOG: paths().openLog,
        DOVRIKA_TEST_FOLDER: paths().backupFolder,
        DOVRIKA_TEST_MESSAGE_ANSWER: 'cancel',
        DOVRIKA_TEST_DOWNLOAD_DIR: paths().downloads,
        DOVRIKA_TEST_PRINT_PDF: paths().printed,
      },
    });
    database = join(desktop.dataDir, 'lumeta.sqlite3');
    await storageSettled(desktop);
  });

  afterEach(async () => {
    await desktop?.close();
    if (work) rmSync(work, { recursive: true, force: true });
  });

  it('offers the bridge to the page before its scripts run', async () => {
    // The page asks for its register at start and stores the first one at once; it can only
    // have done so through the host if the bridge was there before the page's own script.
    expect(Number(sql('SELECT count(*) FROM app_state'))).toBe(1);
    expect(await desktop.evaluate<string>('document.title')).toBe('ORVENTA Dovrika');
    expect(await desktop.evaluate<boolean>(`delete window.dovrikaHost`)).toBe(false);
    expect(await desktop.evaluate<string[]>('Object.keys(window.dovrikaHost)')).toEqual(['invoke', 'invokeText', 'chooseFolder', 'message', 'savePdf']);
  });

  it('stores the register sorted and compact, counts revisions and loads it back', async () => {
    const base = Number(sql('SELECT revision FROM app_state'));
    const document = { zaposlenici: [{ prezime: 'Šimić', ime: 'Đurđa', sati: 7.5 }], aktivna: 'c-1', multiCompanyVersion: 1 };
    const first = (await invoke(desktop, 'save_app_state', { data: document })) as { path: string; revision: number; updatedAt: string };
    expect(first.path).toBe(database);
    expect(first.revision).toBe(base + 1);
    expect(first.updatedAt).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{3}|\.\d{6}|\.\d{9})?\+00:00$/);
    const second = (await invoke(desktop, 'save_app_state', { data: { ...document, aktivna: 'c-2' } })) as typeof first;
    expect(second.revision).toBe(base + 2);
    expect(second.updatedAt > first.updatedAt).toBe(true);
    expect(await invoke(desktop, 'database_info')).toEqual(second);

    const stored = `{"aktivna":"c-2","multiCompanyVersion":1,"zaposlenici":[{"ime":"Đurđa","prezime":"Šimić","sati":7.5}]}`;
    expect(sql('SELECT data_json FROM app_state WHERE id = 1')).toBe(stored);
    expect(sql('SELECT revision FROM app_state')).toBe(String(base + 2));
    expect(sql('PRAGMA journal_mode')).toBe('wal');
    expect(await invoke(desktop, 'load_app_state')).toEqual({ ...document, aktivna: 'c-2' });
    expect(await desktop.evaluate<string[]>(`window.dovrikaHost.invoke('load_app_state', {}).then(Object.keys)`)).toEqual([
      'aktivna',
      'multiCompanyVersion',
      'zaposlenici',
    ]);
  });

  it('carries registers larger than a channel message both ways', async () => {
    // Well over the size that travels inside a channel message, with texts that need escaping and
    // characters of every UTF-8 length.
    const made = `({ multiCompanyVersion: 1, zapisi: Array.from({ length: 30000 }, (_, i) => ({ id: 'w-' + i, napomena: 'Rad "na terenu" \\\\ Čakovec\\n đ € 😀 \\u2028' + i, sati: i % 9 })) })`;
    const saved = await desktop.evaluate<{ revision: number }>(`window.dovrikaHost.invoke('save_app_state', { data: ${made} })`);
    expect(Number(sql('SELECT revision FROM app_state'))).toBe(saved.revision);
    expect(Number(sql('SELECT length(data_json) FROM app_state'))).toBeGreaterThan(1_000_000);
    expect(sql(`SELECT json_extract(data_json, '$.zapisi[29999].napomena') FROM app_state`)).toBe('Rad "na terenu" \\ Čakovec\n đ € 😀 \u202829999');
    expect(await desktop.evaluate<boolean>(`window.dovrikaHost.invoke('load_app_state', {}).then((back) => JSON.stringify(back) === JSON.stringify(${made}))`)).toBe(true);
    // A large argument that fails still answers with the failure text.
    await expect(desktop.evaluate(`window.dovrikaHost.invoke('create_backup', { data: ${made}, reason: null })`)).rejects.toThrow(
      'Naredba create_backup: argument "reason" mora biti tekst.',
    );
  });

  it('takes an argument text written in pieces, sliced without splitting a character', async () => {
    // Astral characters are two UTF-16 units; with an odd prefix a slice limit falls between them.
    const made = `(() => {
      const long = '😀'.repeat(700000) + 'ž';
      const pieces = ['{"data":{"t":"x', long.slice(0, 1000), long.slice(1000), '","n":[1,2]}}'];
      return window.dovrikaHost.invokeText('save_app_state', pieces).then(() => true);
    })()`;
    expect(await desktop.evaluate<boolean>(made)).toBe(true);
    expect(Number(sql(`SELECT length(json_extract(data_json, '$.t')) FROM app_state`))).toBe(700002);
    expect(sql(`SELECT json_extract(data_json, '$.t') = 'x' || (SELECT group_concat('😀', '') FROM generate_series(1, 700000)) || 'ž' FROM app_state`)).toBe('1');
    expect(sql(`SELECT json_extract(data_json, '$.n[1]') FROM app_state`)).toBe('2');
    // The page writes characters beyond ASCII as escapes; the register is stored with the characters.
    await desktop.evaluate(`window.dovrikaHost.invokeText('save_app_state', ['{"data":{"ime":"\\\\u0110ur\\\\u0111a \\\\ud83d\\\\ude00"}}']).then(() => true)`);
    expect(sql('SELECT data_json FROM app_state')).toBe('{"ime":"Đurđa 😀"}');
  });

  it('fails the load of a large stored text damaged inside with the reader\'s message', async () => {
    // Its outline and UTF-8 are sound, so only the page's reading of the answer finds the damage.
    const kept = join(work, 'kept-register.json');
    sql(`SELECT writefile('${kept}', data_json) FROM app_state`);
    const damaged = `{"napomena":"Čakovec","zapisi":[${'1,'.repeat(60000)},2]}`;
    sql(`UPDATE app_state SET data_json = '${damaged}'`);
    await expect(invoke(desktop, 'load_app_state')).rejects.toThrow(/JSON/);
    sql(`UPDATE app_state SET data_json = readfile('${kept}')`);
  });

  it('rejects with the failure text and keeps the register', async () => {
    const before = sql('SELECT data_json || revision FROM app_state');
    const revision = Number(sql('SELECT revision FROM app_state'));
    const cases: [string, unknown, string][] = [
      ['nema_je', {}, 'Nepoznata naredba "nema_je".'],
      ['save_app_state', {}, 'Naredba save_app_state: nedostaje argument "data".'],
      ['create_backup', { data: {}, reason: 5 }, 'Naredba create_backup: argument "reason" mora biti tekst.'],
    ];
    for (const [command, args, failure] of cases) await expect(invoke(desktop, command, args)).rejects.toThrow(failure);
    // Deeper than any register: refused, and the host keeps answering.
    await expect(
      desktop.evaluate(`(() => { let d = 0; for (let i = 0; i < 3000; i++) d = [d]; return window.dovrikaHost.invoke('save_app_state', { data: d }); })()`),
    ).rejects.toThrow(/too deep/);
    expect(sql('SELECT data_json || revision FROM app_state')).toBe(before);
    expect(await invoke(desktop, 'database_info')).toMatchObject({ revision });
  });

  it('keeps backups inside and copies them to the chosen folder', async () => {
    const folder = await desktop.evaluate<string | null>(`window.dovrikaHost.chooseFolder({ title: 'Odaberite mapu' })`);
    expect(folder).toBe(paths().backupFolder);
    const storage = (await invoke(desktop, 'set_backup_directory', { path: `  ${folder}  ` })) as Record<string, unknown>;
    expect(storage).toEqual({
      databasePath: database,
      backupDirectory: paths().backupFolder,
      lastExternalBackupAt: null,
      lastExternalBackupFile: null,
      lastError: null,
    });
    const kept = Number(sql('SELECT count(*) FROM backups'));
    const list = (await invoke(desktop, 'create_backup', { data: { b: 1, a: 'ručna' }, reason: 'ručna' })) as {
      id: string;
      createdAt: string;
      reason: string;
      data: unknown;
    }[];
    expect(list).toHaveLength(Math.min(kept + 1, 12));
    expect(list[0].id).toBe(`ručna-${list[0].createdAt}`);
    expect(list[0].data).toEqual({ a: 'ručna', b: 1 });
    expect(await invoke(desktop, 'list_backups')).toEqual(list);
    expect(sql(`SELECT data_json FROM backups WHERE id = '${list[0].id}'`)).toBe('{"a":"ručna","b":1}');

    const info = (await invoke(desktop, 'backup_storage_info')) as Record<string, string | null>;
    expect(info.lastExternalBackupAt).toBe(list[0].createdAt);
    expect(info.lastError).toBeNull();
    const copy = info.lastExternalBackupFile as string;
    expect(readdirSync(paths().backupFolder)).toEqual([copy.slice(paths().backupFolder.length + 1)]);
    expect(copy).toMatch(/ORVENTA_Dovrika_backup_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d(\.\d+)?_00-00_ručna\.json$/);
    expect(readFileSync(copy, 'utf8')).toBe('{\n  "a": "ručna",\n  "b": 1\n}');
    expect(readFileSync(join(desktop.dataDir, 'backup-settings.json'), 'utf8')).toContain(`"lastExternalBackupFile": ${JSON.stringify(copy)}`);
  });

  it('opens the storage folders through the platform layer', async () => {
    const chosen = await desktop.evaluate<string>(`window.dovrikaHost.chooseFolder({ title: 'Odaberite mapu' })`);
    await invoke(desktop, 'set_backup_directory', { path: chosen });
    expect(await invoke(desktop, 'open_storage_directory', { target: 'backup' })).toBeNull();
    expect(await invoke(desktop, 'open_storage_directory', { target: 'data' })).toBeNull();
    expect(readFileSync(paths().openLog, 'utf8').split('\n').filter(Boolean)).toEqual([paths().backupFolder, desktop.dataDir]);
    await invoke(desktop, 'set_backup_directory', { path: null });
    await expect(invoke(desktop, 'open_storage_directory', { target: 'backup' })).rejects.toThrow('Mapa za sigurnosne kopije još nije odabrana.');
  });

  it('saves export files through the save dialog', async () => {
    const bytes = [80, 75, 3, 4, 0, 255, 10];
    const written = await invoke(desktop, 'save_export_file', { suggestedName: 'Evidencija 2025.xlsx', bytes });
    expect(written).toBe(`${paths().exportFile}.xlsx`);
    expect([...readFileSync(`${paths().exportFile}.xlsx`)]).toEqual(bytes);
    const save = readLines(paths().dialogLog).find((entry) => (entry as { dialog: string }).dialog === 'save');
    expect(save).toEqual({
      dialog: 'save',
      title: 'Spremi Excel izvještaj',
      suggestedName: 'Evidencija 2025.xlsx',
      filter: 'Excel radna knjiga (*.xlsx)',
      answer: paths().exportFile,
    });
  });

  it('routes alerts and messages to the native message box', async () => {
    const answer = await desktop.evaluate<string>(
      `window.dovrikaHost.message('Obrisati zapis?', { title: 'Potvrda', kind: 'warning', okLabel: 'Obriši', cancelLabel: 'Odustani' })`,
    );
    expect(answer).toBe('Odustani');
    await desktop.evaluate(`(window.alert('Spremanje nije uspjelo.'), true)`);
    await desktop.evaluate(`window.dovrikaHost.invoke('database_info', {})`); // answered after the alert
    const messages = readLines(paths().dialogLog).filter((entry) => (entry as { dialog: string }).dialog === 'message');
    expect(messages).toEqual([
      { dialog: 'message', text: 'Obrisati zapis?', title: 'Potvrda', kind: 'warning', okLabel: 'Obriši', cancelLabel: 'Odustani', answer: 'Odustani' },
      { dialog: 'message', text: 'Spremanje nije uspjelo.', title: '', kind: '', okLabel: 'U redu', cancelLabel: '', answer: 'U redu' },
    ]);
  });

  it('saves downloads of the page and prints it', async () => {
    const name = 'ORVENTA_Dovrika_backup_2025_2025-03-14.json';
    await desktop.evaluate(`(() => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob(['{"a":"č"}'], { type: 'application/json' }));
      link.download = ${JSON.stringify(name)};
      document.body.appendChild(link);
      link.click();
      link.remove();
      return true;
    })()`);
    const file = join(paths().downloads, name);
    await waitFor(() => readFileSync(file, 'utf8'), (text) => text === '{"a":"č"}', 'the download');
    expect(readFileSync(file, 'utf8')).toBe('{"a":"č"}');

    await desktop.evaluate(`(window.print(), true)`);
    await waitFor(() => readFileSync(paths().printed).subarray(0, 5).toString(), (start) => start === '%PDF-', 'the printed file');
    expect(readFileSync(paths().printed).subarray(0, 5).toString()).toBe('%PDF-');
  });

  it('stays on its own pages and offers the bridge nowhere else', async () => {
    // The page asks to go, and the frame stops loading: the host refused or the page went.
    const asked = desktop.client.Page.frameRequestedNavigation();
    const stopped = desktop.client.Page.frameStoppedLoading();
    await desktop.evaluate(`(location.href = 'https://example.org/', true)`);
    expect((await asked).url).toBe('https://example.org/');
    await stopped;
    expect(await desktop.evaluate<string>('location.href')).toBe('app://dovrika/index.html');
    expect(await desktop.evaluate<string>(`typeof window.dovrikaHost`)).toBe('object');
    // The scheme serves the three files of the page and answers waiting for it, nothing else.
    const status = (url: string) =>
      desktop.evaluate<number>(`new Promise((ok) => { const x = new XMLHttpRequest(); x.open('GET', ${JSON.stringify(url)});
        x.onload = () => ok(x.status); x.onerror = () => ok(-1); x.send(); })`);
    expect(await status('app://dovrika/app.js')).toBe(200);
    for (const url of ['app://dovrika/../../etc/passwd', 'app://dovrika/lumeta.sqlite3', 'app://dovrika/__answer/none', 'app://other/index.html'])
      expect(await status(url), url).not.toBe(200);
  });

  it('starts anew against the same data on reload', async () => {
    const revision = Number(sql('SELECT revision FROM app_state'));
    await desktop.reload();
    const info = (await invoke(desktop, 'database_info')) as { revision: number; path: string };
    expect(info.path).toBe(database);
    expect(info.revision).toBeGreaterThanOrEqual(revision);
  });
});
