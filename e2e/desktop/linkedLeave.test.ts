// An annual leave entered in the desktop app for a person employed in two linked companies
// reaches both companies' registers in the SQLite database.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, it } from 'vitest';
import type { LeaveRecord } from '../../ui/domain/types';
import { publicHolidays } from '../../ui/domain/calendar/holidays';
import { company, documentOf, employee, link } from '../../ui/domain/testing/fixtures';
import { loadRegister, startDesktop, type Desktop } from '../support/desktop';
import { desktopDriver, type Driver } from '../support/desktopDriver';
import { readDesktopRegister, storedRegister } from '../support/storedRegister';

let app: Desktop;
let ui: Driver;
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

beforeAll(async () => {
  dataDir = mkdtempSync(join(tmpdir(), 'dovrika-linked-leave-'));
  app = await startDesktop({ dataDir });
  await loadRegister(app, register);
  ui = desktopDriver(app);
});

afterAll(async () => {
  await app?.close();
  rmSync(dataDir, { recursive: true, force: true });
});

it('writes an annual leave of a person in two linked companies into both registers', async () => {
  await ui.press('+ Dodaj odsutnost');
  await ui.press('Godišnji odmor', { within: '.kind-chooser' });
  await ui.type('Pretraži radnika', 'mar');
  await ui.until(() => ui.value('Radnik'), 'emp-alfa-marko', 'the employee chosen by the search');
  await ui.type('Od', '03. 08. 2026.');
  await ui.type('Do', '07. 08. 2026.');
  // 5 August is a public holiday
  await ui.until(() => ui.text('.absence-preview__title'), '4 radnih dana', 'the preview of the working days');
  await ui.press('Spremi godišnji');
  await ui.until(() => ui.dialogOpen('.absence-dialog'), false, 'the dialog closed after the save');
  expect(await ui.text('[role="dialog"] [role="alert"]')).toBeNull();
  expect(await ui.until(() => ui.text('#employee-panel-name'), (name) => name !== null, "the employee's panel")).toBe('MARKO PERIĆ');

  const stored = await storedRegister(
    () => readDesktopRegister(dataDir),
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
