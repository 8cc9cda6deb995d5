// The page's cost of one register change without the host, in Debian's Chromium: writing its JSON
// text (whole with JSON.stringify, and from the texts of the unchanged parts as the page does),
// the key-value copy (the text into local storage) and the save into the indexed database, for
// registers of about 1, 5 and 20 MB. Local storage holds about 5 million characters, so the larger
// registers show the cost of a copy that does not fit.
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { openBrowserSession } from '../e2e/support/browser';
import { generateRegister } from './generator';
import { PAGE_NAME_HELPER, bundleForPage, median, runBenchmark } from './measure';

const here = fileURLToPath(new URL('.', import.meta.url));
const runs = Number(process.env.BENCH_RUNS ?? 15);
const warmUp = 2;

interface Figures {
  stringify: number[];
  pieces: number[];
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
  const texts = storage.createRegisterTexts();
  texts.now(document);
  const figures: Figures = { stringify: [], pieces: [], copy: [], save: [], copyStored: false };
  localStorage.clear();
  for (let i = 0; i < options.warmUp + options.runs; i++) {
    // Each change is a new document; the copy must be written anew.
    const changed = { ...document, calculationDate: `2025-01-${String((i % 28) + 1).padStart(2, '0')}` };
    let t = performance.now();
    JSON.stringify(changed);
    const stringify = performance.now() - t;
    t = performance.now();
    const pieces = texts.now(changed);
    const piecesTime = performance.now() - t;
    t = performance.now();
    figures.copyStored = copy.write(pieces);
    const written = performance.now() - t;
    t = performance.now();
    await browser.save(changed, pieces);
    const saved = performance.now() - t;
    if (i >= options.warmUp) {
      figures.stringify.push(stringify);
      figures.pieces.push(piecesTime);
      figures.copy.push(written);
      figures.save.push(saved);
    }
  }
  return figures;
}

async function main(): Promise<void> {
  const script = await bundleForPage(resolve(here, 'storageEntry.ts'), 'dovrikaStorage');
  const session = await openBrowserSession();
  try {
    for (const megabytes of [1, 5, 20]) {
      const register = generateRegister({ employees: 20, years: 3, companies: 2, seed: 3, workTimeYears: 1, targetBytes: megabytes * 1024 * 1024 });
      const text = JSON.stringify(register);
      const page = await session.browser.newPage({ bypassCSP: true }); // the benchmark injects its own script into the page
      await page.goto(session.url);
      await page.addScriptTag({ content: PAGE_NAME_HELPER });
      await page.addScriptTag({ content: script });
      const figures = await page.evaluate(measure, { text, runs, warmUp });
      await page.close();
      console.log(
        `register of ${(text.length / 1048576).toFixed(1)} MB, one change without the host: ` +
          `JSON.stringify median ${median(figures.stringify).toFixed(1)} ms, ` +
          `text from unchanged parts median ${median(figures.pieces).toFixed(1)} ms, ` +
          `key-value copy median ${median(figures.copy).toFixed(1)} ms (${figures.copyStored ? 'stored' : 'does not fit, none kept'}), ` +
          `indexed-database save median ${median(figures.save).toFixed(1)} ms (${runs} runs)`,
      );
    }
  } finally {
    await session.close();
  }
}

runBenchmark(main);
