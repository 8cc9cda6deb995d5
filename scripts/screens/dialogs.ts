// Pictures of the absence-kind chooser and the six absence dialogs, one showing a refusal and
// one the warnings asked before saving, on a page that shows the loaded register.
import { join } from 'node:path';
import type { Page } from 'playwright-core';

const ADD_ABSENCE = { hr: '+ Dodaj odsutnost', en: '+ Add absence' } as const;
// The chooser's buttons in their order: leave, sick, family, paid, unpaid, unexcused, special.
const KIND = { leave: 0, sick: 1, family: 2, paid: 3, unexcused: 5, special: 6 } as const;

export async function captureDialogs(page: Page, outDir: string, prefix: string, language: 'hr' | 'en'): Promise<void> {
  const shot = (name: string) => page.screenshot({ path: join(outDir, `${prefix}-${language}-${name}.png`) });
  const dialog = page.getByRole('dialog');
  const open = async (kind: keyof typeof KIND) => {
    await page.getByRole('button', { name: ADD_ABSENCE[language] }).click();
    await page.locator('.kind-chooser__item').nth(KIND[kind]).click();
    await page.locator('.absence-dialog').waitFor();
  };
  const close = async () => {
    await page.locator('.absence-dialog .dialog__buttons .button:not(.button--primary)').click();
    await dialog.waitFor({ state: 'detached' });
  };
  const dates = page.locator('.absence-dialog .date-field__input');
  const save = () => page.locator('.absence-dialog button[type="submit"]').click();

  await page.getByRole('button', { name: ADD_ABSENCE[language] }).click();
  await page.locator('.kind-chooser').waitFor();
  await shot('chooser');
  await page.locator('.dialog__buttons .button').click();

  await open('leave');
  await shot('annual-leave');
  // the first employee has fewer days left than the summer week takes: saving asks first
  await save();
  await page.locator('.confirm-box').waitFor();
  await shot('annual-leave-warnings');
  await page.locator('.confirm-cancel').click();
  await close();

  await open('sick');
  await dates.nth(1).fill('31. 02. 2026.');
  await save();
  await page.locator('.absence-dialog [role="alert"]').waitFor();
  await shot('sick-leave-refusal');
  await close();

  await open('unexcused');
  await page.locator('.absence-dialog select').nth(1).selectOption('part');
  await shot('unexcused-absence');
  await close();

  await open('family');
  await shot('family-leave');
  await close();

  await open('paid');
  await shot('approved-leave');
  await close();

  await open('special');
  await shot('special-absence');
  await close();
}
