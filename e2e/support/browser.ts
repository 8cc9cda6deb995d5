// Starts the built page on a loopback port and a real Chromium (Debian's) driven by Playwright.
import { createServer, type Server } from 'node:http';
import { readFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { extname, join, normalize, resolve } from 'node:path';
import type { AddressInfo } from 'node:net';
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';
import { waitFor } from './waitFor';

const contentTypes: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

export function uiDistDir(): string {
  return process.env.DOVRIKA_UI_DIST ?? resolve(__dirname, '../../ui/dist');
}

export interface PageServer {
  url: string;
  close(): Promise<void>;
}

/** Serves the built bundle as the browser mode does; only files inside the bundle folder. */
export async function servePage(dist = uiDistDir()): Promise<PageServer> {
  if (!existsSync(join(dist, 'index.html'))) throw new Error(`no built page in ${dist}; run the build first`);
  const server: Server = createServer(async (req, res) => {
    let pathname: string;
    try {
      pathname = decodeURIComponent(new URL(req.url ?? '/', 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    const relative = normalize(pathname === '/' ? '/index.html' : pathname).replace(/^([/\\])+/, '');
    const file = resolve(dist, relative);
    if (!file.startsWith(resolve(dist))) {
      res.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      res.writeHead(200, { 'content-type': contentTypes[extname(file)] ?? 'application/octet-stream' });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise<void>((ok) => server.listen(0, '127.0.0.1', ok));
  const { port } = server.address() as AddressInfo;
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise<void>((ok) => server.close(() => ok())),
  };
}

function chromiumPath(): string {
  const candidates = [process.env.CHROMIUM_PATH, '/usr/bin/chromium', '/usr/bin/chromium-browser'];
  const found = candidates.find((p) => p && existsSync(p));
  if (!found) throw new Error('Chromium not found: install Debian\'s chromium or set CHROMIUM_PATH');
  return found;
}

export async function launchBrowser(): Promise<Browser> {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

export interface BrowserSession {
  /** The address of the served page. */
  url: string;
  browser: Browser;
  close(): Promise<void>;
}

/** The built page on a loopback port and a browser to open it in, closed together. */
export async function openBrowserSession(): Promise<BrowserSession> {
  const server = await servePage();
  let browser: Browser;
  try {
    browser = await launchBrowser();
  } catch (error) {
    await server.close();
    throw error;
  }
  return {
    url: server.url,
    browser,
    async close() {
      await browser.close();
      await server.close();
    },
  };
}

export interface PageOptions {
  /** The register the page finds as its key-value copy at its first start; without one it starts a new register. */
  register?: unknown;
  /** The page's clock, fixed at this moment. */
  now?: Date;
  viewport?: { width: number; height: number };
  acceptDownloads?: boolean;
  /** How the page's alerts and questions of the browser itself are answered. */
  dialogs?: 'accept' | 'dismiss';
  /** The system language the browser reports, such as "en-US"; the browser's own by default. */
  locale?: string;
}

export interface OpenedPage {
  context: BrowserContext;
  page: Page;
  /** Errors the page threw, in order. */
  errors: string[];
  /** The messages of the page's alerts, in order. */
  alerts: string[];
}

/** The served page in a browser context of its own, so that no test sees what another one stored. */
export async function openPage(session: BrowserSession, options: PageOptions = {}): Promise<OpenedPage> {
  const context = await session.browser.newContext({
    viewport: options.viewport ?? { width: 1440, height: 900 },
    timezoneId: 'Europe/Zagreb',
    ...(options.locale ? { locale: options.locale } : {}),
    acceptDownloads: options.acceptDownloads ?? false,
  });
  const errors: string[] = [];
  const alerts: string[] = [];
  try {
    if (options.register !== undefined) {
      // Only at the first start: after it the page keeps the register itself.
      await context.addInitScript((text) => {
        if (!localStorage.getItem('orventa-go-proba-v2')) localStorage.setItem('orventa-go-proba-v2', text);
      }, JSON.stringify(options.register));
    }
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('dialog', (dialog) => {
      alerts.push(dialog.message());
      void (options.dialogs === 'dismiss' ? dialog.dismiss() : dialog.accept());
    });
    if (options.now) await page.clock.setFixedTime(options.now);
    await page.goto(session.url);
    return { context, page, errors, alerts };
  } catch (error) {
    await context.close();
    throw error;
  }
}

/** Closes a test's page; the test fails when the page threw an error meanwhile. */
export async function closePage(opened: OpenedPage | undefined): Promise<void> {
  if (!opened) return;
  await opened.context.close();
  if (opened.errors.length > 0) throw new Error(`the page threw: ${opened.errors.join(' | ')}`);
}

/** What the page's root says of its storage (see the shell's storage activity). */
function storageActivity(page: Page): Promise<{ save?: string; backupCheck?: string }> {
  return page.evaluate(() => ({ save: document.documentElement.dataset.saveState, backupCheck: document.documentElement.dataset.backupCheck }));
}

/**
 * Waits until every change has reached the page's storage and the storage answered: "saved",
 * or "unsaved" where it cannot store. A check that something was not stored waits for this.
 */
export async function savesSettled(page: Page, answer: 'saved' | 'unsaved' = 'saved'): Promise<void> {
  await waitFor(() => storageActivity(page), (shown) => shown.save === answer, `the page's saves settled as ${answer}`);
}

/** Waits until the page's automatic backup check of this start has run and no other one runs. */
export async function dailyBackupChecked(page: Page): Promise<void> {
  await waitFor(() => storageActivity(page), (shown) => shown.backupCheck === 'done', "the page's automatic backup check");
}
