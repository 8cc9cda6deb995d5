// The saved indicator's emphasis: on with each saved time, off 900 ms later, anew on a quick second save.

const SAVED_EMPHASIS_MS = 900;

export interface SavedEmphasis {
  saved(): void;
  stop(): void;
}

export function createSavedEmphasis(onEmphasis?: (emphasised: boolean) => void): SavedEmphasis {
  let timer: ReturnType<typeof setTimeout> | undefined;
  return {
    saved() {
      clearTimeout(timer);
      onEmphasis?.(true);
      timer = setTimeout(() => onEmphasis?.(false), SAVED_EMPHASIS_MS);
    },
    stop() {
      clearTimeout(timer);
    },
  };
}
