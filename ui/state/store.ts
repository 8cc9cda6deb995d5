// The register store: the one place the page keeps the register, changed only through it.
import { updateDocument as applyUpdate } from '../domain';
import type { AppState, AuditNote, CompanyData, IsoDate } from '../domain';

/** The one place the page keeps the register; React reads it with `useSyncExternalStore`. */
export interface RegisterStore {
  /** Always the latest document, also inside callbacks created before a change. */
  getDocument(): AppState;
  /** Replaces the whole register (load, restore, domain operations). */
  setDocument(next: AppState): void;
  /** A change of the active company only, recorded in its audit log when a note is given. */
  updateDocument(change: (company: CompanyData) => CompanyData, audit?: AuditNote): void;
  subscribe(listener: () => void): () => void;
  /** The reference date the operations run at. */
  getToday(): IsoDate;
}

export function createRegisterStore(initial: AppState, today: () => IsoDate, now: () => Date = () => new Date()): RegisterStore {
  let current = initial;
  const listeners = new Set<() => void>();

  const setDocument = (next: AppState) => {
    if (next === current) return;
    current = next;
    // A listener may unsubscribe another while we notify; iterate over a snapshot.
    for (const listener of [...listeners]) listener();
  };

  return {
    getDocument: () => current,
    setDocument,
    updateDocument(change, audit) {
      setDocument(applyUpdate(current, (document) => change(document), audit, now()));
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
    getToday: today,
  };
}
