// A fixed "now" for the page's dates only. Playwright's clock would also replace
// performance.now, event time stamps and requestAnimationFrame with its own timers, and a
// benchmark timing frames needs the real ones.
import type { BrowserContext, Page } from 'playwright-core';

/** From the next navigation on, `new Date()` and `Date.now()` give `now` in `target`'s pages. */
export async function fixDate(target: BrowserContext | Page, now: Date): Promise<void> {
  await target.addInitScript((fixed) => {
    const RealDate = Date;
    window.Date = new Proxy(RealDate, {
      construct: (target, args, newTarget) => Reflect.construct(target, args.length ? args : [fixed], newTarget),
      apply: () => new RealDate(fixed).toString(),
      get: (target, key, receiver) => (key === 'now' ? () => fixed : Reflect.get(target, key, receiver)),
    });
  }, now.getTime());
}
