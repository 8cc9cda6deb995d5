// Pictures of the employee record card: a full-time employee with records in every section,
// a departed employee with the settlement panel, and the carry-over forms, in both languages.
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { forEachSeededPage } from './seededPages';
import { newRegister, publicHolidays, type AppState, type Employee } from '../../ui/domain';
import { employee } from '../../ui/domain/testing/fixtures';

export interface CardShotSize {
  name: string;
  width: number;
  height: number;
}

// Monday 16 March 2026, 09:30 in Zagreb.
const fixedNow = new Date('2026-03-16T08:30:00.000Z');

function cardRegister(): AppState {
  const base = newRegister('2026-03-16');
  const people: Employee[] = [
    employee({
      id: 'emp-full',
      name: 'KOVAČEVIĆ-HORVAT ANA MARIJA',
      code: 'R014',
      oib: '12345678903',
      employmentStart: '2017-09-01',
      carryover: 6,
      carryoverException: true,
      carryoverExceptionBasis: 'roditeljski',
      carryoverExceptionReason: 'rješenje 14/2026',
      carryoverExceptionUntil: '2026-10-31',
      carryoverExceptionApprovedAt: '2026-03-02',
      permanentAnnualBonus: 2,
      permanentAnnualBonusFrom: '2026-01-01',
      permanentAnnualBonusReason: 'kolektivni ugovor',
      leaves: [
        { id: 'l1', start: '2026-02-02', end: '2026-02-06', note: 'Zimski odmor', status: 'planirano' },
        { id: 'l2', start: '2026-03-16', end: '2026-03-20', note: 'Godišnji odmor', status: 'planirano' },
        { id: 'l3', start: '2026-07-20', end: '2026-07-31', note: 'Ljeto', status: 'planirano' },
        { id: 'l4', start: '2026-05-04', end: '2026-05-08', note: 'Otkazano zbog projekta', status: 'otkazano' },
      ],
      sickLeaves: [{ id: 's1', start: '2026-01-12', end: '2026-01-16', note: 'Doznake dostavljene' }],
      familyLeaves: [{ id: 'f1', start: '2026-09-01', end: '2026-09-10', type: 'roditeljski', note: 'prvi dio' }],
      approvedLeaves: [
        { id: 'a1', start: '2026-03-02', end: '2026-03-02', kind: 'paid', reason: 'selidba', documentNumber: '7/2026', note: '' },
        { id: 'a2', start: '2026-04-13', end: '2026-04-14', kind: 'unpaid', reason: 'osobni razlozi', note: 'na zahtjev radnice' },
      ],
      specialAbsences: [{ id: 'x1', start: '2026-02-17', end: '2026-02-17', kind: 'candidate', documentNumber: 'ispit 3', note: '' }],
      unexcusedAbsences: [{ id: 'u1', start: '2026-01-21', end: '2026-01-21', hours: 2, status: 'zakljuceno', note: 'kasni dolazak' }],
    }),
    employee({
      id: 'emp-left',
      name: 'BABIĆ MARKO',
      code: 'R022',
      oib: '98765432106',
      employmentStart: '2015-01-01',
      employmentEnd: '2026-02-27',
      leavePayouts: [
        { id: 'p1', entitlementYear: 2026, days: 1, payoutDate: '2026-03-02', grossAmount: 80, documentNumber: 'OB-3', status: 'ponisteno', note: 'pogrešan iznos' },
      ],
    }),
  ];
  const holidays = publicHolidays(2026);
  return {
    ...base,
    holidays,
    employees: people,
    companies: base.companies.map((c) => (c.id === base.activeCompanyId ? { ...c, data: { ...c.data, holidays, employees: people } } : c)),
  };
}

async function openCard(page: Page, name: string): Promise<void> {
  await page.locator('tbody tr .employee-cell__name', { hasText: name }).click();
  await page.locator('aside.record-card').waitFor();
  await page.waitForTimeout(250);
}

async function closeCard(page: Page): Promise<void> {
  await page.locator('.record-card__close').click();
  await page.locator('aside.record-card').waitFor({ state: 'detached' });
}

async function scrollCardTo(page: Page, selector: string): Promise<void> {
  await page.locator(`aside.record-card ${selector}`).evaluate((element) => element.scrollIntoView({ block: 'start' }));
}

/** The card scenes of one size and language, written as card-<size>-<language>-<scene>.png. */
async function captureScenes(page: Page, prefix: string, language: 'hr' | 'en'): Promise<void> {
  const t =
    language === 'hr'
      ? { employees: /^Radnici/, correct: 'Ispravi pogrešan podatak', exception: 'Promijeni zakonsku iznimku', remove: 'Obriši prijenos', back: 'Natrag', reason: 'Razlog brisanja prijenosa — obavezno', word: 'Za potvrdu upišite samo ime radnika', close: 'Zatvori' }
      : { employees: /^Employees/, correct: 'Correct wrong data', exception: 'Change statutory exception', remove: 'Delete carry-over', back: 'Back', reason: 'Reason for deleting the carry-over — required', word: "To confirm, type only the employee's name", close: 'Close' };
  const shot = (scene: string) => page.screenshot({ path: `${prefix}-${scene}.png` });
  await page.getByRole('tab', { name: t.employees }).click();
  await page.locator('select.employee-list__filter').selectOption('all');

  await openCard(page, 'KOVAČEVIĆ-HORVAT ANA MARIJA');
  await shot('card-full');
  await scrollCardTo(page, '.card-records--leave');
  await shot('card-full-records');
  await scrollCardTo(page, '.card-records--special');
  await shot('card-full-records-end');

  await page.locator('.card-figure--button').click();
  const modal = page.getByRole('dialog');
  await modal.waitFor();
  await shot('carryover-summary');
  await modal.getByRole('button', { name: t.exception }).click();
  await shot('carryover-exception');
  await modal.getByRole('button', { name: t.back }).click();
  await modal.getByRole('button', { name: t.correct }).click();
  await shot('carryover-correct');
  await modal.getByRole('button', { name: t.back }).click();
  await modal.getByRole('button', { name: t.remove }).click();
  await modal.getByLabel(t.reason).fill('prijenos je pogrešno uvezen');
  await modal.getByLabel(t.word).fill('marija');
  await shot('carryover-delete');
  await modal.getByRole('button', { name: t.close }).click();
  await closeCard(page);

  await openCard(page, 'BABIĆ MARKO');
  await shot('card-departed');
  await scrollCardTo(page, '.card-settlement');
  await shot('card-departed-settlement');
  await closeCard(page);
}

/** Every card scene at every size in both languages, on a register of its own. */
export async function captureCardScenes(browser: Browser, url: string, outDir: string, sizes: readonly CardShotSize[]): Promise<void> {
  await forEachSeededPage(browser, url, sizes, JSON.stringify(cardRegister()), fixedNow, async (page, size, language) => {
    await captureScenes(page, join(outDir, `card-${size.name}-${language}`), language);
  });
}
