// What the page's storage is doing, shown on the page's root element for whoever must wait for it
// to settle (the end-to-end tests): whether the latest change is stored, and whether the day's
// automatic backup check has run.
import type { SaveStatus } from '../data';

export interface StorageActivity {
  status(status: SaveStatus): void;
  /** Changes wait for the next paint before they reach the storage. */
  waiting(waiting: boolean): void;
  /** Shows the backup check running until `check` ends. */
  checking<T>(check: Promise<T>): Promise<T>;
  /** The session ends: nothing is shown any more. */
  end(): void;
}

/**
 * `data-save-state`: absent until the storage is first told of something (a tab waiting for the
 * register has none at work); "saving" while a change waits for the storage or is being stored,
 * then "saved" or "unsaved" as the storage answered. `data-backup-check`: "running" while a check
 * runs, "done" once one has and none runs; absent before the first.
 */
export function createStorageActivity(root: HTMLElement = document.documentElement): StorageActivity {
  let status: SaveStatus['kind'] = 'starting';
  let waiting = false;
  let checks = 0;
  let checked = false;
  let ended = false;

  const show = (): void => {
    if (ended) return;
    root.dataset.saveState = waiting || status === 'starting' || status === 'saving' ? 'saving' : status;
    if (checks > 0) root.dataset.backupCheck = 'running';
    else if (checked) root.dataset.backupCheck = 'done';
  };

  return {
    status(next) {
      status = next.kind;
      show();
    },
    waiting(next) {
      waiting = next;
      show();
    },
    checking(check) {
      checks += 1;
      show();
      const done = (): void => {
        checks -= 1;
        checked = true;
        show();
      };
      check.then(done, done);
      return check;
    },
    end() {
      ended = true;
      delete root.dataset.saveState;
      delete root.dataset.backupCheck;
    },
  };
}
