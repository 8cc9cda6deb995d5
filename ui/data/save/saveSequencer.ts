// One save at a time, the latest register next: a register counts as stored only once the
// storage confirmed that very one, and a failed one is tried again on a timer.
import type { RegisterTexts, TextPieces } from '../registerText';
import type { RegisterStorage } from '../types';

/** A failed change is tried again this often while nothing newer comes. */
export const SAVE_RETRY_MS = 10_000;

/** A register handed to the saves, numbered in the order it came. */
export interface Pending {
  seq: number;
  document: unknown;
}

interface SaveSequencerOptions {
  storage: () => RegisterStorage;
  texts: RegisterTexts;
  /** While true nothing is stored; the latest register waits. */
  held(): boolean;
  /** A save starts. */
  onSaving(): void;
  /** `done` is stored; `isLatest` whether nothing newer came meanwhile. */
  onStored(done: Pending, isLatest: boolean): void;
  onFailed(done: Pending, failure: string, isLatest: boolean): void;
  /** A save ended, and the next one, if any, has started. */
  afterSave(): void;
}

export interface SaveSequencer {
  /** Numbers a new register as the latest. */
  push(document: unknown): Pending;
  /** Stores the latest register unless it is stored, under way, or failed and not yet due again. */
  resume(): void;
  /** Stores the latest register, also one whose save failed. */
  retryNow(): void;
  /** Resolves once nothing is under way; a failed register is tried once more first. */
  settle(): Promise<void>;
  latest(): Pending | null;
  isStored(pending: Pending): boolean;
  hasFailed(pending: Pending): boolean;
  busy(): boolean;
  stop(): void;
}

export function createSaveSequencer(options: SaveSequencerOptions): SaveSequencer {
  const { texts } = options;
  let seq = 0;
  let latest: Pending | null = null;
  let confirmedSeq = 0;
  // The register whose save failed; tried again on the retry timer or replaced by a newer one.
  let failedSeq: number | null = null;
  let inFlight: Promise<void> | null = null;
  let stopped = false;
  let retryTimer: ReturnType<typeof setInterval> | undefined;

  const stopRetrying = (): void => {
    clearInterval(retryTimer);
    retryTimer = undefined;
  };
  const retryLater = (): void => {
    if (retryTimer !== undefined) return;
    retryTimer = setInterval(() => {
      failedSeq = null;
      resume();
    }, SAVE_RETRY_MS);
  };

  const stored = (done: Pending): void => {
    confirmedSeq = done.seq;
    const isLatest = latest?.seq === done.seq;
    if (isLatest) {
      failedSeq = null;
      stopRetrying();
    }
    options.onStored(done, isLatest);
  };

  const failed = (done: Pending, failure: string): void => {
    failedSeq = done.seq;
    options.onFailed(done, failure, latest?.seq === done.seq);
    retryLater();
  };

  function resume(): void {
    if (inFlight || stopped || options.held() || !latest) return;
    if (latest.seq <= confirmedSeq || latest.seq === failedSeq) return;
    const next = latest;
    options.onSaving();
    inFlight = (async () => {
      let text: TextPieces | undefined;
      try {
        text = await texts.soon(next.document);
      } catch {
        // Not a JSON document: the storage gives the reason.
      }
      if (stopped) return;
      try {
        const outcome = await options.storage().save(next.document, text);
        if (stopped) return;
        if (outcome.ok) stored(next);
        else failed(next, outcome.failure);
      } catch (error) {
        if (!stopped) failed(next, String(error));
      }
    })().finally(() => {
      inFlight = null;
      resume();
      options.afterSave();
    });
  }

  return {
    push(document) {
      seq += 1;
      latest = { seq, document };
      return latest;
    },
    resume,
    retryNow() {
      failedSeq = null;
      resume();
    },
    async settle() {
      failedSeq = null;
      resume();
      while (inFlight) await inFlight;
    },
    latest: () => latest,
    isStored: (pending) => pending.seq <= confirmedSeq,
    hasFailed: (pending) => pending.seq === failedSeq,
    busy: () => inFlight !== null,
    stop() {
      stopped = true;
      stopRetrying();
    },
  };
}
