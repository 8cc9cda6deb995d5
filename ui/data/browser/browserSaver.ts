// The web view's database through a worker: the page hands over a register's JSON text in
// slices, one per task, and the worker reads and stores it; the backup list is read there too.
// The page's main thread never copies a whole register at once.
import { nextTask, type TextPieces } from '../registerText';
import type { BackupListing, BackupSummary, SaveOutcome } from '../types';

/** One slice of a register's text; the last one stores it, as the register or as `backup`. */
export interface StoreSlice {
  kind: 'slice';
  id: number;
  pieces: string[];
  last: boolean;
  backup?: BackupSummary;
}

export type WorkerRequest = StoreSlice | { kind: 'list'; id: number };

export type WorkerAnswer = { id: number } & ({ ok: true; entries?: BackupSummary[] } | { ok: false; failure: string });

/** Each answer is nothing when no worker can do it here: the caller does it itself. */
export interface OffThreadSaver {
  save(text: TextPieces): Promise<SaveOutcome | null>;
  /** Stores the register of this text as the backup `entry` describes. */
  backup(text: TextPieces, entry: BackupSummary): Promise<SaveOutcome | null>;
  /** The stored backups without their documents, in the database's order. */
  listBackups(): Promise<BackupListing | null>;
}

/** About this many characters cross to the worker in one task. */
export const HANDOVER_CHARS = 1024 * 1024;

function pageWorker(): Worker | undefined {
  if (typeof Worker === 'undefined') return undefined;
  return new Worker(new URL('./browserSaveWorker.ts', import.meta.url), { type: 'module' });
}

export function createWorkerSaver(makeWorker: () => Worker | undefined = pageWorker): OffThreadSaver {
  // Undefined until first needed; null once it could not be made or has failed.
  let worker: Worker | null | undefined;
  const waiting = new Map<number, (answer: WorkerAnswer | null) => void>();
  let nextId = 1;

  const giveUp = (): void => {
    worker?.terminate();
    worker = null;
    for (const answer of waiting.values()) answer(null);
    waiting.clear();
  };

  const ready = (): Worker | null => {
    if (worker !== undefined) return worker;
    try {
      worker = makeWorker() ?? null;
    } catch {
      worker = null;
    }
    if (worker) {
      worker.onmessage = (event: MessageEvent<WorkerAnswer>) => {
        waiting.get(event.data.id)?.(event.data);
        waiting.delete(event.data.id);
      };
      // A worker that cannot start (or breaks) leaves its work to the page.
      worker.onerror = giveUp;
      worker.onmessageerror = giveUp;
    }
    return worker;
  };

  const ask = (): { id: number; answer: Promise<WorkerAnswer | null> } => {
    const id = nextId++;
    return { id, answer: new Promise((resolve) => waiting.set(id, resolve)) };
  };

  async function store(text: TextPieces, backup: BackupSummary | undefined): Promise<SaveOutcome | null> {
    const target = ready();
    if (!target) return null;
    const { id, answer } = ask();
    let slice: string[] = [];
    let size = 0;
    for (let i = 0; i < text.length || i === 0; i++) {
      const piece = text[i] ?? '';
      slice.push(piece);
      size += piece.length;
      const last = i >= text.length - 1;
      if (size < HANDOVER_CHARS && !last) continue;
      if (worker !== target) return null;
      target.postMessage({ kind: 'slice', id, pieces: slice, last, backup } satisfies StoreSlice);
      slice = [];
      size = 0;
      if (!last) await nextTask();
    }
    const outcome = await answer;
    if (!outcome) return null;
    return outcome.ok ? { ok: true } : { ok: false, failure: outcome.failure };
  }

  return {
    save: (text) => store(text, undefined),
    backup: (text, entry) => store(text, entry),
    async listBackups() {
      const target = ready();
      if (!target) return null;
      const { id, answer } = ask();
      target.postMessage({ kind: 'list', id } satisfies WorkerRequest);
      const outcome = await answer;
      if (!outcome) return null;
      return outcome.ok ? { ok: true, entries: outcome.entries ?? [] } : { ok: false, failure: outcome.failure };
    },
  };
}
