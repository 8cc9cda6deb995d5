// Time to interactive of the desktop binary on a large stored register, and the host's peak
// memory: the register is stored once, then the binary is started again and again.
// Usage (from ui/): DOVRIKA_BIN=... npx tsx ../bench/host/startTime.ts <register.json>
import { readdirSync, readFileSync, rmSync } from 'node:fs';
import { startDesktop, storageSettled, type Desktop } from '../../e2e/support/desktop';
import { peakMegabytes, storedRegister, untilShown } from './startedDesktop';

const runs = 5;


function childrenOf(pid: number): number[] {
  try {
    return readdirSync(`/proc/${pid}/task`).flatMap((task) =>
      readFileSync(`/proc/${pid}/task/${task}/children`, 'utf8').split(' ').filter(Boolean).map(Number),
    );
  } catch {
    return [];
  }
}

// The web view's page runs in a renderer process below the host: forked by a zygote, so it
// carries the zygote's command line. The largest of the zygotes' children is the page.
function pagePeakMegabytes(pid: number | undefined): number {
  if (!pid) return NaN;
  const commandLine = (at: number) => {
    try {
      return readFileSync(`/proc/${at}/cmdline`, 'utf8');
    } catch {
      return '';
    }
  };
  const zygotes = childrenOf(pid).filter((child) => commandLine(child).includes('--type=zygote'));
  const pages = zygotes.flatMap((zygote) => childrenOf(zygote)).map(peakMegabytes);
  return pages.length > 0 ? Math.max(...pages) : NaN;
}


// Where one start went, in ms from starting the process: the page's navigation and its own
// marks of the start sequence (load asked and answered, register read, shell shown).
async function phasesOf(desktop: Desktop, spawnedAt: number): Promise<Map<string, number>> {
  const origin = await desktop.evaluate<number>('performance.timeOrigin');
  const marks = await desktop.evaluate<Array<[string, number]>>(
    `performance.getEntriesByType('mark').filter((m) => m.name.startsWith('dovrika:')).map((m) => [m.name.slice(8), m.startTime])`,
  );
  const offset = origin - spawnedAt;
  return new Map<string, number>([['navigation', offset], ...marks.map(([name, at]): [string, number] => [name, offset + at])]);
}

async function main(): Promise<void> {
  const file = process.argv[2];
  const text = readFileSync(file, 'utf8');
  const companies = (JSON.parse(text) as { companies: unknown[] }).companies.length;
  const dataDir = await storedRegister(text);
  try {
    const times: number[] = [];
    const peaks: number[] = [];
    const pagePeaks: number[] = [];
    const phases: Array<Map<string, number>> = [];
    for (let i = 0; i < runs; i++) {
      const started = performance.now();
      const spawnedAt = Date.now();
      const desktop = await startDesktop({ dataDir });
      await untilShown(desktop, companies);
      times.push(performance.now() - started);
      phases.push(await phasesOf(desktop, spawnedAt));
      await storageSettled(desktop);
      peaks.push(peakMegabytes(desktop.process.pid));
      pagePeaks.push(pagePeakMegabytes(desktop.process.pid));
      await desktop.close();
    }
    const median = (xs: number[]) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
    const mb = Buffer.byteLength(text) / 1048576;
    console.log(`Start of the desktop binary on a stored ${mb.toFixed(1)} MB register, median of ${runs} starts`);
    console.log(`time to interactive: ${median(times).toFixed(0)} ms (all: ${times.map((t) => t.toFixed(0)).join(', ')})`);
    console.log(`host peak memory (VmHWM of the dovrika process): ${median(peaks).toFixed(0)} MB = ${(median(peaks) / mb).toFixed(1)}× the register`);
    console.log(`page peak memory (VmHWM of the web view's renderer process): ${median(pagePeaks).toFixed(0)} MB`);
    const names = [...new Set(phases.flatMap((p) => [...p.keys()]))];
    console.log(`where it went, median ms from the process start: ${names.map((n) => `${n} ${median(phases.map((p) => p.get(n) ?? NaN)).toFixed(0)}`).join(', ')}`);
    console.log('time to interactive = from starting the process until the stored register is shown and the page paints and runs a task');
  } finally {
    rmSync(dataDir, { recursive: true, force: true });
  }
}

main().catch((error: unknown) => {
  console.error(error);
  process.exit(1);
});
