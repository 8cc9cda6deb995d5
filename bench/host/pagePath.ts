// The whole path of a save as the page pays it, through the real binary: JSON.stringify,
// the web channel, the host's save and the answer; the same for a text written already (as the
// page writes it after a change, from the texts of the unchanged parts), handed over in slices;
// and the load back into an object.
// Usage (from ui/): DOVRIKA_BIN=... npx tsx ../bench/host/pagePath.ts <register.json>...
import { readFileSync } from 'node:fs';
import { basename } from 'node:path';
import { startDesktop, storageSettled } from '../../e2e/support/desktop';

const runs = 10;

interface Timing {
  stringify: number;
  save: number;
  saveText: number;
  load: number;
}

async function main(): Promise<void> {
  const files = process.argv.slice(2);
  const desktop = await startDesktop();
  try {
    await storageSettled(desktop);
    const rows: [string, number, Timing][] = [];
    for (const file of files) {
      const text = readFileSync(file, 'utf8');
      await desktop.client.Runtime.evaluate({ expression: `window.__register = ${text}; true`, returnByValue: true });
      const timing = await desktop.evaluate<Timing>(`(async () => {
        const median = (xs) => { const s = xs.slice().sort((a, b) => a - b); return (s[s.length / 2 - 1] + s[s.length / 2]) / 2; };
        const measure = async (work) => {
          await work();
          const times = [];
          for (let i = 0; i < ${runs}; i++) { const start = performance.now(); await work(); times.push(performance.now() - start); }
          return median(times);
        };
        const doc = window.__register;
        const stringify = await measure(async () => JSON.stringify(doc));
        const save = await measure(() => window.dovrikaHost.invoke('save_app_state', { data: doc }));
        const text = JSON.stringify(doc);
        const saveText = await measure(() => window.dovrikaHost.invokeText('save_app_state', ['{"data":', text, '}']));
        const load = await measure(async () => { const back = await window.dovrikaHost.invoke('load_app_state', {}); if (!back || !back.companies) throw new Error('load gave no register'); });
        return { stringify, save, saveText, load };
      })()`);
      rows.push([basename(file, '.json'), Buffer.byteLength(text) / 1048576, timing]);
      await desktop.evaluate(`(delete window.__register, true)`);
    }
    console.log(`Page path through the desktop binary, median of ${runs} runs, ms`);
    console.log(`${'register'.padEnd(14)} ${'MB'.padStart(7)} | ${'stringify'.padStart(9)} ${'save (whole path)'.padStart(18)} ${'save of a text'.padStart(15)} ${'load (whole path)'.padStart(18)}`);
    for (const [name, mb, t] of rows)
      console.log(`${name.padEnd(14)} ${mb.toFixed(2).padStart(7)} | ${t.stringify.toFixed(1).padStart(9)} ${t.save.toFixed(1).padStart(18)} ${t.saveText.toFixed(1).padStart(15)} ${t.load.toFixed(1).padStart(18)}`);
    console.log('save = JSON.stringify + web channel + host save + answer; save of a text = the same without JSON.stringify;');
    console.log('load = host load + channel + JSON.parse');
  } finally {
    await desktop.close();
  }
}

main().catch((error: unknown) => {
  console.error(error);
  process.exit(1);
});
