// The desktop app saves a printed document as a PDF through the native save dialog.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { generateRegister } from '../../bench/generator';
import { eventually, startDesktop, storageSettled, type Desktop } from '../support/desktop';

let app: Desktop;
let folder: string;
const register = generateRegister({ employees: 12, years: 1, endYear: 2026, seed: 5, workTimeYears: 0 });
const first = [...register.employees].sort((a, b) => a.name.localeCompare(b.name, 'hr', { sensitivity: 'base' }))[0];

beforeAll(async () => {
  folder = mkdtempSync(join(tmpdir(), 'dovrika-reports-'));
  app = await startDesktop({
    // A name without an extension: the host adds ".pdf".
    env: { DOVRIKA_TEST_SAVE_PATH: join(folder, 'karton'), DOVRIKA_TEST_DIALOG_LOG: join(folder, 'dialogs.jsonl') },
  });
  await storageSettled(app.dataDir);
  await app.evaluate(`window.dovrikaHost.invoke('save_app_state', { data: ${JSON.stringify(register)} }).then(() => true)`);
  await app.reload();
});

afterAll(async () => {
  await app?.close();
  rmSync(folder, { recursive: true, force: true });
});

const press = (text: string) =>
  app.evaluate(`(() => {
    const target = [...document.querySelectorAll('button, [role="tab"]')].find((b) => b.textContent.trim().startsWith(${JSON.stringify(text)}));
    if (!target) throw new Error('no button ' + ${JSON.stringify(text)});
    target.click();
    return true;
  })()`);

it('prints the record card into an A4 portrait PDF chosen in the save dialog', async () => {
  await eventually(() => press('Izvještaji'), Boolean, 'the reports tab');
  await eventually(() => app.evaluate<string>(`document.querySelector('[data-report-scope] h2')?.textContent ?? ''`), (t) => t === 'Karton radnika', 'the preview');
  await press('Spremi PDF');

  const pdf = join(folder, 'karton.pdf');
  await eventually(async () => (existsSync(pdf) ? statSync(pdf).size : 0), (size) => size > 1000, 'the written PDF');
  await eventually(async () => execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }), (info) => /Pages:/.test(info), 'a complete PDF');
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
