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
    await storageSettled(desktop.dataDir);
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
});
