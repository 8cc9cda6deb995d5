// Opens the page once for every window size and language, on a register of its own and a fixed clock.
import type { Browser, Page } from 'playwright-core';

export interface ShotSize {
  name: string;
  width: number;
  height: number;
}

export async function forEachSeededPage(
  browser: Browser,
  url: string,
  sizes: readonly ShotSize[],
  registerText: string,
  now: Date,
  visit: (page: Page, size: ShotSize, language: 'hr' | 'en') => Promise<void>,
): Promise<void> {
  for (const size of sizes) {
    for (const language of ['hr', 'en'] as const) {
      const context = await browser.newContext({
        viewport: { width: size.width, height: size.height },
        locale: language === 'hr' ? 'hr-HR' : 'en-GB',
        timezoneId: 'Europe/Zagreb',
      });
      await context.addInitScript(
        ({ text, lang }) => {
          if (!localStorage.getItem('orventa-go-proba-v2')) localStorage.setItem('orventa-go-proba-v2', text);
          localStorage.setItem('orventa-go-language', lang);
        },
        { text: registerText, lang: language },
      );
      const page = await context.newPage();
      await page.clock.setFixedTime(now);
      await page.goto(url);
      await visit(page, size, language);
      await context.close();
    }
  }
}
