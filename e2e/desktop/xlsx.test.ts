// The Excel export in the desktop web view: built with the engine's zlib, saved by the host through its save dialog.
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { readWorkbook } from '../../ui/reports/xlsx/testing/readWorkbook';
import { readWithOpenpyxl } from '../../ui/reports/xlsx/testing/realClients';
import { startDesktop, storageSettled, type Desktop } from '../support/desktop';
import { fixtureSheets } from '../support/workbookFixture';
import { NATIVE_LEVEL_PROBE, writerScript } from '../support/writerModule';

describe('Excel export in the desktop app', () => {
  let desktop: Desktop;
  let work: string;
  const chosen = () => join(work, 'izvoz', 'Bolovanja');
  const dialogLog = () => join(work, 'dialogs.log');

  beforeAll(async () => {
    work = mkdtempSync(join(tmpdir(), 'dovrika-xlsx-desktop-'));
    mkdirSync(join(work, 'izvoz'));
    desktop = await startDesktop({ env: { DOVRIKA_TEST_SAVE_PATH: chosen(), DOVRIKA_TEST_DIALOG_LOG: dialogLog() } });
    await storageSettled(desktop);
    const answer = await desktop.client.Runtime.evaluate({ expression: await writerScript() });
    if (answer.exceptionDetails) throw new Error(answer.exceptionDetails.exception?.description ?? answer.exceptionDetails.text);
  });

  afterAll(async () => {
    await desktop?.close();
    if (work) rmSync(work, { recursive: true, force: true });
  });

  it('compresses with the web view zlib at level 6', async () => {
    expect(await desktop.evaluate<number[]>(NATIVE_LEVEL_PROBE)).toEqual([0x78, 0x9c]);
  });

  it('saves the workbook where the save dialog chose, adding the extension', async () => {
    await desktop.evaluate(`window.dovrikaXlsx.exportWorkbook('ORVENTA_sick_2026', ${JSON.stringify(fixtureSheets)})`);
    const saved = `${chosen()}.xlsx`;
    expect(existsSync(saved)).toBe(true);
    const dialogs = readFileSync(dialogLog(), 'utf8');
    expect(dialogs).toContain('Spremi Excel izvještaj');
    expect(dialogs).toContain('ORVENTA_sick_2026.xlsx');

    const bytes = readFileSync(saved);
    const book = readWorkbook(bytes);
    expect(book.sheets.map((sheet) => sheet.name)).toEqual(['Bolovanja', 'Obračun plaće']);
    expect(book.sheets[0]!.cells.get('A5')).toEqual({ value: '=Šimić Đurđa', style: 0 });
    const client = await readWithOpenpyxl(bytes);
    expect(client.sheets[1]).toMatchObject({ frozen: 'C6', merges: ['A1:E1', 'A2:E2', 'A4:B4'] });
  });

  it('carries a month of payroll for 10 000 employees across the bridge byte for byte', async () => {
    // Built twice in the page: once to compare, once by the export. The package does not depend on the clock.
    const expression = `(async () => {
      const headers = ['Radnik', 'OIB'].concat(Array.from({ length: 24 }, (_, i) => 'Sati ' + (i + 1)));
      const rows = Array.from({ length: 10000 }, (_, r) => ['Radnik ' + r, String(10000000000 + r)].concat(Array.from({ length: 24 }, (_, c) => ((r + c) % 5 === 0 ? 8 : 0))));
      const sheets = [{ name: 'Obračun plaće', title: 'Izvoz', headers, rows, headerGroups: [{ label: 'Sati', start: 2, end: 25, kind: 'work' }] }];
      const built = await window.dovrikaXlsx.buildWorkbook(sheets);
      await window.dovrikaXlsx.exportWorkbook('ORVENTA_payroll_2026-01', sheets);
      let binary = '';
      for (let at = 0; at < built.length; at += 8192) binary += String.fromCharCode.apply(null, built.subarray(at, at + 8192));
      return btoa(binary);
    })()`;
    const built = Buffer.from(await desktop.evaluate<string>(expression), 'base64');
    const saved = readFileSync(`${chosen()}.xlsx`);
    expect(saved.length).toBeGreaterThan(100_000);
    expect(saved.equals(built)).toBe(true);
    const book = readWorkbook(saved);
    // The last employee: hours column 2 (D) holds 8, a coloured work cell; column 24 (Z) holds 0, banded odd.
    expect(book.sheets[0]!.cells.get('D10005')).toEqual({ value: 8, style: 11 });
    expect(book.sheets[0]!.cells.get('Z10005')).toEqual({ value: 0, style: 15 });
  }, 120_000);
});
