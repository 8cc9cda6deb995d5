// The desktop page is closed to the network and to inline script, survives a missing address,
// and names the version of the build.
import { execFileSync } from 'node:child_process';
import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { desktopBinary, startDesktop, type Desktop } from '../support/desktop';
import { desktopDriver } from '../support/desktopDriver';
import { waitFor } from '../support/waitFor';

let desktop: Desktop;
let server: Server;
let port: number;
const requests: string[] = [];

beforeAll(async () => {
  server = createServer((req, res) => {
    requests.push(req.url ?? '');
    res.writeHead(200, { 'access-control-allow-origin': '*' }).end('ok');
  });
  await new Promise<void>((ok) => server.listen(0, '127.0.0.1', ok));
  port = (server.address() as AddressInfo).port;
  desktop = await startDesktop();
});

afterAll(async () => {
  await desktop?.close();
  await new Promise((ok) => server?.close(ok));
});

it('reaches no other origin and runs no inline script', async () => {
  const outcome = await desktop.evaluate<Record<string, string | boolean>>(`(async () => {
    window.__refused = [];
    document.addEventListener('securitypolicyviolation', (e) => window.__refused.push(e.blockedURI));
    const base = 'http://127.0.0.1:${port}';
    const fetched = await fetch(base + '/fetch').then(() => 'answered', (e) => 'refused: ' + e.message);
    const image = await new Promise((ok) => { const i = new Image(); i.onload = () => ok('loaded'); i.onerror = () => ok('refused'); i.src = base + '/image.png'; });
    const socket = await new Promise((ok) => {
      try { const w = new WebSocket('ws://127.0.0.1:${port}/socket'); w.onopen = () => ok('open'); w.onerror = () => ok('refused'); }
      catch (e) { ok('refused'); }
    });
    navigator.sendBeacon(base + '/beacon', 'x');
    const script = document.createElement('script');
    script.textContent = 'window.__inlineRan = true;';
    document.head.appendChild(script);
    const host = await window.dovrikaHost.invoke('database_info', {}).then((info) => typeof info.path === 'string');
    return { fetched, image, socket, inline: window.__inlineRan === true, host };
  })()`);
  expect(outcome).toMatchObject({ image: 'refused', socket: 'refused', inline: false, host: true });
  expect(String(outcome.fetched)).toMatch(/^refused/);
  // Each attempt was stopped in the page before it was sent, the beacon too, so none can arrive later.
  const base = `http://127.0.0.1:${port}`;
  const refused = await waitFor(
    () => desktop.evaluate<string[]>('window.__refused'),
    (seen) => seen.includes(`${base}/beacon`),
    'the beacon refused by the page',
  );
  expect(refused).toEqual(expect.arrayContaining([`${base}/fetch`, `${base}/image.png`, `ws://127.0.0.1:${port}/socket`, `${base}/beacon`, 'inline']));
  expect(requests).toEqual([]);
});

it.each([
  ['the page itself', (url: string) => desktop.evaluate(`(location.href = ${JSON.stringify(url)}, true)`)],
  ['the address bar', (url: string) => desktop.client.Page.navigate({ url })],
])('answers a missing app:// address opened by %s with the page and its bridge', async (_by, go) => {
  await desktop.evaluate(`(window.__before = true)`);
  await go('app://dovrika/nirgdje/stranica?x=1');
  await waitFor(
    () => desktop.evaluate<string>(`typeof window.dovrikaHost === 'object' && !window.__before ? location.href : ''`),
    (href) => href === 'app://dovrika/index.html',
    'the page after a missing address',
  );
  expect(await desktop.evaluate<unknown>(`window.dovrikaHost.invoke('load_app_state', {}).then((d) => d !== undefined)`)).toBe(true);
});

it('shows the version of the build in "O programu"', async () => {
  const version = execFileSync(desktopBinary(), ['--version'], { encoding: 'utf8' }).trim().replace('ORVENTA Dovrika ', '');
  expect(version).toMatch(/^\d+\.\d+\.\d+$/);
  const ui = desktopDriver(desktop);
  await ui.press('O programu', { within: '.sidebar' });
  const shown = await ui.until(() => ui.text('.about').then((text) => text ?? ''), (text) => text.includes('Verzija'), 'the about dialog');
  expect(shown).toContain(`Verzija ${version}`);
});
