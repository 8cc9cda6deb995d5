// A month closed for payroll in the desktop app is in the SQLite register's closed months, and an
// absence saved into it afterwards is refused with the closed month's text and stored nowhere.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, it } from 'vitest';
import type { AppState } from '../../ui/domain/types';
import { timesheetRegister } from '../support/timesheetRegister';
import { eventually, startDesktop, storageSettled, type Desktop } from '../support/desktop';

let app: Desktop;
let dataDir: string;
const dialogLog = () => join(dataDir, 'dialogs.jsonl');

// Runs in the page: press, type and choose as the office does.
function installHelpers() {
  const w = window as unknown as Record<string, unknown>;
  const pause = (ms = 50) => new Promise((ok) => setTimeout(ok, ms));
  const field = (label: string) => {
    const found = [...document.querySelectorAll('label')].find((l) => l.textContent?.trim() === label);
    if (!found) throw new Error(`no field ${label}`);
    return document.getElementById(found.htmlFor) as HTMLInputElement;
  };
  w.ui = {
    async press(text: string, selector = 'button, [role="tab"]') {
      const target = [...document.querySelectorAll<HTMLElement>(selector)].find((b) => b.textContent?.trim().startsWith(text));
      if (!target) throw new Error(`no button ${text}`);
      target.click();
      await pause();
    },
    async fill(label: string, value: string) {
      const input = field(label);
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(input, value);
      input.dispatchEvent(new Event('input', { bubbles: true }));
      await pause(20);
    },
    async choose(label: string, value: string) {
      const select = document.querySelector<HTMLSelectElement>(`select[aria-label="${label}"]`);
      if (!select) throw new Error(`no choice ${label}`);
      Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value')!.set!.call(select, value);
      select.dispatchEvent(new Event('change', { bubbles: true }));
      await pause();
    },
    text: (selector: string) => document.querySelector(selector)?.textContent ?? null,
  };
}

const ui = <T>(call: string) => app.evaluate<T>(`window.ui.${call}`);

function storedRegister(): AppState {
  return JSON.parse(execFileSync('sqlite3', [join(dataDir, 'lumeta.sqlite3'), 'SELECT data_json FROM app_state WHERE id = 1'], { encoding: 'utf8' })) as AppState;
}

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
  await storageSettled(dataDir);
  await app.evaluate(`window.dovrikaHost.invoke('save_app_state', { data: ${JSON.stringify(timesheetRegister())} }).then(() => true)`);
  await app.reload();
  await eventually(() => app.evaluate<boolean>(`document.querySelector('.topbar') !== null`), Boolean, 'the shell with the register');
  await app.evaluate(`(${installHelpers.toString()})()`);
});

afterAll(async () => {
  await app?.close();
  rmSync(dataDir, { recursive: true, force: true });
});

it('stores the closed month in the register and refuses an absence in it', async () => {
  await ui('press("Evidencije", "[role=\\"tab\\"]")');
  await eventually(() => ui<string | null>('text(".ts-head h2")'), (t) => t === 'Evidencija radnog vremena', 'the timesheets view');
  // The desktop runs on the real clock: March of the business year is chosen.
  await ui('choose("Mjesec", "3")');
  await ui('choose("Godina", "2026")');
  await eventually(() => ui<string | null>('text(".ts-date-nav__date")'), (t) => t === '01. 03. 2026.', 'March 2026 shown');
  await ui('press("Zaključi mjesec")');
  await eventually(() => ui<string | null>('text(".ts-closed")'), (t) => t === 'Mjesec je zaključen za obračun plaće.', 'the month shown closed');
  const stored = await eventually(
    async () => storedRegister(),
    (document) => (document.closedWorkTimeMonths ?? []).some((c) => c.month === '2026-03'),
    'the closed month in the database',
  );
  const closedIn = stored.companies.find((c) => c.id === 'c-orventa')!.data.closedWorkTimeMonths;
  expect(closedIn.map((c) => c.month)).toEqual(['2026-03']);
  expect(stored.auditLog[0]).toMatchObject({ action: 'Zaključena evidencija za plaću', detail: '2026-03' });

  await ui('press("+ Dodaj odsutnost")');
  await ui('press("○", ".kind-chooser__item")');
  await ui('fill("Pretraži radnika", "bra")');
  await ui('fill("Od", "23. 03. 2026.")');
  await ui('fill("Do", "24. 03. 2026.")');
  await ui('press("Spremi godišnji")');
  // The dialog shows the refusal itself; an alert would reach the host's message box.
  const refusal = async () => [await ui<string | null>('text("[role=\\"dialog\\"] [role=\\"alert\\"]")'), ...messages()].join(' | ');
  await eventually(refusal, (text) => text.includes('Razdoblje zahvaća zaključanu evidenciju za 2026-03.'), 'the refusal of the closed month');
  await storageSettled(dataDir);
  const after = storedRegister();
  const branko = after.employees.find((e) => e.id === 'emp-branko')!;
  expect(branko.leaves.map((l) => l.start)).toEqual(['2026-03-19']);
});
