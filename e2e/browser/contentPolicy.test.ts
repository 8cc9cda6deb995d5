// The page in the browser mode reaches only its own server and runs no inline script.
import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { openBrowserSession, type BrowserSession } from '../support/browser';

let session: BrowserSession;
let elsewhere: Server;
let port: number;
const requests: string[] = [];

beforeAll(async () => {
  elsewhere = createServer((req, res) => {
    requests.push(req.url ?? '');
    res.writeHead(200, { 'access-control-allow-origin': '*' }).end('ok');
  });
  await new Promise<void>((ok) => elsewhere.listen(0, '127.0.0.1', ok));
  port = (elsewhere.address() as AddressInfo).port;
  session = await openBrowserSession();
});

afterAll(async () => {
  await session?.close();
  await new Promise((ok) => elsewhere?.close(ok));
});

it('runs under its policy and refuses other origins and inline script', async () => {
  const page = await session.browser.newPage();
  const errors: string[] = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(session.url);
  await page.getByRole('heading', { name: 'ORVENTA Dovrika' }).waitFor();
  const outcome = await page.evaluate(async (base) => {
    const fetched = await fetch(`${base}/fetch`).then(
      () => 'answered',
      () => 'refused',
    );
    const image = await new Promise((ok) => {
      const i = new Image();
      i.onload = () => ok('loaded');
      i.onerror = () => ok('refused');
      i.src = `${base}/image.png`;
    });
    const script = document.createElement('script');
    script.textContent = 'window.__inlineRan = true;';
    document.head.appendChild(script);
    const own = await fetch('./app.js').then((r) => r.status);
    return { fetched, image, inline: (window as { __inlineRan?: boolean }).__inlineRan === true, own };
  }, `http://127.0.0.1:${port}`);
  expect(outcome).toEqual({ fetched: 'refused', image: 'refused', inline: false, own: 200 });
  expect(requests).toEqual([]);
  expect(errors).toEqual([]);
  await page.close();
});
