// What the saves tell the page: whether the latest register is stored, and why not.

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

export function saveFailedReason(failure: string): string {
  return `Promjena nije spremljena u bazu. Razlog: ${failure}. Program pokušava ponovno.`;
}
