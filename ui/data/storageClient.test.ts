// The storage client with and without the host, over the web view's database.
import { IDBFactory } from 'fake-indexeddb';
import { describe, expect, it } from 'vitest';
import type { DovrikaHost } from './host/hostBridge';
import { APP_DATA_STORE, BACKUPS_STORE, CURRENT_KEY, LOCAL_DATABASE_NAME, inLocalStore, openLocalStore } from './browser/localStore';
import { createStorageClient } from './storageClient';
import type { BackupEntry } from './types';

const register = (company: string) => ({ multiCompanyVersion: 1, activeCompanyId: 'initial-company', company, companies: [] });

/** A host answering like the real one, with failures by command. */
function fakeHost(failing: Record<string, string> = {}) {
  const calls: Array<{ command: string; args: Record<string, unknown> }> = [];
  let stored: unknown = null;
  const backups: BackupEntry[] = [];
  const host: DovrikaHost = {
    async invoke(command, args) {
      calls.push({ command, args });
      if (failing[command]) throw new Error(failing[command]);
      switch (command) {
        case 'load_app_state':
          return stored;
        case 'save_app_state':
          stored = args.data;
          return { path: '/d/lumeta.sqlite3', updatedAt: '2025-03-14T09:26:53.589+00:00', revision: calls.length };
        case 'list_backups':
          return backups;
        case 'list_backup_summaries':
          return backups.map(({ id, createdAt, reason }) => ({ id, createdAt, reason }));
        case 'load_backup': {
          const found = backups.find((b) => b.id === args.id);
          if (!found) throw new Error('Sigurnosna kopija nije pronađena.');
          return found;
        }
        case 'create_backup':
          backups.unshift({ id: `${args.reason}-x`, createdAt: '2025-03-14T09:26:53.589+00:00', reason: String(args.reason), data: args.data });
          return args.withoutDocuments ? backups.map(({ id, createdAt, reason }) => ({ id, createdAt, reason })) : backups;
        default:
          throw new Error(`unknown ${command}`);
      }
    },
    chooseFolder: async () => null,
    message: async () => 'OK',
  };
  return { host, calls, setStored: (value: unknown) => (stored = value) };
}

function clock(start: string) {
  let time = Date.parse(start);
  return {
    now: () => new Date(time),
    advance: (ms: number) => (time += ms),
  };
}

describe('without the host', () => {
  it('keeps what a protective backup protects beside its reason, and lists backups without it as before', async () => {
    const indexedDb = new IDBFactory();
    let time = Date.parse('2025-03-14T09:00:00.000Z');
    const client = createStorageClient({ host: () => undefined, indexedDb: () => indexedDb, now: () => new Date(time++) });
    await client.backupDocument(register('A'), 'ručna');
    await client.backupDocument(register('A'), 'ručna', 'prije vraćanja kopije');
    expect(await client.listBackups()).toEqual([
      { id: 'ručna-2025-03-14T09:00:00.001Z', createdAt: '2025-03-14T09:00:00.001Z', reason: 'ručna', label: 'prije vraćanja kopije' },
      { id: 'ručna-2025-03-14T09:00:00.000Z', createdAt: '2025-03-14T09:00:00.000Z', reason: 'ručna' },
    ]);
  });

  it('keeps the register under "current" and clears it', async () => {
    const indexedDb = new IDBFactory();
    const client = createStorageClient({ host: () => undefined, indexedDb: () => indexedDb });
    await expect(client.loadStoredDocument()).resolves.toEqual({ kind: 'nothing' });
    await client.saveDocument(register('A'));
    await client.saveDocument(register('B'));
    await expect(client.loadDocument()).resolves.toEqual(register('B'));
    await expect(inLocalStore(APP_DATA_STORE, 'readonly', (s) => s.get(CURRENT_KEY), () => indexedDb)).resolves.toEqual(register('B'));
    await client.clearLocalDocument();
    await expect(client.loadDocument()).resolves.toBeNull();
  });

  it('keeps the newest twelve backups, newest first, each a copy made at that time', async () => {
    const indexedDb = new IDBFactory();
    const time = clock('2025-03-14T09:00:00.000Z');
    const client = createStorageClient({ host: () => undefined, indexedDb: () => indexedDb, now: time.now });
    const document = register('A') as Record<string, unknown>;
    for (let i = 1; i <= 13; i += 1) {
      document.company = `A${i}`;
      await expect(client.backupDocument(document, i === 13 ? 'ručna' : 'automatska')).resolves.toBe(true);
      time.advance(60_000);
    }
    const list = await client.listBackups();
    expect(list).toHaveLength(12);
    expect(list[0]).toEqual({ id: 'ručna-2025-03-14T09:12:00.000Z', createdAt: '2025-03-14T09:12:00.000Z', reason: 'ručna' });
    const documents = await Promise.all(list.map(async (e) => {
      const reading = await client.readBackup(e.id);
      return reading.ok ? (reading.entry.data as { company: string }).company : reading.failure;
    }));
    expect(documents).toEqual(Array.from({ length: 12 }, (_, i) => `A${13 - i}`));
    expect(list.some((e) => e.createdAt === '2025-03-14T09:00:00.000Z')).toBe(false);
  });

  it('lists the readable backups when one stored record is not a backup', async () => {
    const indexedDb = new IDBFactory();
    const client = createStorageClient({ host: () => undefined, indexedDb: () => indexedDb, now: () => new Date('2025-03-14T09:00:00.000Z') });
    await client.backupDocument(register('A'), 'ručna');
    await inLocalStore(BACKUPS_STORE, 'readwrite', (s) => s.put({ id: 'broken', data: 1 }), () => indexedDb);
    expect((await client.listBackups()).map((e) => e.id)).toEqual(['ručna-2025-03-14T09:00:00.000Z']);
  });

  it('answers plainly when the page has no indexed database', async () => {
    const client = createStorageClient({ host: () => undefined, indexedDb: () => undefined });
    await expect(openLocalStore(() => undefined)).rejects.toThrow();
    await expect(client.loadStoredDocument()).resolves.toEqual({ kind: 'nothing' });
    await expect(client.saveDocument(register('A'))).resolves.toEqual({ ok: false, failure: 'Preglednik nema lokalnu bazu podataka.' });
    await expect(client.clearLocalDocument()).resolves.toBeUndefined();
    await expect(client.listBackups()).resolves.toEqual([]);
    await expect(client.backupDocument(register('A'), 'ručna')).resolves.toBe(false);
    await expect(client.readStorageInfo()).resolves.toBeNull();
  });

  it('adds the missing store to a database of the first version and keeps what it held', async () => {
    const indexedDb = new IDBFactory();
    await new Promise<void>((resolve, reject) => {
      const request = indexedDb.open(LOCAL_DATABASE_NAME, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(APP_DATA_STORE).put(register('old'), CURRENT_KEY);
      request.onsuccess = () => {
        request.result.close();
        resolve();
      };
      request.onerror = () => reject(request.error);
    });
    const client = createStorageClient({ host: () => undefined, indexedDb: () => indexedDb });
    await expect(client.loadDocument()).resolves.toEqual(register('old'));
    await expect(client.backupDocument(register('old'), 'ručna')).resolves.toBe(true);
    const db = await openLocalStore(() => indexedDb);
    expect([...db.objectStoreNames].sort()).toEqual([APP_DATA_STORE, BACKUPS_STORE]);
    expect(db.version).toBe(2);
    db.close();
  });
});

describe('with the host', () => {
  it('tells a failed load apart from nothing stored and does not consult the web view', async () => {
    const indexedDb = new IDBFactory();
    await createStorageClient({ host: () => undefined, indexedDb: () => indexedDb }).saveDocument(register('browser'));
    const failing = fakeHost({ load_app_state: 'database is locked' });
    const client = createStorageClient({ host: () => failing.host, indexedDb: () => indexedDb });
    await expect(client.loadStoredDocument()).resolves.toEqual({ kind: 'failed', failure: 'database is locked' });
    await expect(client.loadDocument()).resolves.toBeNull();

    const empty = fakeHost();
    const second = createStorageClient({ host: () => empty.host, indexedDb: () => indexedDb });
    await expect(second.loadStoredDocument()).resolves.toEqual({ kind: 'nothing' });
    empty.setStored(register('host'));
    await expect(second.loadDocument()).resolves.toEqual(register('host'));
  });

  it('saves at the host and answers whether the host stored that document', async () => {
    const indexedDb = new IDBFactory();
    const working = fakeHost();
    await expect(createStorageClient({ host: () => working.host, indexedDb: () => indexedDb }).saveDocument(register('A'))).resolves.toEqual({ ok: true });
    expect(working.calls).toEqual([{ command: 'save_app_state', args: { data: register('A') } }]);

    // The refused change is the caller's to hold: it is not silently put where nothing reads it.
    const failing = fakeHost({ save_app_state: 'disk I/O error' });
    await expect(createStorageClient({ host: () => failing.host, indexedDb: () => indexedDb }).saveDocument(register('B'))).resolves.toEqual({
      ok: false,
      failure: 'disk I/O error',
    });
  });

  it('answers no when the host cannot store a backup, and keeps no copy it could not restore', async () => {
    const indexedDb = new IDBFactory();
    const failing = fakeHost({ create_backup: 'database or disk is full' });
    const client = createStorageClient({ host: () => failing.host, indexedDb: () => indexedDb });
    await expect(client.backupDocument(register('A'), 'ručna')).resolves.toBe(false);
    const webView = createStorageClient({ host: () => undefined, indexedDb: () => indexedDb });
    await expect(webView.listBackups()).resolves.toEqual([]);

    const working = fakeHost();
    const ok = createStorageClient({ host: () => working.host, indexedDb: () => indexedDb });
    await expect(ok.backupDocument(register('A'), 'ručna')).resolves.toBe(true);
    expect(working.calls).toEqual([{ command: 'create_backup', args: { data: register('A'), reason: 'ručna', withoutDocuments: true } }]);
  });

  it('lists backups without their documents and reads one only to restore it', async () => {
    const working = fakeHost();
    const client = createStorageClient({ host: () => working.host, indexedDb: () => new IDBFactory() });
    await client.backupDocument(register('A'), 'ručna');
    const list = await client.listBackups();
    expect(list).toEqual([{ id: 'ručna-x', createdAt: '2025-03-14T09:26:53.589+00:00', reason: 'ručna' }]);
    expect(working.calls.map((c) => c.command)).toEqual(['create_backup', 'list_backup_summaries']);
    await expect(client.readBackup('ručna-x')).resolves.toMatchObject({ ok: true, entry: { data: register('A') } });
    await expect(client.readBackup('none')).resolves.toEqual({ ok: false, failure: 'Sigurnosna kopija nije pronađena.' });
  });

  it('gives an empty list when listing fails, and follows the host as it comes and goes', async () => {
    const indexedDb = new IDBFactory();
    let present: DovrikaHost | undefined = fakeHost({ list_backup_summaries: 'Unexpected token' }).host;
    const client = createStorageClient({ host: () => present, indexedDb: () => indexedDb, now: () => new Date('2025-03-14T09:00:00.000Z') });
    await expect(client.listBackups()).resolves.toEqual([]);
    present = undefined;
    await client.backupDocument(register('A'), 'ručna');
    expect((await client.listBackups()).map((e) => e.reason)).toEqual(['ručna']);
  });
});
