// The save queue: register changes handed to the storage once the page has painted them.
import type { AppState } from '../domain';

/**
 * Hands every register change to the storage, in order, once the page has painted it: writing a
 * large register takes longer than showing the change, and the office should see it at once.
 * A hidden page paints no frames, so a timer stands in; leaving the page saves what is pending.
 */
export function createSaveQueue(
  save: (document: AppState) => void,
  fallbackMs = 100,
  /** Told when changes start to wait for the storage and when all of them have been handed to it. */
  onWaiting: (waiting: boolean) => void = () => undefined,
) {
  const pending: AppState[] = [];
  let scheduled = false;
  const flush = () => {
    scheduled = false;
    const handed = pending.splice(0);
    for (const document of handed) save(document);
    if (handed.length > 0) onWaiting(false);
  };
  const onHide = () => flush();
  window.addEventListener('pagehide', onHide);
  return {
    push(document: AppState) {
      pending.push(document);
      if (pending.length === 1) onWaiting(true);
      if (scheduled) return;
      scheduled = true;
      let done = false;
      const once = () => {
        if (done) return;
        done = true;
        flush();
      };
      requestAnimationFrame(() => setTimeout(once, 0));
      setTimeout(once, fallbackMs);
    },
    /** Hands over what waits for the next paint now (the window is about to close). */
    drain: flush,
    pending: () => pending.length > 0,
    flush() {
      window.removeEventListener('pagehide', onHide);
      flush();
    },
  };
}
