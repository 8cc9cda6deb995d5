// Saving after every change: one save at a time with the latest register next, "saved" only once
// the storage confirmed that very document, failed changes held and tried again.
import type { HeldChanges } from '../browser/heldChanges';
import type { LocalCopy } from '../browser/localCopy';
import { pageRegisterTexts, type RegisterTexts, type TextPieces } from '../registerText';
import type { RegisterStorage } from '../types';

/** A failed change is tried again this often while nothing newer comes. */
export const SAVE_RETRY_MS = 10_000;

export type SaveStatus =
  /** Nothing confirmed yet in this session, nothing failed. */
  | { kind: 'starting' }
  | { kind: 'saving'; lastSavedAt: string | null }
  | { kind: 'saved'; at: string }
  /**
   * `reason` in Croatian, for the office; `since` the first change that is not stored;
   * `keptLocally` whether the web view holds it meanwhile (for the next start to offer).
   */
  | { kind: 'unsaved'; reason: string; since: string | null; keptLocally: boolean };

interface AutosaveOptions {
  storage: () => RegisterStorage;
  held: HeldChanges;
  localCopy: LocalCopy;
  now: () => Date;
  onStatus(status: SaveStatus): void;
  /** Writes the registers' JSON texts; one writer keeps the texts of unchanged parts between saves. */
  texts?: RegisterTexts;
}

interface Autosave {
  /** A new register to store; `isChange` is false for the register of the start, which changes nothing. */
  changed(document: unknown, isChange: boolean): void;
  /**
   * Holds every change in the web view instead of storing it (the stored register could not be
   * read); `since` continues the mark of an earlier held session.
   */
  hold(reason: string, since: string | null): void;
  /** Stores again, beginning with the latest register. */
  release(): void;
  /** Leaves the key-value copy as it is (it holds changes that are safe nowhere else). */
  freezeCopy(): void;
  /** Resolves once nothing is under way; a failed change is tried once more first. */
  settle(): Promise<SaveStatus>;
  status(): SaveStatus;
  /** No more saves and no more status (the page ends, or another tab took the register). */
  stop(): void;
}

function pageHidden(): boolean {
  return typeof document !== 'undefined' && document.visibilityState === 'hidden';
}

export function saveFailedReason(failure: string): string {
  return `Promjena nije spremljena u bazu. Razlog: ${failure}. Program pokušava ponovno.`;
}

interface Pending {
  seq: number;
  document: unknown;
}

export function createAutosave(options: AutosaveOptions): Autosave {
  const { held, localCopy, now } = options;
  const texts = options.texts ?? pageRegisterTexts;
  let status: SaveStatus = { kind: 'starting' };
  let lastSavedAt: string | null = null;
  let seq = 0;
  let latest: Pending | null = null;
  let confirmedSeq = 0;
  // The change whose save failed; tried again on the retry timer or replaced by a newer one.
  let failedSeq: number | null = null;
  let inFlight: Promise<void> | null = null;
  let holding: string | null = null;
  let stopped = false;
  let copyFrozen = false;
  // A register that did not fit the key-value copy: the older copy goes once it is stored.
  let copyBehind: Pending | null = null;
  // The register whose copy is written once its own save has been tried.
  let copyWanted: Pending | null = null;
  let copyTimer: ReturnType<typeof setTimeout> | undefined;
  // The office's changes not yet confirmed, oldest first.
  let unconfirmed: Array<{ seq: number; at: string }> = [];
  // The first change of an earlier held session, still not stored.
  let carriedSince: string | null = null;
  let marked = false;
  let heldWork: Promise<unknown> = Promise.resolve();
  let keptLocally = true;
  let retryTimer: ReturnType<typeof setInterval> | undefined;

  const setStatus = (next: SaveStatus): void => {
    status = next;
    if (!stopped) options.onStatus(next);
  };
  const since = (): string | null => carriedSince ?? unconfirmed[0]?.at ?? null;
  const inHeldStore = (work: () => Promise<unknown>): void => {
    // Each call opens the database at once, and the database runs its transactions in the
    // order they were opened: a clear never overtakes an earlier keep.
    heldWork = Promise.all([heldWork, work()]);
  };
  const stopRetrying = (): void => {
    clearInterval(retryTimer);
    retryTimer = undefined;
  };
  const retryLater = (): void => {
    if (retryTimer !== undefined) return;
    retryTimer = setInterval(() => {
      failedSeq = null;
      pump();
    }, SAVE_RETRY_MS);
  };

  /** Keeps the register in the web view, marked when it holds changes of the office. */
  const keepHeld = (document: unknown): void => {
    // Without the host the web view's database is the store itself: nothing to hold it in.
    if (options.storage().kind === 'browser') return;
    const first = since();
    if (first !== null) marked = true;
    const keptAt = now().toISOString();
    inHeldStore(async () => {
      const kept = await held.keep(document, first ?? undefined, first === null ? undefined : keptAt);
      if (kept === keptLocally) return;
      keptLocally = kept;
      if (status.kind === 'unsaved') setStatus({ ...status, keptLocally });
    });
  };

  /** The register's text, or nothing for one JSON cannot hold (its save then says why). */
  const textNow = (document: unknown): TextPieces | undefined => {
    try {
      return texts.now(document);
    } catch {
      return undefined;
    }
  };

  const confirm = (done: Pending): void => {
    confirmedSeq = done.seq;
    unconfirmed = unconfirmed.filter((change) => change.seq > done.seq);
    if (copyBehind && copyBehind.seq === done.seq) {
      const text = textNow(done.document);
      if (text) localCopy.makeRoom(text);
      copyBehind = null;
    }
    if (latest?.seq !== done.seq) return;
    failedSeq = null;
    carriedSince = null;
    stopRetrying();
    if (marked) {
      marked = false;
      inHeldStore(() => held.clear());
    }
    lastSavedAt = now().toISOString();
    setStatus({ kind: 'saved', at: lastSavedAt });
  };

  const fail = (done: Pending, failure: string): void => {
    failedSeq = done.seq;
    if (latest?.seq === done.seq) keepHeld(done.document);
    setStatus({ kind: 'unsaved', reason: saveFailedReason(failure), since: since(), keptLocally });
    retryLater();
  };

  /** The key-value copy of the latest register. */
  function writeCopyNow(): void {
    copyWanted = null;
    clearTimeout(copyTimer);
    if (stopped || copyFrozen || !latest) return;
    const written = latest;
    const text = textNow(written.document);
    if (!text) return;
    if (localCopy.write(text)) copyBehind = null;
    // Stored meanwhile: the older copy must not outlive it.
    else if (written.seq <= confirmedSeq) localCopy.makeRoom(text);
    else copyBehind = written;
  }

  /**
   * Writing a large copy holds the page for as long as the save takes to hand the register over,
   * so it waits until the save of the same register has been tried, then runs in a task of its own.
   */
  function writeCopyAfterSave(): void {
    const wanted = copyWanted;
    if (!wanted || latest !== wanted || inFlight) return;
    if (wanted.seq > confirmedSeq && wanted.seq !== failedSeq) return;
    clearTimeout(copyTimer);
    copyTimer = setTimeout(() => {
      if (copyWanted === wanted) writeCopyNow();
    }, 0);
  }

  function pump(): void {
    if (inFlight || stopped || holding !== null || !latest) return;
    if (latest.seq <= confirmedSeq || latest.seq === failedSeq) return;
    const next = latest;
    if (status.kind !== 'unsaved') setStatus({ kind: 'saving', lastSavedAt });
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
        if (outcome.ok) confirm(next);
        else fail(next, outcome.failure);
      } catch (error) {
        if (!stopped) fail(next, String(error));
      }
    })().finally(() => {
      inFlight = null;
      pump();
      writeCopyAfterSave();
    });
  }

  return {
    changed(document, isChange) {
      if (stopped) return;
      seq += 1;
      latest = { seq, document };
      if (isChange) unconfirmed.push({ seq, at: now().toISOString() });
      // While nothing is stored the copy may be all there is, and a hidden page may be about to
      // go: then it is written at once.
      if (!copyFrozen) {
        if (holding !== null || status.kind === 'unsaved' || pageHidden()) writeCopyNow();
        else copyWanted = latest;
      }
      if (holding !== null) {
        keepHeld(document);
        setStatus({ kind: 'unsaved', reason: holding, since: since(), keptLocally });
        return;
      }
      // A newer register is tried at once, also after a failure.
      failedSeq = null;
      pump();
    },

    hold(reason, earlier) {
      holding = reason;
      carriedSince = earlier;
      if (earlier !== null) marked = true;
      setStatus({ kind: 'unsaved', reason, since: since(), keptLocally });
    },

    release() {
      if (holding === null) return;
      holding = null;
      // The held changes stay marked until the latest register is stored.
      marked = marked || since() !== null;
      pump();
    },

    freezeCopy() {
      copyFrozen = true;
      copyBehind = null;
      copyWanted = null;
      clearTimeout(copyTimer);
    },

    async settle() {
      failedSeq = null;
      pump();
      while (inFlight) await inFlight;
      if (copyWanted) writeCopyNow();
      await heldWork;
      return status;
    },

    status: () => status,

    stop() {
      // A copy still to be written is not: another tab may own the register now.
      stopped = true;
      stopRetrying();
      copyWanted = null;
      clearTimeout(copyTimer);
    },
  };
}
