// @vitest-environment happy-dom
// The storage activity shown on the root element.
import { describe, expect, it } from 'vitest';
import { createStorageActivity } from './storageActivity';

const shown = (root: HTMLElement) => ({ save: root.dataset.saveState, check: root.dataset.backupCheck });

describe('storage activity on the root element', () => {
  it('says nothing before the storage is at work, saving while a change waits or is stored, then its answer', () => {
    const root = document.createElement('div');
    const activity = createStorageActivity(root);
    expect(shown(root)).toEqual({ save: undefined, check: undefined });
    activity.waiting(true);
    expect(shown(root)).toEqual({ save: 'saving', check: undefined });
    activity.waiting(false);
    expect(shown(root).save).toBe('saving');
    activity.status({ kind: 'saved', at: '2026-03-02T10:00:00Z' });
    expect(shown(root).save).toBe('saved');
    activity.waiting(true);
    expect(shown(root).save).toBe('saving');
    activity.status({ kind: 'saving', lastSavedAt: null });
    activity.waiting(false);
    expect(shown(root).save).toBe('saving');
    activity.status({ kind: 'unsaved', reason: 'Disk je pun.', since: null, keptLocally: true });
    expect(shown(root).save).toBe('unsaved');
    activity.end();
    expect(shown(root)).toEqual({ save: undefined, check: undefined });
    activity.status({ kind: 'saved', at: '2026-03-02T10:00:00Z' });
    expect(shown(root)).toEqual({ save: undefined, check: undefined });
  });

  it('shows the backup check running until every check has ended, failed ones too', async () => {
    const root = document.createElement('div');
    const activity = createStorageActivity(root);
    let pass!: (made: boolean) => void;
    let fail!: (error: Error) => void;
    const first = activity.checking(new Promise<boolean>((resolve) => (pass = resolve)));
    const second = activity.checking(new Promise<boolean>((_, reject) => (fail = reject)));
    expect(shown(root).check).toBe('running');
    pass(true);
    await expect(first).resolves.toBe(true);
    expect(shown(root).check).toBe('running');
    fail(new Error('Baza je zaključana.'));
    await expect(second).rejects.toThrow('Baza je zaključana.');
    expect(shown(root).check).toBe('done');
  });
});
