// A month closed for payroll in the desktop app is in the SQLite register's closed months, and an
// absence saved into it afterwards is refused with the closed month's text and stored nowhere.
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { timesheetRegister } from '../support/timesheetRegister';
import { loadRegister, startDesktop, storageSettled, type Desktop } from '../support/desktop';
import { desktopDriver, type Driver } from '../support/desktopDriver';
import { readDesktopRegister, storedRegister } from '../support/storedRegister';

let app: Desktop;
let ui: Driver;
let dataDir: string;
const dialogLog = () => join(dataDir, 'dialogs.jsonl');

function messages(): string[] {
  if (!existsSync(dialogLog())) return [];
  return readFileSync(dialogLog(), 'utf8')
    .split('\n')
    .filter(Boolean)
    .map((line) => (JSON.parse(line) as { text?: string }).text ?? '');
}

beforeAll(async () => {
  dataDir = mkdtempSync(join(tmpdir(), 'dovrika-timesheets-'));
  app = await startDesktop({ dataDir, env: { DOVRIKA_TEST_MESSAGE_ANSWER: 'ok', DOVRIKA_TEST_DIALOG_LOG: join(dataDir, 'dialogs.jsonl') } });
  await loadRegister(app, timesheetRegister());
  ui = desktopDriver(app);
});

afterAll(async () => {
  await app?.close();
  rmSync(dataDir, { recursive: true, force: true });
});

it('stores the closed month in the register and refuses an absence in it', async () => {
  await ui.press('Evidencije', { within: '[role="tablist"]' });
  await ui.until(() => ui.text('.ts-head h2'), 'Evidencija radnog vremena', 'the timesheets view');
  // The desktop runs on the real clock: March of the business year is chosen.
  await ui.choose('Mjesec', '3');
  await ui.choose('Godina', '2026');
  await ui.until(() => ui.text('.ts-date-nav__date'), '01. 03. 2026.', 'March 2026 shown');
  await ui.press('Zaključi mjesec');
  await ui.until(() => ui.text('.ts-closed'), 'Mjesec je zaključen za obračun plaće.', 'the month shown closed');
  const stored = await storedRegister(
    () => readDesktopRegister(dataDir),
    (document) => (document.closedWorkTimeMonths ?? []).some((c) => c.month === '2026-03'),
    'the closed month in the database',
  );
  const closedIn = stored.companies.find((c) => c.id === 'c-orventa')!.data.closedWorkTimeMonths;
  expect(closedIn.map((c) => c.month)).toEqual(['2026-03']);
  expect(stored.auditLog[0]).toMatchObject({ action: 'Zaključena evidencija za plaću', detail: '2026-03' });

  await ui.press('+ Dodaj odsutnost');
  await ui.press('Godišnji odmor', { within: '.kind-chooser' });
  await ui.type('Pretraži radnika', 'bra');
  await ui.type('Od', '23. 03. 2026.');
  await ui.type('Do', '24. 03. 2026.');
  await ui.press('Spremi godišnji');
  // The dialog shows the refusal itself; an alert would reach the host's message box.
  const refusal = async () => [await ui.text('[role="dialog"] [role="alert"]'), ...messages()].join(' | ');
  await ui.until(refusal, (text) => text.includes('Razdoblje zahvaća zaključanu evidenciju za 2026-03.'), 'the refusal of the closed month');
  await storageSettled(app);
  const after = readDesktopRegister(dataDir)!;
  const branko = after.employees.find((e) => e.id === 'emp-branko')!;
  expect(branko.leaves.map((l) => l.start)).toEqual(['2026-03-19']);
});
