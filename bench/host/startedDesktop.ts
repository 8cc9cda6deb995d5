// What the start benchmarks share: a data directory holding a stored register, and the moment
// the desktop binary shows it and answers.
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startDesktop, storageSettled, type Desktop } from '../../e2e/support/desktop';

const sleep = (ms: number) => new Promise((ok) => setTimeout(ok, ms));

/** A process's peak resident memory (VmHWM) in MB. */
export function peakMegabytes(pid: number | undefined): number {
  if (!pid) return NaN;
  const status = readFileSync(`/proc/${pid}/status`, 'utf8');
  const kb = Number(/VmHWM:\s+(\d+)/.exec(status)?.[1] ?? NaN);
  return kb / 1024;
}

/** A new data directory with the register stored by the binary itself; answers its path. */
export async function storedRegister(text: string): Promise<string> {
  const dataDir = mkdtempSync(join(tmpdir(), 'dovrika-start-'));
  const first = await startDesktop({ dataDir });
  await storageSettled(first);
  await first.client.Runtime.evaluate({ expression: `window.__register = ${text}; true`, returnByValue: true });
  await first.evaluate(`window.dovrikaHost.invoke('save_app_state', { data: window.__register }).then(() => true)`);
  await first.close();
  return dataDir;
}

/** Resolves once the shell shows the stored register (its companies fill the company choice) and the page answers. */
export async function untilShown(desktop: Desktop, companies: number): Promise<void> {
  const deadline = Date.now() + 60_000;
  for (;;) {
    const shown = await desktop
      .evaluate<boolean>(`document.querySelectorAll('.topbar__company-select option').length === ${companies}`)
      .catch(() => false);
    if (shown) break;
    if (Date.now() > deadline) throw new Error('the stored register was never shown');
    await sleep(20);
  }
  // A frame is painted and a task runs after it.
  await desktop.evaluate(`new Promise((ok) => requestAnimationFrame(() => setTimeout(() => ok(true))))`);
}
