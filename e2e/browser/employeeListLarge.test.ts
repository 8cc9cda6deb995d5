// The employee list of a 500-person office: long values keep their columns, the toolbar and the
// header row stay in view while the rows scroll, and every row can still be reached.
import { afterAll, afterEach, beforeAll, beforeEach, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { generateRegister } from '../../bench/generator';
import type { AppState } from '../../ui/domain';
import { closePage, openBrowserSession, openPage, type BrowserSession, type OpenedPage } from '../support/browser';

let session: BrowserSession;
let register: AppState;
let opened: OpenedPage | undefined;
let page: Page;
const employees = 500;
const longName = `A${'Ž'.repeat(299)}`;

beforeAll(async () => {
  register = generateRegister({ employees, years: 1, endYear: 2026, seed: 5, workTimeYears: 0 });
  const first = register.employees[0];
  Object.assign(first, { name: longName, oib: '9'.repeat(300), code: `K${'7'.repeat(299)}`, employmentEnd: null });
  register.companies[0].data.employees[0] = first;
  session = await openBrowserSession();
});

// Each test on a page of its own, showing every employee.
beforeEach(async () => {
  opened = await openPage(session, { register, now: new Date('2026-06-15T08:30:00.000Z') });
  page = opened.page;
  await page.getByRole('tab', { name: /^Radnici/ }).click();
  await page.getByLabel('Filtar popisa').selectOption('all');
});

afterEach(async () => {
  const done = opened;
  opened = undefined;
  await closePage(done);
});

afterAll(async () => {
  await session?.close();
});

const box = async (selector: string) => (await page.locator(selector).first().boundingBox())!;

it('keeps the toolbar and the header row in place while 500 rows scroll, and reaches the last row', async () => {
  expect(await page.locator('#employee-list-heading').textContent()).toBe(`${employees} radnika u prikazu`);
  const header = await box('.employee-table thead th');
  const search = await box('input[type="search"]');
  const frame = page.locator('.employee-table__frame');
  await frame.evaluate((el) => el.scrollTo(0, el.scrollHeight));
  await page.waitForFunction(() => document.querySelector('tbody tr.employee-row:last-of-type .employee-cell__name') !== null);
  expect((await box('.employee-table thead th')).y).toBe(header.y);
  expect((await box('input[type="search"]')).y).toBe(search.y);
  // the last employee by name is rendered at the bottom and lies inside the frame
  const last = await page.evaluate(() => {
    const rows = [...document.querySelectorAll<HTMLElement>('tbody tr.employee-row')];
    const frameBox = document.querySelector('.employee-table__frame')!.getBoundingClientRect();
    const row = rows[rows.length - 1].getBoundingClientRect();
    return { inside: row.bottom <= frameBox.bottom + 1 && row.top >= frameBox.top, rendered: rows.length };
  });
  expect(last.inside).toBe(true);
  expect(last.rendered).toBeLessThan(employees);
  await frame.evaluate((el) => el.scrollTo(0, 0));
  expect(opened!.errors).toEqual([]);
});

it('cuts a 300-character name, code and OIB inside their columns with the full text in a tooltip', async () => {
  await page.getByRole('searchbox').fill('AŽŽ');
  const cells = await page.evaluate(() => {
    const row = document.querySelector('tbody tr.employee-row')!;
    const [nameCell, oibCell, startCell] = [...row.querySelectorAll('td')].map((td) => td.getBoundingClientRect());
    const heads = [...document.querySelectorAll('thead th')].map((th) => th.getBoundingClientRect());
    const name = row.querySelector<HTMLElement>('.employee-cell__name')!;
    const table = document.querySelector('.employee-table')!.getBoundingClientRect();
    const frame = document.querySelector('.employee-table__frame')!.getBoundingClientRect();
    return {
      nameRight: name.getBoundingClientRect().right,
      nameCellRight: nameCell.right,
      oibWidth: oibCell.width,
      startLeft: startCell.left,
      startHeadLeft: heads[2].left,
      tableWidth: table.width,
      frameWidth: frame.width,
      tooltip: name.title,
      oibTooltip: row.querySelectorAll('td')[1].title,
    };
  });
  expect(cells.nameRight).toBeLessThanOrEqual(cells.nameCellRight);
  expect(cells.oibWidth).toBeLessThan(200);
  expect(cells.startLeft).toBe(cells.startHeadLeft);
  expect(cells.tableWidth).toBeLessThanOrEqual(cells.frameWidth);
  expect(cells.tooltip).toBe(longName);
  expect(cells.oibTooltip).toBe('9'.repeat(300));
  await page.getByRole('searchbox').fill('');
});
