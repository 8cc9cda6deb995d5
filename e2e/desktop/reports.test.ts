// The desktop app saves a printed document as a PDF through the native save dialog.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { generateRegister } from '../../bench/generator';
import { loadRegister, startDesktop, type Desktop } from '../support/desktop';
import { desktopDriver, type Driver } from '../support/desktopDriver';
import { waitFor } from '../support/waitFor';

let app: Desktop;
let ui: Driver;
let folder: string;
const register = generateRegister({ employees: 12, years: 1, endYear: 2026, seed: 5, workTimeYears: 0 });
const first = [...register.employees].sort((a, b) => a.name.localeCompare(b.name, 'hr', { sensitivity: 'base' }))[0];

beforeAll(async () => {
  folder = mkdtempSync(join(tmpdir(), 'dovrika-reports-'));
  app = await startDesktop({
    // A name without an extension: the host adds ".pdf".
    env: { DOVRIKA_TEST_SAVE_PATH: join(folder, 'karton'), DOVRIKA_TEST_DIALOG_LOG: join(folder, 'dialogs.jsonl') },
  });
  await loadRegister(app, register);
  ui = desktopDriver(app);
});

afterAll(async () => {
  await app?.close();
  rmSync(folder, { recursive: true, force: true });
});

it('prints the record card into an A4 portrait PDF chosen in the save dialog', async () => {
  await ui.press('Izvještaji', { within: '[role="tablist"]' });
  await ui.until(() => ui.text('[data-report-scope] h2'), 'Karton radnika', 'the preview');
  await ui.press('Spremi PDF');

  const pdf = join(folder, 'karton.pdf');
  await waitFor(() => (existsSync(pdf) ? statSync(pdf).size : 0), (size) => size > 1000, 'the written PDF');
  await waitFor(() => execFileSync('pdfinfo', [pdf], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }), (info) => /Pages:/.test(info), 'a complete PDF');
  const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
  expect(info).toMatch(/Page size:\s+59[45](\.\d+)? x 841(\.\d+)? pts \(A4\)/);
  expect(info).toMatch(/Page rot:\s+0/);

  const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  expect(text).toContain('Karton radnika');
  expect(text).toContain(first.name);
  expect(text).toContain('Potpis odgovorne osobe');
  // The document alone: no navigation, no controls, no preview label.
  expect(text).not.toContain('Centar za ispis');
  expect(text).not.toContain('Glavna navigacija');
  expect(text).not.toContain('Pregled dokumenta');

  const dialogs = readFileSync(join(folder, 'dialogs.jsonl'), 'utf8').trim().split('\n').map((line) => JSON.parse(line));
  expect(dialogs).toContainEqual({
    dialog: 'save',
    title: 'Spremi PDF dokument',
    suggestedName: 'ORVENTA_employee_2026.pdf',
    filter: 'PDF dokument (*.pdf)',
    answer: join(folder, 'karton'),
  });
});
