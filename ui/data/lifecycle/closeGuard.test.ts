// Closing the window: wait for a save under way, ask before changes that are not stored are lost.
import { describe, expect, it } from 'vitest';
import { translateText } from '../../i18n';
import type { SaveStatus } from '../save/saveStatus';
import { closeAnywayQuestion, createCloseGuard, installCloseGuard, CLOSE_REQUEST_HOOK } from './closeGuard';

function guardOver(settled: boolean, outcome: SaveStatus, answer = true) {
  let finish: (status: SaveStatus) => void = () => {};
  const notices: boolean[] = [];
  const asked: string[] = [];
  const guard = createCloseGuard({
    isSettled: () => settled,
    settle: () => new Promise<SaveStatus>((resolve) => (finish = resolve)),
    onClosing: (on) => notices.push(on),
    confirm: async (text) => {
      asked.push(text);
      return answer;
    },
  });
  return { guard, notices, asked, finish: (status: SaveStatus = outcome) => finish(status) };
}

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));
const unsaved: SaveStatus = { kind: 'unsaved', reason: 'Promjena nije spremljena u bazu. Razlog: database is locked. Program pokušava ponovno.', since: '2026-03-16T09:00:00.000Z', keptLocally: true };

describe('closing the window', () => {
  it('closes at once when everything is stored', () => {
    const { guard, notices } = guardOver(true, { kind: 'saved', at: 'x' });
    expect(guard()).toBe('close');
    expect(notices).toEqual([]);
  });

  it('waits with a notice for the save under way, and closes once the host has answered', async () => {
    const { guard, notices, finish, asked } = guardOver(false, { kind: 'saved', at: 'x' });
    expect(guard()).toBe('wait');
    expect(guard()).toBe('wait');
    expect(notices).toEqual([true]);
    finish();
    await flush();
    expect(guard()).toBe('close');
    expect(notices).toEqual([true, false]);
    expect(asked).toEqual([]);
  });

  it.each([
    ['closes', true, 'close'],
    ['stays open, and asks anew at the next close', false, 'stay'],
  ] as const)('asks about changes that could not be stored, and %s', async (_, answer, expected) => {
    const { guard, finish, asked } = guardOver(false, unsaved, answer);
    guard();
    finish();
    await flush();
    expect(guard()).toBe(expected);
    expect(asked).toEqual([closeAnywayQuestion(unsaved.reason, true)]);
    if (expected === 'stay') expect(guard()).toBe('wait');
  });

  it('says so when the changes could not be kept in the web view either', async () => {
    const { guard, finish, asked } = guardOver(false, { ...unsaved, keptLocally: false });
    guard();
    finish();
    await flush();
    expect(guard()).toBe('close');
    expect(asked[0]).toContain('Nisu sačuvane ni u lokalnoj pohrani programa: zatvaranjem programa bit će izgubljene.');
  });

  it('does not ask when only the register of the start could not be stored', async () => {
    const { guard, finish, asked } = guardOver(false, { ...unsaved, since: null });
    guard();
    finish();
    await flush();
    expect(guard()).toBe('close');
    expect(asked).toEqual([]);
  });

  it('is reachable for the window under its one name until taken away', () => {
    const target = {} as Window;
    const guard = () => 'close' as const;
    const remove = installCloseGuard(guard, target);
    expect((target as unknown as Record<string, unknown>)[CLOSE_REQUEST_HOOK]).toBe(guard);
    remove();
    expect(CLOSE_REQUEST_HOOK in target).toBe(false);
  });

  it.each([
    [true, "They are kept in the program's local storage and will be offered at the next start."],
    [false, "They are not kept in the program's local storage either: closing the program loses them."],
  ])('asks in English as well (kept in the web view: %s)', (kept, english) => {
    expect(translateText(closeAnywayQuestion('Promjena nije spremljena u bazu. Razlog: database is locked. Program pokušava ponovno.', kept), 'en')).toBe(
      'The latest changes have not been saved to the database. The change has not been saved to the database. Reason: database is locked. The program keeps trying.\n\n' +
        `${english} Close the program?`,
    );
  });
});
