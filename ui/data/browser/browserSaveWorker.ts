// The worker for the heavy work on the web view's database: reading a register's JSON text and
// copying it in, and reading the backups for their list, each take far longer than a frame.
import { APP_DATA_STORE, BACKUPS_STORE, CURRENT_KEY, inLocalStore } from './localStore';
import { failureText, isSummary, summaryOf, type BackupSummary } from '../types';
import type { WorkerAnswer, WorkerRequest } from './browserSaver';

const scope = self as unknown as {
  onmessage: ((event: MessageEvent<WorkerRequest>) => void) | null;
  postMessage(message: WorkerAnswer): void;
  indexedDB?: IDBFactory;
};
const database = () => scope.indexedDB;

// The text of each store request as its slices arrive.
const arriving = new Map<number, string[]>();

async function store(id: number, pieces: string[], backup: BackupSummary | undefined): Promise<void> {
  try {
    const data: unknown = JSON.parse(pieces.join(''));
    if (backup) await inLocalStore(BACKUPS_STORE, 'readwrite', (objects) => objects.put({ ...backup, data }), database);
    else await inLocalStore(APP_DATA_STORE, 'readwrite', (objects) => objects.put(data, CURRENT_KEY), database);
    scope.postMessage({ id, ok: true });
  } catch (error) {
    scope.postMessage({ id, ok: false, failure: failureText(error) });
  }
}

async function list(id: number): Promise<void> {
  try {
    const all = await inLocalStore<unknown[]>(BACKUPS_STORE, 'readonly', (objects) => objects.getAll(), database);
    // A record that is not a backup is left out rather than emptying the whole list.
    scope.postMessage({ id, ok: true, entries: (all ?? []).filter(isSummary).map(summaryOf) });
  } catch (error) {
    scope.postMessage({ id, ok: false, failure: failureText(error) });
  }
}

scope.onmessage = (event) => {
  const request = event.data;
  if (request.kind === 'list') {
    void list(request.id);
    return;
  }
  const text = arriving.get(request.id) ?? [];
  for (const piece of request.pieces) text.push(piece);
  if (!request.last) {
    arriving.set(request.id, text);
    return;
  }
  arriving.delete(request.id);
  void store(request.id, text, request.backup);
};
