// A fixed "now" for the page's dates only. Playwright's clock would also replace
// performance.now, event time stamps and requestAnimationFrame with its own timers, and a
// benchmark timing frames needs the real ones.
import type { BrowserContext } from 'playwright-core';

/** Every page of `context` then reads `now` from `new Date()` and `Date.now()`. */
export async function fixDate(context: BrowserContext, now: Date): Promise<void> {
  await context.addInitScript((fixed) => {
    const RealDate = Date;
    window.Date = new Proxy(RealDate, {
      construct: (target, args, newTarget) => Reflect.construct(target, args.length ? args : [fixed], newTarget),
      apply: () => new RealDate(fixed).toString(),
      get: (target, key, receiver) => (key === 'now' ? () => fixed : Reflect.get(target, key, receiver)),
    });
  }, now.getTime());
}
