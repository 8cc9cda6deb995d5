// Where the start of the desktop binary on a large stored register goes: a timeline of the
// page's marks and resources from a cold start, and a CPU profile of the page over a reload.
// Usage (from ui/): DOVRIKA_BIN=... npx tsx ../bench/host/startProfile.ts <register.json> [profile.cpuprofile]
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { startDesktop, storageSettled, type Desktop } from '../../e2e/support/desktop';
import { storedRegister, untilShown } from './startedDesktop';

const sleep = (ms: number) => new Promise((ok) => setTimeout(ok, ms));


interface Entry { name: string; entryType: string; startTime: number; duration: number }

async function timeline(desktop: Desktop, spawnedAt: number): Promise<void> {
  const origin = await desktop.evaluate<number>('performance.timeOrigin');
  console.log(`process spawn → navigation start: ${(origin - spawnedAt).toFixed(0)} ms`);
  const entries = await desktop.evaluate<Entry[]>(
    `performance.getEntries().filter((e) => e.entryType !== 'measure').map((e) => ({ name: e.name, entryType: e.entryType, startTime: e.startTime, duration: e.duration }))`,
  );
  for (const e of entries.sort((a, b) => a.startTime - b.startTime))
    console.log(`${e.startTime.toFixed(0).padStart(6)} ms  ${e.entryType.padEnd(10)} ${e.name.slice(0, 60)}${e.duration ? ` (${e.duration.toFixed(0)} ms)` : ''}`);
}

interface ProfileNode { id: number; callFrame: { functionName: string; url: string; lineNumber: number }; children?: number[]; hitCount?: number }
interface Profile { nodes: ProfileNode[]; samples: number[]; timeDeltas: number[]; startTime: number; endTime: number }

function summarise(profile: Profile): void {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map<number, number>();
  for (const n of profile.nodes) for (const c of n.children ?? []) parent.set(c, n.id);
  const self = new Map<string, number>();
  const inclusive = new Map<string, number>();
  const label = (n: ProfileNode) => `${n.callFrame.functionName || '(anonymous)'} ${n.callFrame.url.split('/').pop()}:${n.callFrame.lineNumber}`;
  profile.samples.forEach((id, i) => {
    const dt = (profile.timeDeltas[i + 1] ?? 0) / 1000;
    const node = byId.get(id)!;
    self.set(label(node), (self.get(label(node)) ?? 0) + dt);
    const seen = new Set<string>();
    for (let at: number | undefined = id; at !== undefined; at = parent.get(at)) {
      const l = label(byId.get(at)!);
      if (seen.has(l)) continue;
      seen.add(l);
      inclusive.set(l, (inclusive.get(l) ?? 0) + dt);
    }
  });
  const top = (m: Map<string, number>, n: number) => [...m].sort((a, b) => b[1] - a[1]).slice(0, n);
  console.log(`\nprofile ${((profile.endTime - profile.startTime) / 1000).toFixed(0)} ms; self time:`);
  for (const [l, t] of top(self, 25)) console.log(`${t.toFixed(0).padStart(6)} ms  ${l}`);
  console.log('\ninclusive time:');
  for (const [l, t] of top(inclusive, 40)) console.log(`${t.toFixed(0).padStart(6)} ms  ${l}`);
}

async function main(): Promise<void> {
  const [file, profileOut] = process.argv.slice(2);
  const text = readFileSync(file, 'utf8');
  const companies = (JSON.parse(text) as { companies: unknown[] }).companies.length;
  const dataDir = await storedRegister(text);
  try {
    const spawnedAt = Date.now();
    const desktop = await startDesktop({ dataDir });
    await untilShown(desktop, companies);
    console.log(`cold start, time to interactive ${(Date.now() - spawnedAt).toFixed(0)} ms`);
    await timeline(desktop, spawnedAt);
    await storageSettled(desktop);

    await desktop.client.Profiler.enable();
    await desktop.client.Profiler.setSamplingInterval({ interval: 200 });
    await desktop.client.Profiler.start();
    const reloadedAt = Date.now();
    await desktop.client.Page.reload();
    await sleep(200);
    await untilShown(desktop, companies);
    const { profile } = (await desktop.client.Profiler.stop()) as { profile: Profile };
    console.log(`\nreload, time to interactive ${(Date.now() - reloadedAt).toFixed(0)} ms`);
    await timeline(desktop, reloadedAt);
    summarise(profile);
    if (profileOut) writeFileSync(profileOut, JSON.stringify(profile));
    await storageSettled(desktop);
    await desktop.close();
  } finally {
    rmSync(dataDir, { recursive: true, force: true });
  }
}

main().catch((error: unknown) => {
  console.error(error);
  process.exit(1);
});
