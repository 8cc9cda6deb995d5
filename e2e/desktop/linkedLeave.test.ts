// An annual leave entered in the desktop app for a person employed in two linked companies
// reaches both companies' registers in the SQLite database.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, it } from 'vitest';
import type { AppState, LeaveRecord } from '../../ui/domain/types';
import { publicHolidays } from '../../ui/domain/calendar/holidays';
import { company, documentOf, employee, link } from '../../ui/domain/testing/fixtures';
import { eventually, startDesktop, storageSettled, type Desktop } from '../support/desktop';

let app: Desktop;
let dataDir: string;

// MARKO works full time for Alfa and additional hours for Beta; Alfa syncs leave to Beta.
const person = { code: 'M1', name: 'MARKO PERIĆ', oib: '69435151530' };
const register = documentOf(
  {
    id: 'company-alfa',
    data: company({
      company: 'Alfa',
      year: 2026,
      holidays: publicHolidays(2026),
      linkedCompanies: [link('company-beta', { role: 'dodatni', syncLeave: true })],
      employees: [employee({ id: 'emp-alfa-marko', ...person }), employee({ id: 'emp-alfa-ana', code: 'A2', name: 'ANA KOS', oib: '12345678903' })],
    }),
  },
  {
    id: 'company-beta',
    data: company({
      company: 'Beta',
      year: 2026,
      holidays: publicHolidays(2026),
      linkedCompanies: [link('company-alfa', { role: 'maticni', syncLeave: true })],
      employees: [employee({ id: 'emp-beta-marko', ...person, employmentType: 'dodatni', weeklyHours: 8 })],
    }),
  },
);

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
    chosen: () => field('Radnik').value,
    preview: () => document.querySelector('.absence-preview__title')?.textContent,
    alert: () => document.querySelector('[role="dialog"] [role="alert"]')?.textContent ?? null,
    dialogOpen: () => document.querySelector('.absence-dialog') !== null,
    panelName: () => document.getElementById('employee-panel-name')?.textContent ?? null,
  };
}

const ui = <T>(call: string) => app.evaluate<T>(`window.ui.${call}`);

function storedRegister(): AppState {
  return JSON.parse(execFileSync('sqlite3', [join(dataDir, 'lumeta.sqlite3'), 'SELECT data_json FROM app_state WHERE id = 1'], { encoding: 'utf8' })) as AppState;
}

beforeAll(async () => {
  dataDir = mkdtempSync(join(tmpdir(), 'dovrika-linked-leave-'));
  app = await startDesktop({ dataDir });
  // the page's own first save and backup must be over before the register is put in place
  await storageSettled(dataDir);
  await app.evaluate(`window.dovrikaHost.invoke('save_app_state', { data: ${JSON.stringify(register)} }).then(() => true)`);
  await app.reload();
  await eventually(() => app.evaluate<boolean>(`document.querySelector('.topbar') !== null`), Boolean, 'the shell with the register');
  await app.evaluate(`(${installHelpers.toString()})()`);
});

afterAll(async () => {
  await app?.close();
  rmSync(dataDir, { recursive: true, force: true });
});

it('writes an annual leave of a person in two linked companies into both registers', async () => {
  await ui('press("+ Dodaj odsutnost")');
  await ui('press("○", ".kind-chooser__item")');
  await ui('fill("Pretraži radnika", "mar")');
  expect(await ui('chosen()')).toBe('emp-alfa-marko');
  await ui('fill("Od", "03. 08. 2026.")');
  await ui('fill("Do", "07. 08. 2026.")');
  // 5 August is a public holiday
  expect(await ui('preview()')).toBe('4 radnih dana');
  await ui('press("Spremi godišnji")');
  await eventually(() => ui<boolean>('dialogOpen()'), (open) => !open, 'the dialog closed after the save');
  expect(await ui('alert()')).toBeNull();
  expect(await ui('panelName()')).toBe('MARKO PERIĆ');

  const stored = await eventually(
    async () => storedRegister(),
    (document) => document.companies.every((c) => c.data.employees.some((e) => e.leaves.length > 0)),
    'the leave in both companies in the database',
  );
  const leaveOf = (companyId: string, employeeId: string): LeaveRecord[] =>
    stored.companies.find((c) => c.id === companyId)!.data.employees.find((e) => e.id === employeeId)!.leaves;
  const [alfa] = leaveOf('company-alfa', 'emp-alfa-marko');
  const [beta] = leaveOf('company-beta', 'emp-beta-marko');
  expect(alfa).toMatchObject({ start: '2026-08-03', end: '2026-08-07', status: 'planirano', note: 'Godišnji odmor' });
  expect(beta).toMatchObject({ start: '2026-08-03', end: '2026-08-07', status: 'planirano', note: 'Godišnji odmor', sharedId: alfa.sharedId });
  expect(alfa.sharedId).toBe(alfa.id);
  // the active company is also spread over the top level of the stored document
  expect(stored.employees.find((e) => e.id === 'emp-alfa-marko')!.leaves).toEqual([alfa]);
  expect(leaveOf('company-alfa', 'emp-alfa-ana')).toEqual([]);
  const betaAudit = stored.companies.find((c) => c.id === 'company-beta')!.data.auditLog[0];
  expect(betaAudit).toMatchObject({ action: 'Dodan godišnji odmor · sinkronizirano', employeeId: 'emp-beta-marko' });
});
