// Translation of the page into English, measured in Debian's Chromium (the engine the
// desktop web view is built on): a 500-row employee list of six cells each through
// subtree translation, and 1 000 text nodes changed under live translation.
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from '../e2e/support/browser';
import { PAGE_NAME_HELPER, bundleForPage, median, runBenchmark } from './measure';

const here = fileURLToPath(new URL('.', import.meta.url));
const runs = Number(process.env.BENCH_RUNS ?? 40);
const warmUp = 5;

interface Figures {
  subtree: number[];
  live: number[];
  checks: { balanceCell: string; cell: string; changed: string };
}

// Runs inside the page; the translation module is on window.dovrikaI18n.
async function measure(options: { runs: number; warmUp: number }): Promise<Figures> {
  const i18n = (window as unknown as { dovrikaI18n: typeof import('../ui/i18n/index') }).dovrikaI18n;
  const surnames = ['Horvat', 'Kovačević', 'Babić', 'Marić', 'Jurić', 'Novak', 'Knežević', 'Vuković', 'Marković', 'Petrović',
    'Matić', 'Tomić', 'Pavlović', 'Kovačić', 'Božić', 'Blažević', 'Grgić', 'Pavić', 'Radić', 'Perić',
    'Filipović', 'Šarić', 'Lovrić', 'Vidović', 'Perković', 'Popović', 'Bošnjak', 'Jukić', 'Barišić', 'Mikulić',
    'Martinović', 'Vukelić', 'Nikolić', 'Ćosić', 'Klarić', 'Galić', 'Mandić', 'Lučić', 'Bilić', 'Živković'];
  const names = ['Ivana', 'Marko', 'Ana', 'Luka', 'Petra', 'Josip', 'Maja', 'Tomislav', 'Marija', 'Ivan',
    'Katarina', 'Ante', 'Lucija', 'Mario', 'Nikolina', 'Stjepan', 'Martina', 'Goran', 'Sanja', 'Hrvoje',
    'Tena', 'Damir', 'Iva', 'Krešimir', 'Dora'];
  const statuses = ['U radu', 'Godišnji odmor', 'Bolovanje', 'Odjavljen', 'Neopravdani izostanak', 'Plaćeni dopust'];

  // One employee-list row: code, name, status, balance sentence, date, a short action.
  function listPage(): HTMLElement {
    const root = document.createElement('main');
    const table = document.createElement('table');
    const head = table.createTHead().insertRow();
    for (const title of ['Šifra radnika', 'Ime i prezime', 'Status', 'Preostalo', 'Zaposlen od', 'Uredi']) {
      const th = document.createElement('th');
      th.textContent = title;
      th.title = title;
      head.append(th);
    }
    const body = table.createTBody();
    for (let i = 0; i < 500; i++) {
      const row = body.insertRow();
      const cells = [
        String(1000 + i),
        // Every row a different person, as in a real register.
        `${surnames[i % 40]} ${names[Math.floor(i / 40) % 25]}`,
        statuses[i % statuses.length],
        `Preostalo ${i % 25} dana`,
        `${(i % 28) + 1}. ${(i % 12) + 1}. 2024.`,
        'Uredi',
      ];
      for (const text of cells) row.insertCell().textContent = text;
    }
    root.append(table);
    document.body.append(root);
    return root;
  }

  // Mutation callbacks are microtasks, and the observer's own writes queue one more round;
  // a run of microtask hops lets every round finish without letting the page render.
  async function microtasksSettled(): Promise<void> {
    for (let hop = 0; hop < 50; hop++) await Promise.resolve();
  }

  function nextTask(): Promise<void> {
    // A message round trip: runs after every pending mutation callback, without timer clamping.
    return new Promise((done) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => done();
      channel.port2.postMessage(null);
    });
  }

  const subtree: number[] = [];
  let balanceCell = '';
  for (let run = 0; run < options.warmUp + options.runs; run++) {
    const root = listPage();
    const started = performance.now();
    i18n.translateSubtree(root, 'en', '[data-report-scope]');
    const elapsed = performance.now() - started;
    if (run >= options.warmUp) subtree.push(elapsed);
    balanceCell = root.querySelector('tbody tr:nth-child(2) td:nth-child(4)')?.textContent ?? '';
    root.remove();
  }

  const live: number[] = [];
  const croatian = ['Spremljeno', 'Preostalo 7 dana', 'Godišnji odmor', 'Horvat Ivana', '12 radnika u prikazu', 'Otvori 2027. godinu', '1 dana', 'Nema evidentiranih podataka.'];
  let sample = { cell: '', changed: '' };
  for (let run = 0; run < options.warmUp + options.runs; run++) {
    const root = document.createElement('main');
    const list = document.createElement('ul');
    const texts: Text[] = [];
    for (let i = 0; i < 1000; i++) {
      const item = document.createElement('li');
      const text = document.createTextNode('Natrag');
      item.append(text);
      list.append(item);
      texts.push(text);
    }
    root.append(list);
    document.body.append(root);
    const stop = i18n.startLiveTranslation(root, 'en', '[data-report-scope]');
    await nextTask();

    const started = performance.now();
    for (let i = 0; i < texts.length; i++) texts[i].nodeValue = croatian[i % croatian.length];
    await microtasksSettled();
    const elapsed = performance.now() - started;
    if (run >= options.warmUp) live.push(elapsed);
    sample = { cell: texts[1].nodeValue ?? '', changed: texts[5].nodeValue ?? '' };
    stop();
    root.remove();
  }
  return { subtree, live, checks: { balanceCell, cell: sample.cell, changed: sample.changed } };
}

async function main(): Promise<void> {
  const script = await bundleForPage(resolve(here, '../ui/i18n/index.ts'), 'dovrikaI18n', { minify: true });
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage({ bypassCSP: true }); // the benchmark injects its own script into the page
    await page.setContent('<!doctype html><html lang="hr-HR"><body></body></html>');
    await page.addScriptTag({ content: PAGE_NAME_HELPER });
    await page.addScriptTag({ content: script });
    const figures = await page.evaluate(measure, { runs, warmUp });
    // A run that translated nothing would be fast and meaningless.
    if (figures.checks.balanceCell !== 'Remaining 1 day' || figures.checks.cell !== 'Remaining 7 days' || figures.checks.changed !== 'Open year 2027') {
      throw new Error(`live translation produced ${JSON.stringify(figures.checks)}`);
    }
    const version = browser.version();
    console.log(`i18n (English) in Chromium ${version}, ${runs} runs each after ${warmUp} warm-up runs`);
    console.log(`  subtree translation, 500 rows x 6 cells:    median ${median(figures.subtree).toFixed(2)} ms (target <= 30 ms)`);
    console.log(`  live translation, 1 000 changed text nodes: median ${median(figures.live).toFixed(2)} ms (target <= 20 ms)`);
  } finally {
    await browser.close();
  }
}

runBenchmark(main);
