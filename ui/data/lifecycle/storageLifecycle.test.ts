// The storage behaviour of the running page over in-memory storages and a fake clock.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { NEWER_FORMAT_MESSAGE, mergeActiveCompany, newRegister, type AppState, type CompanyData } from '../../domain';
import { IDBFactory } from 'fake-indexeddb';
import { createHeldChanges } from '../browser/heldChanges';
import { createLocalCopy, LOCAL_COPY_KEY } from '../browser/localCopy';
import { createMemoryStorage } from '../testing/memoryStorage';
import { storageClientOver } from '../storageClient';
import { SAVE_RETRY_MS } from '../save/saveSequencer';
import { BACKUP_CHECK_INTERVAL_MS } from './backupChecks';
import { createStorageLifecycle } from './storageLifecycle';
import { HELD_FOR_UNREADABLE_REASON } from './storageMessages';
import type { SaveStatus } from '../save/saveStatus';
import type { BackupStorageInfo } from '../types';

const MINUTE = 60_000;

function keyValue(): Storage {
  const items = new Map<string, string>();
  return {
    get length() {
      return items.size;
    },
    clear: () => items.clear(),
    getItem: (k) => items.get(k) ?? null,
    key: (i) => [...items.keys()][i] ?? null,
    removeItem: (k) => void items.delete(k),
    setItem: (k, v) => void items.set(k, v),
  };
}

/** One company's data as an older single-company register stores it. */
function companyData(name: string): CompanyData {
  const { multiCompanyVersion: _v, activeCompanyId: _a, companies: _c, ...company } = newRegister('2025-01-15');
  return { ...company, company: name, companyDetails: { ...company.companyDetails, shortName: name, legalName: name } };
}

interface Setup {
  stored?: unknown;
  copy?: string;
  info?: BackupStorageInfo;
  failures?: ReturnType<typeof createMemoryStorage>['state']['failures'];
  at?: Date;
  /** A clock of the shell's own, apart from the system time. */
  now?: () => Date;
}

interface Shared {
  storage: ReturnType<typeof createMemoryStorage>;
  webView: ReturnType<typeof createMemoryStorage>;
  kv: Storage;
  indexedDb: IDBFactory;
}

function harness(setup: Setup = {}, shared?: Partial<Shared>) {
  if (!shared?.storage) vi.setSystemTime(setup.at ?? new Date(2025, 0, 15, 10, 0, 0));
  const storage = shared?.storage ?? createMemoryStorage({ document: setup.stored ?? null, info: setup.info ?? null, now: setup.now });
  Object.assign(storage.state.failures, setup.failures);
  const webView = shared?.webView ?? createMemoryStorage();
  const kv = shared?.kv ?? keyValue();
  const indexedDb = shared?.indexedDb ?? new IDBFactory();
  const held = createHeldChanges(() => indexedDb);
  if (setup.copy !== undefined) kv.setItem(LOCAL_COPY_KEY, setup.copy);
  const events = { statuses: [] as SaveStatus[], saved: [] as string[], emphasis: [] as Array<[string, boolean]>, dates: [] as string[], alerts: [] as string[], backups: [] as number[], infos: 0 };
  let current: AppState | undefined;
  const client = storageClientOver(() => storage, webView, undefined, held);
  const lifecycle = createStorageLifecycle({
    getDocument: () => current!,
    onSaveStatus(status) {
      events.statuses.push(status);
      if (status.kind === 'saved') events.saved.push(status.at);
    },
    onSavedEmphasis: (on) => events.emphasis.push([new Date().toISOString(), on]),
    onReferenceDateChange: (day) => events.dates.push(day),
    alert: (message) => events.alerts.push(message),
    onBackupsChange: (list) => events.backups.push(list.length),
    onStorageInfoChange: () => (events.infos += 1),
    client,
    localCopy: createLocalCopy(() => kv),
    now: setup.now,
  });
  return {
    storage,
    webView,
    kv,
    indexedDb,
    held,
    client,
    events,
    lifecycle,
    async boot() {
      current = await lifecycle.start();
      lifecycle.documentChanged(current);
      await vi.advanceTimersByTimeAsync(0);
      return current;
    },
    change(company: string) {
      // As the register store does: the changed top level is written back into the company list.
      current = mergeActiveCompany(current!, { ...current!, company, companyDetails: { ...current!.companyDetails, shortName: company, legalName: company } });
      lifecycle.documentChanged(current);
    },
    automatic: () => storage.state.calls.filter((c) => c === 'backup:automatska').length,
  };
}

beforeEach(() => {
  // The in-memory indexed database completes its requests through setImmediate, left real.
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'Date'] });
});
afterEach(() => {
  vi.useRealTimers();
});

describe('start', () => {
  it('creates, saves and backs up a new register on the first start with nothing stored', async () => {
    const h = harness();
    const register = await h.boot();
    expect(register.company).toBe(newRegister('2025-01-15').company);
    expect(register.companies.map((c) => c.id)).toEqual(['initial-company']);
    expect(h.storage.state.revision).toBe(1);
    expect(h.storage.state.document).toEqual(register);
    expect(JSON.parse(h.kv.getItem(LOCAL_COPY_KEY)!)).toEqual(register);
    expect(h.storage.state.backups.map((b) => b.reason)).toEqual(['automatska']);
    expect(h.events.backups.at(-1)).toBe(1);
    expect(h.events.alerts).toEqual([]);
    expect(h.events.dates).toEqual(['2025-01-15']);
  });

  it('saves a loaded register once although nothing was changed', async () => {
    const h = harness({ stored: companyData('Lumeta d.o.o.') });
    const register = await h.boot();
    expect(register.company).toBe('Lumeta d.o.o.');
    expect(register.multiCompanyVersion).toBe(1);
    await vi.advanceTimersByTimeAsync(BACKUP_CHECK_INTERVAL_MS + MINUTE);
    expect(h.storage.state.revision).toBe(1);
    expect(h.storage.state.document).toEqual(register);
  });

  it.each<[string, Setup, string]>([
    ['the stored register before the key-value copy', { stored: companyData('Baza'), copy: JSON.stringify(companyData('Kopija')) }, 'Baza'],
    ['the key-value copy when nothing is stored', { copy: JSON.stringify(companyData('Kopija')) }, 'Kopija'],
    ['a new register when the copy is not JSON', { copy: '{"company": "Kop' }, newRegister('2025-01-15').company],
    ['a new register when the copy is JSON but no register', { copy: 'null' }, newRegister('2025-01-15').company],
  ])('takes %s', async (_, setup, company) => {
    const h = harness(setup);
    expect((await h.boot()).company).toBe(company);
    expect(h.events.alerts).toEqual([]);
    expect(h.lifecycle.isStoredRegisterHeld()).toBe(false);
  });

  it('drops an untouched placeholder company next to a real one, keeping the active company', async () => {
    const stored = {
      ...companyData('Lumeta d.o.o.'),
      multiCompanyVersion: 1,
      activeCompanyId: 'company-real',
      companies: [
        { id: 'initial-company', data: companyData('Novo poduzeće 1') },
        { id: 'company-real', data: companyData('Lumeta d.o.o.') },
      ],
    };
    const h = harness({ stored });
    const register = await h.boot();
    expect(register.companies.map((c) => c.id)).toEqual(['company-real']);
    expect(register.activeCompanyId).toBe('company-real');
    expect(register.company).toBe('Lumeta d.o.o.');
  });
});

describe('while running', () => {
  it('shows the time of each change and emphasises it for 900 ms, starting anew on a quick second change', async () => {
    const h = harness();
    await h.boot();
    await vi.advanceTimersByTimeAsync(2000);
    h.events.saved.length = 0;
    h.events.emphasis.length = 0;
    h.change('A');
    await vi.advanceTimersByTimeAsync(500);
    h.change('B');
    await vi.advanceTimersByTimeAsync(2000);
    const at = (ms: number) => new Date(2025, 0, 15, 10, 0, 2, ms).toISOString();
    // The first change's indicator has already shown; only its end of emphasis is cancelled.
    expect(h.events.saved).toEqual([at(0), at(500)]);
    expect(h.events.emphasis).toEqual([
      [at(0), true],
      [at(500), true],
      [at(1400), false],
    ]);
    expect(h.storage.state.revision).toBe(3);
    expect((h.storage.state.document as AppState).company).toBe('B');
  });

  it('never shows saved for a change the storage refused, holds it and stores it at the next try', async () => {
    const h = harness();
    await h.boot();
    h.storage.state.failures.save = 'database is locked';
    h.events.saved.length = 0;
    h.change('A');
    await vi.advanceTimersByTimeAsync(0);
    expect(h.events.saved).toEqual([]);
    expect(h.lifecycle.getSaveStatus()).toEqual({
      kind: 'unsaved',
      reason: 'Promjena nije spremljena u bazu. Razlog: database is locked. Program pokušava ponovno.',
      since: new Date(2025, 0, 15, 10, 0, 0).toISOString(),
      keptLocally: true,
    });
    // Held in the web view, marked as not at the host, and in the key-value copy.
    expect(((await h.held.read()) as AppState).company).toBe('A');
    expect(await h.held.since()).toBe(new Date(2025, 0, 15, 10, 0, 0).toISOString());
    expect(JSON.parse(h.kv.getItem(LOCAL_COPY_KEY)!).company).toBe('A');

    // Still locked at the first retry; stored at the one after.
    await vi.advanceTimersByTimeAsync(SAVE_RETRY_MS);
    expect(h.events.saved).toEqual([]);
    delete h.storage.state.failures.save;
    await vi.advanceTimersByTimeAsync(SAVE_RETRY_MS);
    expect((h.storage.state.document as AppState).company).toBe('A');
    expect(h.lifecycle.getSaveStatus().kind).toBe('saved');
    expect(h.events.saved).toHaveLength(1);
    expect(await h.held.since()).toBeNull();
    // Nothing more to try.
    const saves = h.storage.state.calls.filter((c) => c === 'save').length;
    await vi.advanceTimersByTimeAsync(3 * SAVE_RETRY_MS);
    expect(h.storage.state.calls.filter((c) => c === 'save').length).toBe(saves);
  });

  it('writes the key-value copy in a task of its own, but at once while nothing is stored', async () => {
    const h = harness();
    await h.boot();
    h.change('A');
    // Apart from the save: both in one task stopped the page for both at once.
    expect(JSON.parse(h.kv.getItem(LOCAL_COPY_KEY)!).company).not.toBe('A');
    await vi.advanceTimersByTimeAsync(0);
    expect(JSON.parse(h.kv.getItem(LOCAL_COPY_KEY)!).company).toBe('A');

    h.storage.state.failures.save = 'database is locked';
    h.change('B');
    await vi.advanceTimersByTimeAsync(0);
    // The page may end right after a change that cannot be stored: the copy has it already.
    h.change('C');
    expect(JSON.parse(h.kv.getItem(LOCAL_COPY_KEY)!).company).toBe('C');
  });

  it('tries a refused change again with the next change', async () => {
    const h = harness();
    await h.boot();
    h.storage.state.failures.save = 'disk I/O error';
    h.change('A');
    await vi.advanceTimersByTimeAsync(0);
    delete h.storage.state.failures.save;
    h.change('B');
    await vi.advanceTimersByTimeAsync(0);
    expect((h.storage.state.document as AppState).company).toBe('B');
    expect(h.lifecycle.getSaveStatus().kind).toBe('saved');
  });

  it('shows saved only once the latest register is stored, and sends only the latest after a slow save', async () => {
    const h = harness();
    await h.boot();
    let open = () => {};
    h.storage.state.saveGate = new Promise<void>((resolve) => (open = resolve));
    h.events.saved.length = 0;
    h.change('A');
    h.change('B');
    h.change('C');
    await vi.advanceTimersByTimeAsync(0);
    expect(h.lifecycle.getSaveStatus().kind).toBe('saving');
    h.storage.state.saveGate = null;
    open();
    await vi.advanceTimersByTimeAsync(0);
    // A was stored first, then C; B was never sent.
    expect(h.storage.state.revision).toBe(3);
    expect((h.storage.state.document as AppState).company).toBe('C');
    expect(h.events.saved).toHaveLength(1);
    expect(h.events.statuses.filter((s) => s.kind === 'saving').length).toBeGreaterThan(0);
  });

  it('lets a save under way finish, and tries a refused one once more, before the window closes', async () => {
    const h = harness();
    await h.boot();
    h.storage.state.failures.save = 'database is locked';
    h.change('A');
    await vi.advanceTimersByTimeAsync(0);
    delete h.storage.state.failures.save;
    let open = () => {};
    h.storage.state.saveGate = new Promise<void>((resolve) => (open = resolve));
    let settled = false;
    const settling = h.lifecycle.settle().then((status) => {
      settled = true;
      return status;
    });
    await vi.advanceTimersByTimeAsync(0);
    expect(settled).toBe(false);
    open();
    expect((await settling).kind).toBe('saved');
    expect((h.storage.state.document as AppState).company).toBe('A');
  });

  it('keeps the older key-value copy while a register too large for it is not stored, and drops it once it is', async () => {
    const limit = 6000;
    const small = keyValue();
    const bounded: Storage = Object.assign(Object.create(small) as Storage, {
      setItem: (key: string, value: string) => {
        if (value.length > limit) throw new DOMException('quota', 'QuotaExceededError');
        small.setItem(key, value);
      },
      getItem: (key: string) => small.getItem(key),
      removeItem: (key: string) => small.removeItem(key),
    });
    const h = harness({}, { kv: bounded });
    await h.boot();
    const before = bounded.getItem(LOCAL_COPY_KEY);
    expect(before).not.toBeNull();
    h.storage.state.failures.save = 'database or disk is full';
    h.change('X'.repeat(limit));
    await vi.advanceTimersByTimeAsync(0);
    expect(bounded.getItem(LOCAL_COPY_KEY)).toBe(before);
    delete h.storage.state.failures.save;
    await vi.advanceTimersByTimeAsync(SAVE_RETRY_MS);
    expect(h.lifecycle.getSaveStatus().kind).toBe('saved');
    // Older than the stored register, a copy would be taken for it at a failed load.
    expect(bounded.getItem(LOCAL_COPY_KEY)).toBeNull();
  });

  it('runs its daily check through the storage client, whose checks run one at a time', async () => {
    const h = harness();
    const asked: string[] = [];
    const ensure = h.client.ensureDailyBackup;
    h.client.ensureDailyBackup = (document, today) => {
      asked.push(today ?? 'no day');
      return ensure(document, today);
    };
    await h.boot();
    expect(asked).toEqual(['2025-01-15']);
    // Two checks at once with no backup today: the second finds the first one's backup.
    h.storage.state.backups = [];
    const before = h.automatic();
    await Promise.all([ensure(newRegister('2025-01-15')), ensure(newRegister('2025-01-15'))]);
    expect(h.automatic()).toBe(before + 1);
  });

  it('moves the reference date at midnight and makes that day its automatic backup', async () => {
    const h = harness({ at: new Date(2025, 0, 15, 23, 58, 30) });
    await h.boot();
    expect(h.automatic()).toBe(1);
    await vi.advanceTimersByTimeAsync(MINUTE);
    expect(h.events.dates).toEqual(['2025-01-15']);
    await vi.advanceTimersByTimeAsync(MINUTE);
    expect(h.events.dates).toEqual(['2025-01-15', '2025-01-16']);
    expect(h.lifecycle.getReferenceDate()).toBe('2025-01-16');
    expect(h.automatic()).toBe(2);
    await vi.advanceTimersByTimeAsync(10 * MINUTE);
    expect(h.automatic()).toBe(2);
  });

  it('repeats the automatic backup every fifteen minutes after the last change while the external copy fails', async () => {
    const info: BackupStorageInfo = { databasePath: '/d/lumeta.sqlite3', backupDirectory: '/mnt/usb', lastExternalBackupAt: null, lastExternalBackupFile: null, lastError: null };
    const h = harness({ info, failures: { external: 'No such device' } });
    await h.boot();
    expect(h.automatic()).toBe(1);
    await vi.advanceTimersByTimeAsync(10 * MINUTE);
    h.change('A');
    await vi.advanceTimersByTimeAsync(14 * MINUTE);
    expect(h.automatic()).toBe(1);
    await vi.advanceTimersByTimeAsync(MINUTE);
    expect(h.automatic()).toBe(2);
    expect(h.storage.state.backups[0].data).toMatchObject({ company: 'A' });
    expect(h.lifecycle.getStorageInfo()?.lastError).toBe('No such device');
    await vi.advanceTimersByTimeAsync(4 * BACKUP_CHECK_INTERVAL_MS);
    expect(h.automatic()).toBe(3);
    expect(h.events.infos).toBeGreaterThanOrEqual(3);
  });

  it('makes no second backup on the same day when the copy is up to date', async () => {
    const h = harness();
    await h.boot();
    await vi.advanceTimersByTimeAsync(3 * BACKUP_CHECK_INTERVAL_MS);
    h.change('A');
    await vi.advanceTimersByTimeAsync(BACKUP_CHECK_INTERVAL_MS);
    expect(h.automatic()).toBe(1);
    expect(h.storage.state.calls.filter((c) => c === 'list').length).toBeGreaterThan(3);
  });

  it('takes today from the clock it is given', async () => {
    const h = harness({ now: () => new Date(2025, 2, 10, 9, 0, 0) });
    await h.boot();
    expect(h.events.dates).toEqual(['2025-03-10']);
    await vi.advanceTimersByTimeAsync(2 * BACKUP_CHECK_INTERVAL_MS);
    h.change('A');
    await vi.advanceTimersByTimeAsync(BACKUP_CHECK_INTERVAL_MS);
    expect(h.automatic()).toBe(1);
    expect(h.storage.state.backups[0].createdAt).toBe(new Date(2025, 2, 10, 9, 0, 0).toISOString());
  });

  it('stops its timers', async () => {
    const h = harness();
    await h.boot();
    h.lifecycle.stop();
    const calls = h.storage.state.calls.length;
    await vi.advanceTimersByTimeAsync(24 * 3600_000);
    h.lifecycle.documentChanged({ ...newRegister('2025-01-15'), company: 'late' });
    await vi.advanceTimersByTimeAsync(BACKUP_CHECK_INTERVAL_MS);
    expect(h.storage.state.calls.length).toBe(calls);
    expect(h.events.dates).toEqual(['2025-01-15']);
  });
});

describe('after the stored register could not be read', () => {
  it.each<[string, string | undefined, string, string]>([
    ['with a key-value copy', JSON.stringify(companyData('Kopija')), 'Kopija', 'Otvorena je zadnja kopija'],
    ['without a key-value copy', undefined, newRegister('2025-01-15').company, 'Otvoren je prazan registar.'],
  ])('%s it tells the office and writes nothing over the stored register or its backups', async (_, copy, company, opened) => {
    const stored = companyData('Baza');
    const h = harness({ stored, copy, failures: { load: 'database disk image is malformed' } });
    h.storage.state.backups = [{ id: 'ručna-x', createdAt: '2025-01-10T08:00:00.000Z', reason: 'ručna', data: stored }];
    const register = await h.boot();
    expect(register.company).toBe(company);
    expect(h.events.alerts).toHaveLength(1);
    expect(h.events.alerts[0]).toMatch(/^Spremljene podatke nije moguće učitati\.\n\nRazlog, za osobu koja održava računalo: database disk image is malformed\n/);
    expect(h.events.alerts[0]).toContain(opened);
    expect(h.lifecycle.isStoredRegisterHeld()).toBe(true);

    h.change('Promjena');
    await vi.advanceTimersByTimeAsync(3 * BACKUP_CHECK_INTERVAL_MS);
    await vi.advanceTimersByTimeAsync(24 * 3600_000);
    expect(h.storage.state.calls.filter((c) => c === 'save' || c.startsWith('backup:'))).toEqual([]);
    expect(h.storage.state.document).toEqual(stored);
    expect(h.storage.state.backups.map((b) => b.id)).toEqual(['ručna-x']);
    // The changes are kept in the web view's database too, marked as not at the host.
    expect(((await h.held.read()) as AppState).company).toBe('Promjena');
    expect(await h.held.since()).toBe(new Date(2025, 0, 15, 10, 0, 0).toISOString());
    expect(JSON.parse(h.kv.getItem(LOCAL_COPY_KEY)!).company).toBe('Promjena');
    // Held is not saved: the indicator never says so.
    expect(h.events.saved).toEqual([]);
    expect(h.lifecycle.getSaveStatus()).toMatchObject({ kind: 'unsaved', reason: HELD_FOR_UNREADABLE_REASON });
    // The backups at the host stay listed, so that one can be restored.
    expect(h.lifecycle.getBackups().map((b) => b.id)).toEqual(['ručna-x']);
  });

  it.each<[string, 'stored' | 'copy']>([
    ['stored at the host', 'stored'],
    ['kept only in the key-value copy', 'copy'],
  ])('keeps a register of a newer program version %s and says why', async (_, where) => {
    const newer = { ...companyData('Nova'), multiCompanyVersion: 2, activeCompanyId: 'a', companies: [{ id: 'a', data: companyData('Nova') }, { id: 'b', data: companyData('Druga') }] };
    const h = harness(where === 'stored' ? { stored: newer } : { copy: JSON.stringify(newer) });
    await h.boot();
    h.change('Promjena');
    await vi.advanceTimersByTimeAsync(BACKUP_CHECK_INTERVAL_MS);
    expect(h.lifecycle.isStoredRegisterHeld()).toBe(true);
    expect(h.events.alerts[0]).toContain(`Razlog, za osobu koja održava računalo: ${NEWER_FORMAT_MESSAGE}`);
    expect(h.storage.state.calls.filter((c) => c === 'save' || c.startsWith('backup:'))).toEqual([]);
    if (where === 'stored') expect(h.storage.state.document).toEqual(newer);
  });

  it.each<[string, unknown]>([
    ['a number', 42],
    ['a text that is no register', 'spremljeno'],
    ['a list', [1, 2]],
  ])('keeps a stored value that is %s as it is', async (_, stored) => {
    const h = harness({ stored });
    await h.boot();
    h.change('Promjena');
    await vi.advanceTimersByTimeAsync(BACKUP_CHECK_INTERVAL_MS);
    expect(h.lifecycle.isStoredRegisterHeld()).toBe(true);
    expect(h.events.alerts[0]).toContain('Razlog, za osobu koja održava računalo: spremljeni zapis nije registar.');
    expect(h.storage.state.document).toEqual(stored);
    expect(h.automatic()).toBe(0);
  });

  it.each([
    ['with a key-value copy', 10_000_000],
    ['with a register too large for the key-value copy', 0],
  ])('keeps the changes of that session as a backup once the stored register can be read again (%s)', async (_, quota) => {
    const stored = companyData('Baza');
    const plain = keyValue();
    // A storage too small for the register refuses the copy but still takes small entries.
    const limited: Storage = quota
      ? plain
      : Object.assign(Object.create(plain) as Storage, {
          setItem: (key: string, value: string) => {
            if (key === LOCAL_COPY_KEY) throw new DOMException('quota', 'QuotaExceededError');
            plain.setItem(key, value);
          },
          getItem: (key: string) => plain.getItem(key),
          removeItem: (key: string) => plain.removeItem(key),
        });
    const first = harness({ stored, failures: { load: 'database is locked' } }, { kv: limited });
    await first.boot();
    first.change('Rad bez baze');
    await vi.advanceTimersByTimeAsync(0);
    first.lifecycle.stop();
    expect(first.storage.state.document).toEqual(stored);

    delete first.storage.state.failures.load;
    const second = harness({}, { storage: first.storage, webView: first.webView, kv: limited, indexedDb: first.indexedDb });
    const register = await second.boot();
    expect(register.company).toBe('Baza');
    expect(second.storage.state.backups.map((b) => `${b.reason}: ${(b.data as AppState).company}`).sort()).toEqual([
      'automatska: Baza',
      'ručna: Rad bez baze',
    ]);
    expect(second.events.alerts).toHaveLength(1);
    expect(second.events.alerts[0]).toMatch(/^Promjene unesene od .+, dok spremljeni podaci nisu bili dostupni, nisu spremljene u bazu\./);

    // Kept once: a third start says nothing more.
    second.lifecycle.stop();
    const third = harness({}, { storage: first.storage, webView: first.webView, kv: limited, indexedDb: first.indexedDb });
    await third.boot();
    expect(third.events.alerts).toEqual([]);
    expect(third.storage.state.backups.filter((b) => b.reason === 'ručna')).toHaveLength(1);
  });

  it('goes on from the changes of a held session when the stored register still cannot be read', async () => {
    const first = harness({ stored: companyData('Baza'), failures: { load: 'database is locked' } });
    await first.boot();
    first.change('Rad bez baze');
    first.lifecycle.stop();
    // Too large for the key-value copy: only the web view's database has it.
    first.kv.removeItem(LOCAL_COPY_KEY);
    const second = harness({}, { storage: first.storage, webView: first.webView, kv: first.kv, indexedDb: first.indexedDb });
    expect((await second.boot()).company).toBe('Rad bez baze');
    expect(second.lifecycle.isStoredRegisterHeld()).toBe(true);
  });

  it('makes no such backup after a held session in which nothing changed', async () => {
    const first = harness({ stored: companyData('Baza'), failures: { load: 'database is locked' } });
    await first.boot();
    first.lifecycle.stop();
    delete first.storage.state.failures.load;
    const second = harness({}, { storage: first.storage, webView: first.webView, kv: first.kv, indexedDb: first.indexedDb });
    await second.boot();
    expect(second.storage.state.backups.map((b) => b.reason)).toEqual(['automatska']);
    expect(second.events.alerts).toEqual([]);
  });

  it('leaves the changes of that session in the key-value copy while they cannot be backed up', async () => {
    const first = harness({ stored: companyData('Baza'), failures: { load: 'database is locked' } });
    await first.boot();
    first.change('Rad bez baze');
    first.lifecycle.stop();
    delete first.storage.state.failures.load;
    first.storage.state.failures.backup = 'database or disk is full';
    const second = harness({}, { storage: first.storage, webView: first.webView, kv: first.kv, indexedDb: first.indexedDb });
    await second.boot();
    second.change('Dalje');
    await vi.advanceTimersByTimeAsync(0);
    expect((second.storage.state.document as AppState).company).toBe('Dalje');
    expect(JSON.parse(second.kv.getItem(LOCAL_COPY_KEY)!).company).toBe('Rad bez baze');
  });

  it('lets the register replace the stored one once the office has chosen so', async () => {
    const h = harness({ stored: companyData('Baza'), failures: { load: 'database is locked' } });
    await h.boot();
    h.change('Nova evidencija');
    h.lifecycle.releaseStoredRegister();
    await vi.advanceTimersByTimeAsync(0);
    expect(h.lifecycle.isStoredRegisterHeld()).toBe(false);
    expect((h.storage.state.document as AppState).company).toBe('Nova evidencija');
    expect(h.automatic()).toBe(1);
    h.change('Dalje');
    await vi.advanceTimersByTimeAsync(0);
    expect((h.storage.state.document as AppState).company).toBe('Dalje');
  });
});

describe('after a session whose last saves failed', () => {
  async function sessionWithRefusedChange() {
    const first = harness({ stored: companyData('Baza') });
    await first.boot();
    first.storage.state.failures.save = 'database is locked';
    vi.setSystemTime(new Date(2025, 0, 15, 10, 5, 0));
    first.change('Nespremljeno');
    await vi.advanceTimersByTimeAsync(0);
    first.lifecycle.stop();
    delete first.storage.state.failures.save;
    return first;
  }

  it('keeps the held change as a manual backup at the next start and tells the office', async () => {
    const first = await sessionWithRefusedChange();
    const second = harness({}, { storage: first.storage, webView: first.webView, kv: first.kv, indexedDb: first.indexedDb });
    const register = await second.boot();
    expect(register.company).toBe('Baza');
    const kept = second.storage.state.backups.filter((b) => b.reason === 'ručna');
    expect(kept.map((b) => (b.data as AppState).company)).toEqual(['Nespremljeno']);
    expect(second.events.alerts).toHaveLength(1);
    expect(second.events.alerts[0]).toMatch(/^Promjene unesene od 15\. 01\. 2025\. 10:05/);
    expect(await second.held.since()).toBeNull();
  });

  it('says nothing when the stored register was written after the held change', async () => {
    const first = await sessionWithRefusedChange();
    // Another save reached the host later (the register it sent holds the change too).
    vi.setSystemTime(new Date(2025, 0, 15, 10, 6, 0));
    await first.storage.save({ ...companyData('Kasnije') });
    const second = harness({}, { storage: first.storage, webView: first.webView, kv: first.kv, indexedDb: first.indexedDb });
    expect((await second.boot()).company).toBe('Kasnije');
    expect(second.events.alerts).toEqual([]);
    expect(second.storage.state.backups.filter((b) => b.reason === 'ručna')).toEqual([]);
    expect(await second.held.since()).toBeNull();
  });
});
