// The desktop binary with twelve backups of a 20 MB register stored: time to interactive at start,
// "Napravi kopiju sada" until the new backup is in the list, and the host's peak memory.
// Usage (from ui/): DOVRIKA_BIN=... npx tsx ../bench/host/startWithBackups.ts <register.json>
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startDesktop, storageSettled, type Desktop } from '../../e2e/support/desktop';
import { waitFor } from '../../e2e/support/waitFor';
import { median } from '../measure';
import { peakMegabytes, untilShown } from './startedDesktop';

const runs = 5;
const BACKUPS = 12;

/** From the press of "Napravi kopiju sada" until the list shows a new newest backup. */
async function backupNow(desktop: Desktop): Promise<number> {
  await desktop.evaluate(`(() => { [...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.trim().startsWith('Postavke')).click(); return true; })()`);
  await waitFor(() => desktop.evaluate<boolean>(`!!document.querySelector('.backup-list li')`), Boolean, 'the backup list');
  return desktop.evaluate<number>(`new Promise((resolve) => {
    // The list keeps twelve and shows minutes: the new backup is a new first row (rows are keyed by id).
    const newest = () => document.querySelector('.backup-list li');
    const before = newest();
    const started = performance.now();
    const observer = new MutationObserver(() => {
      if (newest() !== before) { observer.disconnect(); resolve(performance.now() - started); }
    });
    observer.observe(document.body, { subtree: true, childList: true, characterData: true });
    [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Napravi kopiju sada').click();
  })`);
}

async function main(): Promise<void> {
  const text = readFileSync(process.argv[2], 'utf8');
  const companies = (JSON.parse(text) as { companies: unknown[] }).companies.length;
  const dataDir = mkdtempSync(join(tmpdir(), 'dovrika-backups-start-'));
  const emptyDir = mkdtempSync(join(tmpdir(), 'dovrika-backups-empty-'));
  try {
    // What the process holds with a new, empty register: the web engine's own share.
    const baselines: number[] = [];
    for (let i = 0; i < 3; i++) {
      const empty = await startDesktop({ dataDir: emptyDir });
      await storageSettled(empty);
      baselines.push(peakMegabytes(empty.process.pid));
      await empty.close();
    }
    const first = await startDesktop({ dataDir });
    await storageSettled(first);
    await first.client.Runtime.evaluate({ expression: `window.__register = ${text}; true`, returnByValue: true });
    await first.evaluate(`(async () => {
      await window.dovrikaHost.invoke('save_app_state', { data: window.__register });
      for (let i = 0; i < ${BACKUPS}; i++) await window.dovrikaHost.invoke('create_backup', { data: window.__register, reason: 'ručna', withoutDocuments: true });
      return true;
    })()`);
    await first.close();

    const starts: number[] = [];
    const backups: number[] = [];
    const peaks: number[] = [];
    for (let i = 0; i < runs; i++) {
      const started = performance.now();
      const desktop = await startDesktop({ dataDir });
      try {
        await untilShown(desktop, companies);
        starts.push(performance.now() - started);
        await storageSettled(desktop);
        backups.push(await backupNow(desktop));
        await storageSettled(desktop);
        peaks.push(peakMegabytes(desktop.process.pid));
      } finally {
        await desktop.close();
      }
    }
    const mb = Buffer.byteLength(text) / 1048576;
    console.log(`The desktop binary with ${BACKUPS} backups of a ${mb.toFixed(1)} MB register stored, median of ${runs} starts`);
    console.log(`time to interactive: ${median(starts).toFixed(0)} ms (all: ${starts.map((t) => t.toFixed(0)).join(', ')})`);
    console.log(`"Napravi kopiju sada" until the list shows it: ${median(backups).toFixed(0)} ms (all: ${backups.map((t) => t.toFixed(0)).join(', ')})`);
    const baseline = median(baselines);
    const added = median(peaks) - baseline;
    console.log(`host peak memory (VmHWM of the dovrika process): ${median(peaks).toFixed(0)} MB; with a new empty register ${baseline.toFixed(0)} MB;`);
    console.log(`the register and its backups add ${added.toFixed(0)} MB = ${(added / mb).toFixed(1)}× the register`);
  } finally {
    rmSync(dataDir, { recursive: true, force: true });
    rmSync(emptyDir, { recursive: true, force: true });
  }
}

main().catch((error: unknown) => {
  console.error(error);
  process.exit(1);
});
