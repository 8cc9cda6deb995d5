// Which changes of the office are not stored yet, and keeping them, marked, in the web view's
// database until the latest register is stored.
import type { HeldChanges } from '../browser/heldChanges';
import type { RegisterStorage } from '../types';

interface HeldMarkerOptions {
  held: HeldChanges;
  storage: () => RegisterStorage;
  now: () => Date;
  /** Whether the web view holds the changes has changed. */
  onKeptLocally(keptLocally: boolean): void;
}

export interface HeldMarker {
  /** The first change not stored, or nothing. */
  since(): string | null;
  keptLocally(): boolean;
  /** A change of the office's, numbered as its save. */
  changed(seq: number): void;
  /** Continues the mark of an earlier held session, whose first change was at `earlier`. */
  carry(earlier: string | null): void;
  /** The saves go on: the held changes stay marked until the latest register is stored. */
  released(): void;
  /** Keeps the register in the web view, marked when it holds changes of the office. */
  keep(document: unknown): void;
  /** The changes up to this save are stored. */
  confirmed(seq: number): void;
  /** The latest register is stored: nothing is held any more. */
  allStored(): void;
  /** Resolves once the keeps and clears asked for so far are done. */
  settled(): Promise<unknown>;
}

export function createHeldMarker(options: HeldMarkerOptions): HeldMarker {
  const { held, now } = options;
  // The office's changes not yet confirmed, oldest first.
  let unconfirmed: Array<{ seq: number; at: string }> = [];
  // The first change of an earlier held session, still not stored.
  let carriedSince: string | null = null;
  let marked = false;
  let work: Promise<unknown> = Promise.resolve();
  let keptLocally = true;

  const since = (): string | null => carriedSince ?? unconfirmed[0]?.at ?? null;
  const inHeldStore = (task: () => Promise<unknown>): void => {
    // Each call opens the database at once, and the database runs its transactions in the
    // order they were opened: a clear never overtakes an earlier keep.
    work = Promise.all([work, task()]);
  };

  return {
    since,
    keptLocally: () => keptLocally,
    changed(seq) {
      unconfirmed.push({ seq, at: now().toISOString() });
    },
    carry(earlier) {
      carriedSince = earlier;
      if (earlier !== null) marked = true;
    },
    released() {
      marked = marked || since() !== null;
    },
    keep(document) {
      // Without the host the web view's database is the store itself: nothing to hold it in.
      if (options.storage().kind === 'browser') return;
      const first = since();
      if (first !== null) marked = true;
      const keptAt = now().toISOString();
      inHeldStore(async () => {
        const kept = await held.keep(document, first ?? undefined, first === null ? undefined : keptAt);
        if (kept === keptLocally) return;
        keptLocally = kept;
        options.onKeptLocally(kept);
      });
    },
    confirmed(seq) {
      unconfirmed = unconfirmed.filter((change) => change.seq > seq);
    },
    allStored() {
      carriedSince = null;
      if (!marked) return;
      marked = false;
      inHeldStore(() => held.clear());
    },
    settled: () => work,
  };
}
