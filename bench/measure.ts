// What the benchmarks share: medians, timing a call, bundling page code and reporting failure.
import { build } from 'esbuild';
import { performance } from 'node:perf_hooks';

export function median(values: readonly number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

/** The median time in ms of `runs` calls of body, after `warmUp` calls that are not counted. */
export function measure(runs: number, body: () => void, warmUp = 5): number {
  for (let i = 0; i < warmUp; i += 1) body();
  const times: number[] = [];
  for (let i = 0; i < runs; i += 1) {
    const t0 = performance.now();
    body();
    times.push(performance.now() - t0);
  }
  return median(times);
}

/** One script of a module of the page for the benchmark's Chromium; the module is then on window[globalName]. */
export async function bundleForPage(entry: string, globalName: string, options: { minify?: boolean } = {}): Promise<string> {
  const result = await build({
    entryPoints: [entry],
    bundle: true,
    format: 'iife',
    globalName,
    target: ['chrome102'],
    write: false,
    minify: options.minify ?? false,
  });
  return result.outputFiles[0].text;
}

/** tsx keeps function names through a helper that functions serialised into a page still call. */
export const PAGE_NAME_HELPER = 'window.__name = (fn) => fn;';

/** Runs an asynchronous benchmark; a failure is printed and ends the process with status 1. */
export function runBenchmark(main: () => Promise<void>): void {
  main().catch((error: unknown) => {
    console.error(error);
    process.exit(1);
  });
}
