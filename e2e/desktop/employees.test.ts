import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, expect, it } from 'vitest';
import { generateRegister } from '../../bench/generator';
import { company, documentOf, employee } from '../../ui/domain/testing/fixtures';
import { loadRegister, startDesktop, storageSettled, type Desktop } from '../support/desktop';
import { desktopDriver, type Driver } from '../support/desktopDriver';
import { fillEmployeeForm } from '../support/employeeForm';
import { readDesktopRegister, storedRegister } from '../support/storedRegister';

const opened: Desktop[] = [];
const folders: string[] = [];

afterEach(async () => {
  for (const app of opened.splice(0)) await app.close();
  for (const folder of folders.splice(0)) rmSync(folder, { recursive: true, force: true });
});

/** The binary on a data directory of the test's own, which outlives the binary's run. */
async function open(dataDir = ownFolder()): Promise<{ app: Desktop; ui: Driver; dataDir: string }> {
  const app = await startDesktop({ dataDir });
  opened.push(app);
  return { app, ui: desktopDriver(app), dataDir };
}

function ownFolder(): string {
  const folder = mkdtempSync(join(tmpdir(), 'dovrika-employees-'));
  folders.push(folder);
  return folder;
}

const rows = (ui: Driver) => ui.texts('tbody tr .employee-cell__name');
const heading = (ui: Driver) => ui.text('#employee-list-heading');
const alert = (ui: Driver) => ui.text('[role="dialog"] [role="alert"]');

it('adds an employee through the form and stores it in the SQLite register', async () => {
  const { app, ui, dataDir } = await open();
  await storageSettled(app);
  await ui.press('Radnici');
  expect(await ui.until(() => heading(ui), (text) => text !== null, 'the employee list')).toBe('0 radnika u prikazu');

  await ui.press('+ Novi radnik');
  await fillEmployeeForm(ui, { name: 'marić  petra', code: ' d 4 ', oib: '69435151530', started: '01. 02. 2019.' });
  await ui.press('Spremi radnika');
  expect(await ui.until(() => ui.dialogOpen(), false, 'the form closed')).toBe(false);
  await ui.press('Zatvori', { within: '.record-card' });
  expect(await ui.until(() => rows(ui), ['MARIĆ  PETRA'], 'the new employee in the list')).toEqual(['MARIĆ  PETRA']);
  await storageSettled(app);

  // a second employee with the same code is refused and nothing is saved
  await ui.press('+ Novi radnik');
  await fillEmployeeForm(ui, { name: 'jurić ivo', code: 'D4', oib: '12345678903', started: '01. 02. 2019.' });
  await ui.press('Spremi radnika');
  expect(await ui.until(() => alert(ui), (text) => text !== null, 'the refusal')).toBe('Šifra D4 već pripada radniku MARIĆ  PETRA. Upišite drugu šifru.');
  await ui.press('Odustani');
  expect(await ui.until(() => ui.dialogOpen(), false, 'the form closed')).toBe(false);
  expect(await rows(ui)).toEqual(['MARIĆ  PETRA']);

  await storageSettled(app);
  const stored = readDesktopRegister(dataDir)!;
  expect(stored.employees).toHaveLength(1);
  expect(stored.employees[0]).toMatchObject({
    name: 'MARIĆ  PETRA',
    code: 'D4',
    oib: '69435151530',
    employmentStart: '2019-02-01',
    employmentEnd: null,
    employmentHistoryConfirmed: true,
    workedForAnotherEmployerInStartYear: false,
    sixMonthWaitingApplies: true,
    weeklyHours: 40,
  });
  expect(stored.auditLog[0]).toMatchObject({ action: 'Dodan radnik', detail: 'MARIĆ  PETRA', actor: 'Ured' });
});

it('finds the employee, shows the list in English and has it again after a restart', async () => {
  const first = await open();
  const petra = employee({ id: 'emp-petra', code: 'D4', name: 'MARIĆ  PETRA', oib: '69435151530', employmentStart: '2019-02-01' });
  await loadRegister(first.app, documentOf({ id: 'c-1', data: company({ year: 2026, employees: [petra] }) }));
  let { ui } = first;
  await ui.press('Radnici');
  await ui.until(() => rows(ui), ['MARIĆ  PETRA'], 'the employee in the list');

  await ui.type('Upišite ime vozača…', 'mar');
  expect(await ui.until(() => rows(ui), ['MARIĆ  PETRA'], 'the list searched by name')).toEqual(['MARIĆ  PETRA']);
  await ui.type('Upišite ime vozača…', '4');
  expect(await ui.until(() => rows(ui), [], 'the list searched by a code digit')).toEqual([]);
  await ui.type('Upišite ime vozača…', '');
  await ui.until(() => rows(ui), ['MARIĆ  PETRA'], 'the whole list again');

  await ui.press('EN', { within: '.sidebar__language' });
  await ui.until(() => heading(ui), '1 employee shown', 'the English list');
  expect(await first.app.evaluate<string>('document.documentElement.lang')).toBe('en');
  expect(await ui.text('tbody tr .employee-cell__code')).toBe('Code D4');
  await storedRegister(() => readDesktopRegister(first.dataDir), (register) => register.uiLanguage === 'en', 'the language in the register');

  await first.app.close();
  const again = await open(first.dataDir);
  ui = again.ui;
  await ui.until(() => ui.count('.language-button'), (n) => n > 0, 'the shell again');
  // the web view's own storage outlives the process: the app opens in the language chosen before
  expect(await again.app.evaluate<string>('document.documentElement.lang')).toBe('en');
  expect((await ui.text('.language-button.is-active'))?.trim()).toBe('EN');
  await ui.press('Employees');
  await ui.until(() => heading(ui), '1 employee shown', 'the English list after the restart');
  expect(await rows(ui)).toEqual(['MARIĆ  PETRA']);

  // the register comes back from the database; Croatian chosen so the texts below are known
  await ui.press('HR', { within: '.sidebar__language' });
  await ui.press('Radnici');
  await ui.until(() => heading(ui), '1 radnika u prikazu', 'the list after the restart');
  expect(await rows(ui)).toEqual(['MARIĆ  PETRA']);
});

// Runs in the page: where the employee table leaves the window or its frame, and which headers are too narrow.
function tableFit() {
  const frame = document.querySelector('.employee-table__frame') as HTMLElement;
  const box = frame.getBoundingClientRect();
  const right = Math.min(box.right, window.innerWidth);
  const cells = [...document.querySelectorAll<HTMLTableCellElement>('.employee-table th, .employee-table tbody tr td')];
  return {
    sidebarOpen: document.querySelector('.sidebar--collapsed') === null,
    sideways: frame.scrollWidth - frame.clientWidth,
    outside: [...new Set(cells.filter((cell) => cell.getBoundingClientRect().right > right + 0.5).map((cell) => cell.cellIndex))],
    crowded: cells.filter((cell) => cell.scrollWidth > cell.clientWidth).map((cell) => cell.textContent),
    headers: [...document.querySelectorAll('.employee-table th')].map((th) => th.textContent?.replace(/[▲▼↕]/g, '').trim()),
    // headers set on more than one line: their first and last piece do not share a line
    wrapped: [...document.querySelectorAll('.employee-table th')]
      .filter((th) => {
        const lines = [...th.querySelectorAll('span')].map((piece) => piece.getBoundingClientRect());
        return lines.length > 0 && lines[lines.length - 1]!.top >= lines[0]!.bottom - 2;
      })
      .map((th) => th.textContent),
  };
}

it('shows every column of a full register from the smallest window up, with the sidebar open', async () => {
  const { app, ui } = await open();
  const register = generateRegister({ employees: 40, years: 2, endYear: 2026, seed: 3, workTimeYears: 0, companies: 2 });
  // the longest name the office might keep still has to fit, by wrapping
  register.employees[0]!.name = 'MARIJA-KATARINA KOVAČEVIĆ HORVAT';
  await loadRegister(app, register);
  const cases = [
    { width: 1050, height: 700, language: 'HR', tab: 'Radnici', first: 'Radnik', last: 'Status', oneLineHeaders: false },
    { width: 1050, height: 700, language: 'EN', tab: 'Employees', first: 'Employee', last: 'Status', oneLineHeaders: false },
    // the narrowest window that has the full-size type
    { width: 1321, height: 800, language: 'HR', tab: 'Radnici', first: 'Radnik', last: 'Status', oneLineHeaders: false },
    // a full-size window has room for every header on one line, the sort arrow beside it
    { width: 1440, height: 900, language: 'HR', tab: 'Radnici', first: 'Radnik', last: 'Status', oneLineHeaders: true },
    { width: 1440, height: 900, language: 'EN', tab: 'Employees', first: 'Employee', last: 'Status', oneLineHeaders: true },
  ];
  try {
    for (const size of cases) {
      await app.client.Emulation.setDeviceMetricsOverride({ width: size.width, height: size.height, deviceScaleFactor: 1, mobile: false });
      await ui.press(size.language, { within: '.sidebar__language' });
      await ui.press(size.tab);
      await ui.choose(size.language === 'HR' ? 'Filtar popisa' : 'List filter', 'all');
      const fit = await ui.until(
        () => app.evaluate<ReturnType<typeof tableFit>>(`(${tableFit.toString()})()`),
        (seen) => seen.headers[0] === size.first && seen.headers.length === 10,
        `the list at ${size.width} px in ${size.language}`,
      );
      expect(fit, `${size.width} × ${size.height}, ${size.language}`).toMatchObject({ sidebarOpen: true, sideways: 0, outside: [], crowded: [] });
      expect(fit.headers[9]).toBe(size.last);
      if (size.oneLineHeaders) expect(fit.wrapped).toEqual([]);
    }
  } finally {
    await app.client.Emulation.clearDeviceMetricsOverride();
  }
});
