// The page's cost of one register change without the host, in Debian's Chromium: the key-value
// copy (JSON text into local storage) and the save into the indexed database, for registers of
// about 1, 5 and 20 MB. Local storage holds about 5 million characters, so the larger
// registers show the cost of a copy that does not fit.
import { build } from 'esbuild';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, servePage } from '../e2e/support/browser';
import { generateRegister } from './generator';

const here = fileURLToPath(new URL('.', import.meta.url));
const runs = Number(process.env.BENCH_RUNS ?? 15);
const warmUp = 2;

async function bundleStorage(): Promise<string> {
  const result = await build({
    entryPoints: [resolve(here, 'storageEntry.ts')],
    bundle: true,
    format: 'iife',
    globalName: 'dovrikaStorage',
    target: ['chrome102'],
    write: false,
  });
  return result.outputFiles[0].text;
}

interface Figures {
  stringify: number[];
  copy: number[];
  save: number[];
  copyStored: boolean;
}

// Runs inside the page; the storage module is on window.dovrikaStorage.
async function measure(options: { text: string; runs: number; warmUp: number }): Promise<Figures> {
  const storage = (window as unknown as { dovrikaStorage: typeof import('./storageEntry') }).dovrikaStorage;
  const document = JSON.parse(options.text) as Record<string, unknown>;
  const copy = storage.createLocalCopy();
  const browser = storage.createBrowserStorage();
  const figures: Figures = { stringify: [], copy: [], save: [], copyStored: false };
  localStorage.clear();
  for (let i = 0; i < options.warmUp + options.runs; i++) {
    // Each change is a new document; the copy must be written anew.
    const changed = { ...document, calculationDate: `2025-01-${String((i % 28) + 1).padStart(2, '0')}` };
    let t = performance.now();
    JSON.stringify(changed);
    const stringify = performance.now() - t;
    t = performance.now();
    figures.copyStored = copy.write(changed);
    const written = performance.now() - t;
    t = performance.now();
    await browser.save(changed);
    const saved = performance.now() - t;
    if (i >= options.warmUp) {
      figures.stringify.push(stringify);
      figures.copy.push(written);
      figures.save.push(saved);
    }
  }
  return figures;
}

const median = (values: number[]) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

async function main(): Promise<void> {
  const script = await bundleStorage();
  const server = await servePage();
  const browser = await launchBrowser();
  try {
    for (const megabytes of [1, 5, 20]) {
      const register = generateRegister({ employees: 20, years: 3, companies: 2, seed: 3, workTimeYears: 1, targetBytes: megabytes * 1024 * 1024 });
      const text = JSON.stringify(register);
      const page = await browser.newPage();
      await page.goto(server.url);
      // tsx keeps function names through a helper that the serialised function still calls.
      await page.addScriptTag({ content: 'window.__name = (fn) => fn;' });
      await page.addScriptTag({ content: script });
      const figures = await page.evaluate(measure, { text, runs, warmUp });
      await page.close();
      console.log(
        `register of ${(text.length / 1048576).toFixed(1)} MB, one change without the host: ` +
          `JSON.stringify median ${median(figures.stringify).toFixed(1)} ms, ` +
          `key-value copy median ${median(figures.copy).toFixed(1)} ms (${figures.copyStored ? 'stored' : 'does not fit, none kept'}), ` +
          `indexed-database save median ${median(figures.save).toFixed(1)} ms (${runs} runs)`,
      );
    }
  } finally {
    await browser.close();
    await server.close();
}
}

main().catch((error: unknown) => {
  console.error(error);
  process.exit(1);
});
