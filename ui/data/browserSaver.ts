// Saves into the web view's database through a worker: the page hands over the register's JSON
// text in slices, one per task, and its main thread never copies the whole register at once.
import { nextTask, type TextPieces } from './registerText';
import type { SaveOutcome } from './types';

/** One slice of a save's text; the last one starts the save. */
export interface SaveHandover {
  id: number;
  pieces: string[];
  last: boolean;
}

export type SaveAnswer = { id: number } & SaveOutcome;

export interface OffThreadSaver {
  /** The save's outcome, or nothing when no worker can take it here: the caller stores it itself. */
  save(text: TextPieces): Promise<SaveOutcome | null>;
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
  const waiting = new Map<number, (outcome: SaveOutcome | null) => void>();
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
      worker.onmessage = (event: MessageEvent<SaveAnswer>) => {
        const { id, ...outcome } = event.data;
        waiting.get(id)?.(outcome as SaveOutcome);
        waiting.delete(id);
      };
      // A worker that cannot start (or breaks) leaves its saves to the page.
      worker.onerror = giveUp;
      worker.onmessageerror = giveUp;
    }
    return worker;
  };

  return {
    async save(text) {
      const target = ready();
      if (!target) return null;
      const id = nextId++;
      const answer = new Promise<SaveOutcome | null>((resolve) => waiting.set(id, resolve));
      let slice: string[] = [];
      let size = 0;
      for (let i = 0; i < text.length; i++) {
        slice.push(text[i]);
        size += text[i].length;
        const last = i === text.length - 1;
        if (size < HANDOVER_CHARS && !last) continue;
        if (worker !== target) return null;
        target.postMessage({ id, pieces: slice, last } satisfies SaveHandover);
        slice = [];
        size = 0;
        if (!last) await nextTask();
      }
      if (text.length === 0) target.postMessage({ id, pieces: [], last: true } satisfies SaveHandover);
      return answer;
    },
  };
}
