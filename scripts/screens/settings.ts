// Pictures of the settings view: every panel, the year-opening preview, the company form with a
// refusal, the linked-companies form and the data-protection panel with backups, in both languages.
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { forEachSeededPage } from './seededPages';
import { publicHolidays, type AppState } from '../../ui/domain';
import { company, documentOf, employee } from '../../ui/domain/testing/fixtures';

export interface SettingsShotSize {
  name: string;
  width: number;
  height: number;
}

// Monday 1 December 2025, 10:00 in Zagreb: the next year may be opened.
const fixedNow = new Date('2025-12-01T09:00:00.000Z');

const PANELS = ['company', 'links', 'annual-leave', 'presence', 'work-time', 'categories', 'archive', 'year-opening', 'data-protection', 'holidays', 'audit', 'reset'];

function settingsRegister(): AppState {
  const alfa = company({
    company: 'Alfa',
    year: 2025,
    companyDetails: { shortName: 'Alfa', legalName: 'Alfa usluge d.o.o.', oib: '69435151530', address: 'Ilica 1', postalCode: '10000', city: 'Zagreb', email: 'ured@alfa.hr', phone: '01 4567 890', iban: 'HR1210010051863000160' },
    holidays: publicHolidays(2025),
    maxAbsentEmployees: 2,
    minimumPresentPercent: 60,
    linkedCompanies: [{ companyId: 'company-beta', enabled: true, role: 'dodatni', syncLeave: true, syncSick: true, syncUnexcused: true, checkTimesheets: true }],
    yearArchives: [{ year: 2024, closedAt: '2024-12-02T08:15:00.000Z', locked: true, calculationDate: '2024-12-31', holidays: [], employeeStates: [] }],
    auditLog: [
      { id: 'a2', createdAt: '2025-11-28T10:12:00.000Z', actor: 'Ured', action: 'Dodan neradni dan', detail: '24. 12. 2025. · Badnjak' },
      { id: 'a1', createdAt: '2025-11-20T08:03:00.000Z', actor: 'Ured', action: 'Promijenjeno pravilo prisutnosti', detail: 'Najviše 2 odsutnih', employeeId: undefined },
    ],
    employees: [
      employee({ id: 'e1', code: 'A1', name: 'HORVAT ANA', oib: '11111111111', leaves: [{ id: 'l1', start: '2025-07-07', end: '2025-07-18', note: 'Godišnji odmor', status: 'planirano' }] }),
      employee({ id: 'e2', code: 'B1', name: 'KOS BORNA', oib: '22222222222' }),
      employee({ id: 'e3', code: 'C1', name: 'MARIĆ IVO', oib: '33333333333', carryover: 4 }),
    ],
  });
  alfa.holidays = [...alfa.holidays, { date: '2025-12-24', name: 'Badnjak' }].sort((a, b) => (a.date < b.date ? -1 : 1));
  const beta = company({
    company: 'Beta',
    year: 2025,
    companyDetails: { shortName: 'Beta', legalName: 'Beta trgovina d.o.o.', oib: '12345678903', address: 'Riva 2', postalCode: '21000', city: 'Split', email: 'ured@beta.hr', phone: '', iban: '' },
    linkedCompanies: [{ companyId: 'company-alfa', enabled: true, role: 'maticni', syncLeave: true, syncSick: true, syncUnexcused: true, checkTimesheets: true }],
    employees: [employee({ id: 'b1', code: 'X1', name: 'HORVAT ANA', oib: '11111111111' })],
  });
  return documentOf({ id: 'company-alfa', data: alfa }, { id: 'company-beta', data: beta });
}

async function captureScenes(page: Page, prefix: string, language: 'hr' | 'en'): Promise<void> {
  const t =
    language === 'hr'
      ? { settings: /^Postavke/, backup: 'Napravi kopiju sada', save: 'Spremi podatke firme', preview: 'Pregledaj prijenos', cancel: 'Odustani', oib: 'OIB firme *' }
      : { settings: /^Settings/, backup: 'Make a backup now', save: 'Save company data', preview: 'Review carry-over', cancel: 'Cancel', oib: 'Company OIB *' };
  const shot = (scene: string) => page.screenshot({ path: `${prefix}-${scene}.png` });
  await page.getByRole('tab', { name: t.settings }).click();
  await page.locator('.settings-view').waitFor();
  const panels = page.locator('.settings-panel');
  await panels.nth(8).getByRole('button').nth(1).click();
  await page.locator('.backup-list li').first().waitFor();
  await page.locator('.backup-list li').nth(1).waitFor();
  await shot('settings-top');
  for (const [i, name] of PANELS.entries()) {
    await panels.nth(i).scrollIntoViewIfNeeded();
    await panels.nth(i).screenshot({ path: `${prefix}-settings-panel-${name}.png` });
  }
  await panels.nth(8).evaluate((element) => element.scrollIntoView({ block: 'start' }));
  await shot('settings-data-protection');

  await panels.nth(0).evaluate((element) => element.scrollIntoView({ block: 'start' }));
  const oib = panels.nth(0).locator('input[inputmode="numeric"]');
  await oib.fill('69435151531');
  await panels.nth(0).locator('button[type="submit"]').click();
  await panels.nth(0).getByRole('alert').waitFor();
  await shot('settings-company-refusal');
  await oib.fill('69435151530');

  await panels.nth(1).evaluate((element) => element.scrollIntoView({ block: 'center' }));
  await shot('settings-links');

  await panels.nth(7).getByRole('button').click();
  await page.getByRole('dialog').waitFor();
  await shot('settings-year-opening');
  await page.getByRole('dialog').locator('.dialog__footer button').first().click();
}

/** Every settings scene at every size in both languages, on a register of its own. */
export async function captureSettingsScenes(browser: Browser, url: string, outDir: string, sizes: readonly SettingsShotSize[]): Promise<void> {
  await forEachSeededPage(browser, url, sizes, JSON.stringify(settingsRegister()), fixedNow, async (page, size, language) => {
    await captureScenes(page, join(outDir, `settings-${size.name}-${language}`), language);
  });
}
