// Saving after every change: one save at a time with the latest register next, "saved" only once
// the storage confirmed that very document, failed changes held and tried again.
import type { HeldChanges } from '../browser/heldChanges';
import type { LocalCopy } from '../browser/localCopy';
import { pageRegisterTexts, type RegisterTexts } from '../registerText';
import type { RegisterStorage } from '../types';
import { createCopySchedule } from './copySchedule';
import { createHeldMarker } from './heldMarker';
import { createSaveSequencer } from './saveSequencer';
import { saveFailedReason, type SaveStatus } from './saveStatus';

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
  /**
   * The page may be going: until `back`, every change writes its key-value copy at once, and the
   * latest register's copy is written now when it is not stored. Answers whether the copy holds a
   * register the storage has not confirmed.
   */
  leaving(): boolean;
  back(): void;
  /** Resolves once nothing is under way; a failed change is tried once more first. */
  settle(): Promise<SaveStatus>;
  status(): SaveStatus;
  /** No more saves and no more status (the page ends, or another tab took the register). */
  stop(): void;
}

function pageHidden(): boolean {
  return typeof document !== 'undefined' && document.visibilityState === 'hidden';
}

export function createAutosave(options: AutosaveOptions): Autosave {
  const { now } = options;
  const texts = options.texts ?? pageRegisterTexts;
  let status: SaveStatus = { kind: 'starting' };
  let lastSavedAt: string | null = null;
  // Why nothing is stored, while the stored register is kept from being overwritten.
  let holding: string | null = null;
  let stopped = false;

  const setStatus = (next: SaveStatus): void => {
    status = next;
    if (!stopped) options.onStatus(next);
  };
  const unsaved = (reason: string): void => {
    setStatus({ kind: 'unsaved', reason, since: marker.since(), keptLocally: marker.keptLocally() });
  };

  const marker = createHeldMarker({
    held: options.held,
    storage: options.storage,
    now,
    onKeptLocally(keptLocally) {
      if (status.kind === 'unsaved') setStatus({ ...status, keptLocally });
    },
  });

  const saves = createSaveSequencer({
    storage: options.storage,
    texts,
    held: () => holding !== null,
    onSaving() {
      if (status.kind !== 'unsaved') setStatus({ kind: 'saving', lastSavedAt });
    },
    onStored(done, isLatest) {
      marker.confirmed(done.seq);
      copies.stored(done);
      if (!isLatest) return;
      marker.allStored();
      lastSavedAt = now().toISOString();
      setStatus({ kind: 'saved', at: lastSavedAt });
    },
    onFailed(done, failure, isLatest) {
      if (isLatest) marker.keep(done.document);
      unsaved(saveFailedReason(failure));
    },
    afterSave: () => copies.afterSave(),
  });

  const copies = createCopySchedule(options.localCopy, texts, saves);

  return {
    changed(document, isChange) {
      if (stopped) return;
      const latest = saves.push(document);
      if (isChange) marker.changed(latest.seq);
      // While nothing is stored the copy may be all there is, and a hidden page may be about to
      // go: then it is written at once.
      copies.changed(latest, holding !== null || status.kind === 'unsaved' || pageHidden());
      if (holding !== null) {
        marker.keep(document);
        unsaved(holding);
        return;
      }
      // A newer register is tried at once, also after a failure.
      saves.retryNow();
    },

    hold(reason, earlier) {
      holding = reason;
      marker.carry(earlier);
      unsaved(reason);
    },

    release() {
      if (holding === null) return;
      holding = null;
      marker.released();
      saves.resume();
    },

    freezeCopy: () => copies.freeze(),
    leaving: () => !stopped && copies.leaving(),
    back: () => copies.back(),

    async settle() {
      await saves.settle();
      copies.flush();
      await marker.settled();
      return status;
    },

    status: () => status,

    stop() {
      stopped = true;
      saves.stop();
      copies.stop();
    },
  };
}
