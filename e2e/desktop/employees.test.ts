import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { generateRegister } from '../../bench/generator';
import { eventually, startDesktop, storageSettled, type Desktop } from '../support/desktop';

let app: Desktop;
let dataDir: string;

beforeAll(async () => {
  // our own folder: the register must outlive the first run of the binary
  dataDir = mkdtempSync(join(tmpdir(), 'dovrika-employees-'));
  app = await startDesktop({ dataDir });
  await app.evaluate(`(${installHelpers.toString()})()`);
});

afterAll(async () => {
  await app?.close();
  rmSync(dataDir, { recursive: true, force: true });
});

// Runs in the page: small helpers to act as the office does (press, type, choose).
function installHelpers() {
  const w = window as unknown as Record<string, unknown>;
  const pause = (ms = 50) => new Promise((ok) => setTimeout(ok, ms));
  const byText = (selector: string, text: string, within: ParentNode = document) =>
    [...within.querySelectorAll<HTMLElement>(selector)].find((element) => element.textContent?.trim() === text);
  const setValue = (element: HTMLInputElement | HTMLSelectElement, value: string) => {
    const prototype = element instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;
    Object.getOwnPropertyDescriptor(prototype, 'value')!.set!.call(element, value);
    element.dispatchEvent(new Event(element instanceof HTMLSelectElement ? 'change' : 'input', { bubbles: true }));
  };
  const field = (label: string) => {
    const found = byText('label', label);
    if (!found) throw new Error(`no field ${label}`);
    return document.getElementById((found as HTMLLabelElement).htmlFor) as HTMLInputElement;
  };
  w.ui = {
    pause,
    async press(text: string, selector = 'button, [role="tab"]') {
      const target = [...document.querySelectorAll<HTMLElement>(selector)].find((b) => b.textContent?.trim().startsWith(text));
      if (!target) throw new Error(`no button ${text}`);
      target.click();
      await pause();
    },
    async fill(label: string, value: string) {
      setValue(field(label), value);
      await pause(10);
    },
    async choose(selector: string, value: string) {
      setValue(document.querySelector(selector) as HTMLSelectElement, value);
      await pause();
    },
    async answer(question: string, answer: string) {
      const group = document.querySelector(`[role="group"][aria-label^="${question}"]`);
      if (!group) throw new Error(`no question ${question}`);
      (byText('button', answer, group) as HTMLButtonElement).click();
      await pause(10);
    },
    async search(text: string) {
      setValue(document.querySelector('input[type="search"]') as HTMLInputElement, text);
      await pause();
    },
    rows: () => [...document.querySelectorAll('tbody tr .employee-cell__name')].map((e) => e.textContent),
    heading: () => document.getElementById('employee-list-heading')?.textContent,
    alert: () => document.querySelector('[role="dialog"] [role="alert"]')?.textContent ?? null,
    dialogOpen: () => document.querySelector('[role="dialog"]') !== null,
  };
}

const ui = <T>(call: string) => app.evaluate<T>(`window.ui.${call}`);

function sql(query: string): string {
  return execFileSync('sqlite3', [join(dataDir, 'lumeta.sqlite3'), query], { encoding: 'utf8' }).trim();
}

async function fillEmployee(employee: { name: string; code: string; oib: string; start: string }) {
  await ui('fill("Ime i prezime", ' + JSON.stringify(employee.name) + ')');
  await ui('fill("Šifra radnika", ' + JSON.stringify(employee.code) + ')');
  await ui('fill("OIB / osobni identifikator", ' + JSON.stringify(employee.oib) + ')');
  await ui('fill("Datum zaposlenja", ' + JSON.stringify(employee.start) + ')');
  await ui('answer("Je li radnik radio", "Ne")');
  await ui('answer("Je li ovo prvo zaposlenje", "Da")');
}

it('adds an employee through the form and stores it in the SQLite register', async () => {
  await eventually(() => app.evaluate<boolean>(`document.body.innerText.includes('Spremljeno')`), Boolean, 'the shell');
  await ui('press("Radnici")');
  expect(await ui('heading()')).toBe('0 radnika u prikazu');

  await ui('press("+ Novi radnik")');
  await fillEmployee({ name: 'marić  petra', code: ' d 4 ', oib: '69435151530', start: '01. 02. 2019.' });
  await ui('press("Spremi radnika")');
  expect(await ui('dialogOpen()')).toBe(false);
  await ui('press("×", ".record-card__close")');
  expect(await ui('rows()')).toEqual(['MARIĆ  PETRA']);

  // a second employee with the same code is refused and nothing is saved
  await ui('press("+ Novi radnik")');
  await fillEmployee({ name: 'jurić ivo', code: 'D4', oib: '12345678903', start: '01. 02. 2019.' });
  await ui('press("Spremi radnika")');
  expect(await ui('alert()')).toBe('Šifra D4 već pripada radniku MARIĆ  PETRA. Upišite drugu šifru.');
  await ui('press("Odustani")');
  expect(await ui('rows()')).toEqual(['MARIĆ  PETRA']);

  const stored = await eventually(
    async () => JSON.parse(sql('SELECT data_json FROM app_state WHERE id = 1')) as { employees: Array<Record<string, unknown>>; auditLog: Array<Record<string, unknown>> },
    (document) => document.employees.length === 1,
    'the employee in the database',
  );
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
  await ui('search("mar")');
  expect(await ui('rows()')).toEqual(['MARIĆ  PETRA']);
  await ui('search("4")');
  expect(await ui('rows()')).toEqual([]);
  await ui('search("")');

  await ui('press("EN", ".language-button")');
  await eventually(() => ui<string>('heading()'), (text) => text === '1 employee shown', 'the English list');
  expect(await app.evaluate<string>('document.documentElement.lang')).toBe('en');
  expect(await app.evaluate<string>(`document.querySelector('tbody tr .employee-cell__code').textContent`)).toBe('Code D4');
  await eventually(() => Promise.resolve(JSON.parse(sql('SELECT data_json FROM app_state')).uiLanguage as string), (l) => l === 'en', 'the language in the register');

  await app.close();
  app = await startDesktop({ dataDir });
  await app.evaluate(`(${installHelpers.toString()})()`);
  await eventually(() => app.evaluate<boolean>(`document.querySelector('.language-button') !== null`), Boolean, 'the shell again');
  // the web view's own storage outlives the process: the app opens in the language chosen before
  expect(await app.evaluate<string>('document.documentElement.lang')).toBe('en');
  expect(await app.evaluate<string>(`document.querySelector('.language-button.is-active').textContent.trim()`)).toBe('EN');
  await ui('press("Employees")');
  await eventually(() => ui<string>('heading()'), (text) => text === '1 employee shown', 'the English list after the restart');
  expect(await ui('rows()')).toEqual(['MARIĆ  PETRA']);

  // the register comes back from the database; Croatian chosen so the texts below are known
  await ui('press("HR", ".language-button")');
  await ui('press("Radnici")');
  await eventually(() => ui<string>('heading()'), (text) => text === '1 radnika u prikazu', 'the list after the restart');
  expect(await ui('rows()')).toEqual(['MARIĆ  PETRA']);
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
  await storageSettled(dataDir);
  const register = generateRegister({ employees: 40, years: 2, endYear: 2026, seed: 3, workTimeYears: 0, companies: 2 });
  // the longest name the office might keep still has to fit, by wrapping
  register.employees[0]!.name = 'MARIJA-KATARINA KOVAČEVIĆ HORVAT';
  await app.evaluate(`window.dovrikaHost.invoke('save_app_state', { data: ${JSON.stringify(register)} }).then(() => true)`);
  await app.reload();
  await app.evaluate(`(${installHelpers.toString()})()`);
  await eventually(() => app.evaluate<boolean>(`document.querySelector('.language-button') !== null`), Boolean, 'the shell with the register');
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
      await ui(`press(${JSON.stringify(size.language)}, ".language-button")`);
      await ui(`press(${JSON.stringify(size.tab)})`);
      await ui('choose(".employee-list__filter", "all")');
      const fit = await eventually(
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
