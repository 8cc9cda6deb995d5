// Tests wait for conditions, never for time: a probe is asked again until its answer is accepted.

export interface WaitOptions {
  /** How long the condition may take to hold; generous, so a loaded machine passes too. */
  timeoutMs?: number;
  /** The pause between two probes. */
  intervalMs?: number;
}

const pause = (ms: number) => new Promise<void>((ok) => setTimeout(ok, ms));

function shown(value: unknown): string {
  if (value === undefined) return 'nothing';
  try {
    const text = JSON.stringify(value);
    return text.length > 2000 ? `${text.slice(0, 2000)}…` : text;
  } catch {
    return String(value);
  }
}

/**
 * Asks `probe` until `accept` takes its answer and returns that answer. A probe that throws
 * (the page still starting, a file being written) counts as not yet. On time-out it fails
 * with what it last saw, or the last error, so the failure says how far things got.
 */
export async function waitFor<T>(
  probe: () => T | Promise<T>,
  accept: (value: T) => boolean,
  what: string,
  { timeoutMs = 30_000, intervalMs = 100 }: WaitOptions = {},
): Promise<T> {
  const deadline = Date.now() + timeoutMs;
  let last: { value: T } | undefined;
  let lastError: unknown;
  for (;;) {
    try {
      const value = await probe();
      last = { value };
      lastError = undefined;
      if (accept(value)) return value;
    } catch (error) {
      lastError = error;
    }
    if (Date.now() > deadline) {
      const seen = lastError !== undefined ? `the probe failed: ${lastError instanceof Error ? lastError.message : String(lastError)}` : `last seen ${shown(last?.value)}`;
      throw new Error(`${what}: not within ${timeoutMs} ms; ${seen}`);
    }
    await pause(intervalMs);
  }
}
