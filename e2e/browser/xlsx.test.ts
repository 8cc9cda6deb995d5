// The Excel writer in the real browser engine: native level-6 compression and the download of the browser mode.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { readWorkbook } from '../../ui/reports/xlsx/testing/readWorkbook';
import { convertWithLibreOffice } from '../../ui/reports/xlsx/testing/realClients';
import { openBrowserSession, type BrowserSession } from '../support/browser';
import { fixtureSheets } from '../support/workbookFixture';
import { NATIVE_LEVEL_PROBE, writerScript } from '../support/writerModule';

// The writer's module as the bundled script puts it on the page.
type WriterWindow = { dovrikaXlsx: typeof import('../support/writerEntry') };

let session: BrowserSession;
let page: Page;
let work: string;

beforeAll(async () => {
  session = await openBrowserSession();
  work = mkdtempSync(join(tmpdir(), 'dovrika-xlsx-browser-'));
  // the test injects the writer module as a script of its own, which the page's policy would refuse
  page = await session.browser.newPage({ acceptDownloads: true, bypassCSP: true });
  await page.goto(session.url);
  await page.addScriptTag({ content: await writerScript() });
});

afterAll(async () => {
  await session?.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

describe('the Excel writer in the browser', () => {
  it('compresses with the engine zlib at level 6', async () => {
    expect(await page.evaluate(NATIVE_LEVEL_PROBE)).toEqual([0x78, 0x9c]);
  });

  it('builds a workbook the client reads back sheet by sheet', async () => {
    const bytes = await page.evaluate(
      async (sheets) => Array.from(await (window as unknown as WriterWindow).dovrikaXlsx.buildWorkbook(sheets)),
      fixtureSheets as unknown as never,
    );
    const book = readWorkbook(Uint8Array.from(bytes as number[]));
    expect(book.sheets.map((sheet) => sheet.name)).toEqual(['Bolovanja', 'Obračun plaće']);
    expect(book.sheets[0]!.cells.get('A5')).toEqual({ value: '=Šimić Đurđa', style: 0 });
    expect(book.sheets[1]!.cells.get('C6')).toEqual({ value: 160, style: 11 });
  });

  it('downloads the workbook under its file name when there is no host', async () => {
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.evaluate((sheets) => (window as unknown as WriterWindow).dovrikaXlsx.exportWorkbook('ORVENTA_sick_2026', sheets), fixtureSheets as unknown as never),
    ]);
    expect(download.suggestedFilename()).toBe('ORVENTA_sick_2026.xlsx');
    const file = join(work, download.suggestedFilename());
    await download.saveAs(file);
    const sheets = await convertWithLibreOffice(readFileSync(file));
    expect(sheets.get('Bolovanja')?.[4]).toEqual(['=Šimić Đurđa', '02.02.2026.', '5']);
    expect(sheets.get('Obračun plaće')?.[5]).toEqual(['Ana Horvat', '12345678903', '160', '8', '168']);
  }, 180_000);
});
