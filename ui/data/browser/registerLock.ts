// One writer per register in the browser: the tab that holds the Web Lock is the only one that
// loads and saves. Another tab waits; asked to take over, it asks the holder over a broadcast
// channel to finish its saves and let go, and takes the lock by force only when no answer comes.
// Where the page may not hold locks (no secure context), every tab writes, as before.

const REGISTER_LOCK_NAME = 'orventa-lumeta-register';
/** How long a tab taking over waits for the holder to finish its saves before it takes the lock anyway. */
const TAKE_OVER_WAIT_MS = 15_000;

type ChannelMessage = { kind: 'release-request' };

interface RegisterLockOptions {
  locks?: LockManager;
  openChannel?: () => BroadcastChannel | undefined;
  /** Lets the saves under way finish before the lock goes to another tab. */
  beforeRelease(): Promise<unknown>;
  /** This tab no longer holds the register (another tab took it); it must not save any more. */
  onLost(): void;
  takeOverWaitMs?: number;
}

interface RegisterLock {
  /** Holds the register at once when no other tab does; answers whether it is held. */
  tryAcquire(): Promise<boolean>;
  /** Resolves once the register is held here: when the other tab closes or lets it go. */
  whenFree(): Promise<void>;
  /** Asks the holding tab to let go (forcing it after a while) and resolves once held here. */
  takeOver(): Promise<void>;
  /** Lets go (the page ends). */
  release(): void;
}

function pageLocks(): LockManager | undefined {
  return typeof navigator !== 'undefined' && navigator.locks ? navigator.locks : undefined;
}

function pageChannel(): BroadcastChannel | undefined {
  try {
    return typeof BroadcastChannel === 'undefined' ? undefined : new BroadcastChannel(REGISTER_LOCK_NAME);
  } catch {
    return undefined;
  }
}

export function createRegisterLock(options: RegisterLockOptions): RegisterLock {
  const locks = options.locks ?? pageLocks();
  const channel = (options.openChannel ?? pageChannel)();
  const waitMs = options.takeOverWaitMs ?? TAKE_OVER_WAIT_MS;
  let holding = false;
  let letGo: (() => void) | null = null;
  let releasing = false;
  // The queued request of a tab waiting for the register, and who waits for it to be held.
  let waiting: AbortController | null = null;
  const whenHeld: Array<() => void> = [];
  let released = false;

  /** Holds the lock until `letGo`; a steal by another tab ends it with an AbortError. */
  const hold = (): Promise<void> =>
    new Promise<void>((release) => {
      holding = true;
      letGo = () => {
        holding = false;
        letGo = null;
        release();
      };
      // However it came (queued, or taken by force), the waiting is over.
      waiting?.abort();
      waiting = null;
      for (const resume of whenHeld.splice(0)) resume();
    });

  const lost = (): void => {
    if (!holding) return;
    holding = false;
    letGo = null;
    options.onLost();
  };

  const request = (extra: LockOptions, onGranted: () => void): Promise<boolean> =>
    new Promise<boolean>((answer, fail) => {
      if (!locks) {
        answer(true);
        return;
      }
      // Only the request that was granted may take a later AbortError for a steal by another tab.
      let grantedHere = false;
      locks
        .request(REGISTER_LOCK_NAME, extra, (lock) => {
          if (!lock) {
            answer(false);
            return undefined;
          }
          // A second grant (a queued request after a forced one), or one after the page let go,
          // gives the lock straight back.
          if (holding || released) {
            answer(true);
            return undefined;
          }
          grantedHere = true;
          const held = hold();
          onGranted();
          answer(true);
          return held;
        })
        .then(
          () => undefined,
          (error: unknown) => {
            if (grantedHere) lost();
            else fail(error);
          },
        );
    });

  channel?.addEventListener('message', (event: MessageEvent<ChannelMessage>) => {
    if (event.data?.kind !== 'release-request' || !holding || releasing) return;
    releasing = true;
    void options
      .beforeRelease()
      .catch(() => undefined)
      .then(() => {
        releasing = false;
        const release = letGo;
        lost();
        release?.();
      });
  });

  const whenFree = (): Promise<void> => {
    if (holding) return Promise.resolve();
    const held = new Promise<void>((resume) => whenHeld.push(resume));
    if (!waiting) {
      const queued = new AbortController();
      waiting = queued;
      // An abort (held some other way, or the page lets go) ends this request with an AbortError.
      request({ signal: queued.signal }, () => undefined).catch(() => undefined);
    }
    return held;
  };

  return {
    async tryAcquire() {
      if (holding) return true;
      try {
        return await request({ ifAvailable: true }, () => undefined);
      } catch {
        // A page whose origin may not hold locks (opened from a file) works as without them.
        return true;
      }
    },

    whenFree,

    async takeOver() {
      if (holding) return;
      const free = whenFree();
      channel?.postMessage({ kind: 'release-request' } satisfies ChannelMessage);
      let timer: ReturnType<typeof setTimeout> | undefined;
      const forced = new Promise<void>((resolve) => {
        timer = setTimeout(() => {
          // The other tab does not answer (frozen, or an older page): take the lock from it.
          void request({ steal: true }, () => undefined).then(() => resolve());
        }, waitMs);
      });
      await Promise.race([free, forced]);
      clearTimeout(timer);
    },

    release() {
      released = true;
      waiting?.abort();
      letGo?.();
      channel?.close();
    },
  };
}
