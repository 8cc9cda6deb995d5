// When the key-value copy of the register is written: after the save of the same register has
// been tried, in a task of its own, or at once while nothing is stored.
import type { LocalCopy } from '../browser/localCopy';
import type { RegisterTexts, TextPieces } from '../registerText';
import type { Pending, SaveSequencer } from './saveSequencer';

type SaveProgress = Pick<SaveSequencer, 'latest' | 'isStored' | 'hasFailed' | 'busy'>;

export interface CopySchedule {
  /** A new latest register: its copy is written now, or once its save has been tried. */
  changed(latest: Pending, atOnce: boolean): void;
  /** A save ended: the copy it waited for is written in a task of its own. */
  afterSave(): void;
  /** `done` is stored: a copy that did not fit for it makes room now. */
  stored(done: Pending): void;
  /** Writes a copy still waiting, at once. */
  flush(): void;
  /** Leaves the copy as it is from now on. */
  freeze(): void;
  /**
   * The page may be going: until `back`, every change writes its copy at once, and the latest
   * register's copy is written now when it is not stored. Answers whether the copy holds a
   * register the storage has not confirmed.
   */
  leaving(): boolean;
  back(): void;
  stop(): void;
}

export function createCopySchedule(localCopy: LocalCopy, texts: RegisterTexts, saves: SaveProgress): CopySchedule {
  let frozen = false;
  let stopped = false;
  let going = false;
  // The register the copy holds, by its number.
  let copiedSeq = 0;
  // A register that did not fit the copy: the older copy goes once it is stored.
  let behind: Pending | null = null;
  // The register whose copy is written once its own save has been tried.
  let wanted: Pending | null = null;
  let timer: ReturnType<typeof setTimeout> | undefined;

  /** The register's text, or nothing for one JSON cannot hold (its save then says why). */
  const textNow = (document: unknown): TextPieces | undefined => {
    try {
      return texts.now(document);
    } catch {
      return undefined;
    }
  };

  const cancel = (): void => {
    wanted = null;
    clearTimeout(timer);
  };

  /** The copy of the latest register. */
  const writeNow = (): void => {
    cancel();
    const written = saves.latest();
    if (stopped || frozen || !written) return;
    const text = textNow(written.document);
    if (!text) return;
    if (localCopy.write(text)) {
      behind = null;
      copiedSeq = written.seq;
    }
    // Stored meanwhile: the older copy must not outlive it.
    else if (saves.isStored(written)) localCopy.makeRoom(text);
    else behind = written;
  };

  return {
    changed(latest, atOnce) {
      if (frozen) return;
      if (atOnce || going) writeNow();
      else wanted = latest;
    },

    // Writing a large copy holds the page for as long as the save takes to hand the register over.
    afterSave() {
      const waiting = wanted;
      if (!waiting || saves.latest() !== waiting || saves.busy()) return;
      if (!saves.isStored(waiting) && !saves.hasFailed(waiting)) return;
      clearTimeout(timer);
      timer = setTimeout(() => {
        if (wanted === waiting) writeNow();
      }, 0);
    },

    stored(done) {
      if (behind?.seq !== done.seq) return;
      const text = textNow(done.document);
      if (text) localCopy.makeRoom(text);
      behind = null;
    },

    flush() {
      if (wanted) writeNow();
    },

    freeze() {
      frozen = true;
      behind = null;
      cancel();
    },

    leaving() {
      going = true;
      const latest = saves.latest();
      if (stopped || frozen || !latest || saves.isStored(latest)) return false;
      if (copiedSeq !== latest.seq) writeNow();
      return copiedSeq === latest.seq;
    },

    back() {
      going = false;
    },

    stop() {
      // A copy still to be written is not: another tab may own the register now.
      stopped = true;
      cancel();
    },
  };
}
