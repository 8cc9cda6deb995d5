// A mark beside the key-value copy: the copy holds a change the page wrote as it was leaving,
// before the browser's database had stored it. The next start stores the copy in its place.
import { LOCAL_COPY_KEY, pageLocalStorage, type KeyValueSource } from './localCopy';

export const UNSTORED_COPY_KEY = `${LOCAL_COPY_KEY}-unstored`;

export interface UnstoredCopyMark {
  /** When the copy was written ahead of the database, or nothing. Never fails. */
  since(): string | null;
  set(at: string): void;
  clear(): void;
}

export function createUnstoredCopyMark(keyValue: KeyValueSource = pageLocalStorage): UnstoredCopyMark {
  return {
    since() {
      try {
        return keyValue()?.getItem(UNSTORED_COPY_KEY) ?? null;
      } catch {
        return null;
      }
    },
    set(at) {
      try {
        keyValue()?.setItem(UNSTORED_COPY_KEY, at);
      } catch {
        // without the mark the next start reads the database, as before
      }
    },
    clear() {
      try {
        keyValue()?.removeItem(UNSTORED_COPY_KEY);
      } catch {
        // a mark left behind only makes the next start take the copy, which is as new
      }
    },
  };
}

/**
 * Calls `leaving` when the page is hidden or unloaded: the last moment a synchronous write is
 * sure to happen. Answers the function that stops listening.
 */
export function onPageLeaving(leaving: () => void, back: () => void): () => void {
  if (typeof window === 'undefined' || typeof document === 'undefined') return () => undefined;
  const visibility = () => (document.visibilityState === 'hidden' ? leaving() : back());
  window.addEventListener('pagehide', leaving);
  document.addEventListener('visibilitychange', visibility);
  return () => {
    window.removeEventListener('pagehide', leaving);
    document.removeEventListener('visibilitychange', visibility);
  };
}
