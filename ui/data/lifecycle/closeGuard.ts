// The desktop window asks the page before it closes: the page answers "wait" while a save is under
// way (showing a short notice), "close" once the host has answered, or "stay" when the office
// chose to keep the window open over changes that could not be saved.
import type { SaveStatus } from '../save/saveStatus';

/** The function the host's window calls (over a script run) when the office closes it. */
export const CLOSE_REQUEST_HOOK = '__dovrikaCloseRequest';

type CloseAnswer = 'close' | 'wait' | 'stay';

interface CloseGuardOptions {
  /** Whether nothing is under way and the latest register is stored. */
  isSettled(): boolean;
  /** Finishes what is under way, trying a failed save once more. */
  settle(): Promise<SaveStatus>;
  /** The "Spremam…" notice on or off. */
  onClosing(closing: boolean): void;
  confirm(text: string, options: { okLabel: string; cancelLabel: string }): Promise<boolean>;
}

export function closeAnywayQuestion(reason: string, keptLocally: boolean): string {
  const kept = keptLocally
    ? 'Sačuvane su u lokalnoj pohrani programa i bit će ponuđene pri sljedećem pokretanju.'
    : 'Nisu sačuvane ni u lokalnoj pohrani programa: zatvaranjem programa bit će izgubljene.';
  return `Zadnje promjene nisu spremljene u bazu. ${reason}\n\n${kept} Zatvoriti program?`;
}

/** The page's answer to one close request; asking again gives the state of the same request. */
export function createCloseGuard(options: CloseGuardOptions): () => CloseAnswer {
  let state: 'idle' | 'busy' | CloseAnswer = 'idle';

  const finish = async (): Promise<void> => {
    let answer: CloseAnswer = 'close';
    try {
      const status = await options.settle();
      // Changes the office made and that are not stored: ask; a start that could not save changed nothing.
      if (status.kind === 'unsaved' && status.since !== null) {
        const close = await options.confirm(closeAnywayQuestion(status.reason, status.keptLocally), { okLabel: 'Zatvori', cancelLabel: 'Odustani' });
        answer = close ? 'close' : 'stay';
      }
    } catch {
      answer = 'close';
    }
    options.onClosing(false);
    state = answer;
  };

  return () => {
    if (state === 'idle') {
      if (options.isSettled()) return 'close';
      state = 'busy';
      options.onClosing(true);
      void finish();
      return 'wait';
    }
    if (state === 'busy' || state === 'wait') return 'wait';
    const answer = state;
    // A window kept open asks anew at the next close.
    if (answer === 'stay') state = 'idle';
    return answer;
  };
}

/** Makes the guard reachable for the host's window; the returned function takes it away. */
export function installCloseGuard(guard: () => CloseAnswer, target: Window = window): () => void {
  const slot = target as unknown as Record<string, unknown>;
  slot[CLOSE_REQUEST_HOOK] = guard;
  return () => {
    if (slot[CLOSE_REQUEST_HOOK] === guard) delete slot[CLOSE_REQUEST_HOOK];
  };
}
