// Press-to-paint times of real clicks. Event Timing reports only interactions of 16 ms or more,
// so each click is also timed by the page's own clock and the two are joined per click.
import type { Page } from 'playwright-core';
import { median } from './measure';

/** One click as the page saw it; times in ms from the click's time stamp (its input). */
export interface TimedClick {
  start: number;
  /** To the task after the first animation frame that follows the click's handlers. */
  pageClock: number | null;
  /** Event Timing's duration (to the next paint, 8 ms steps); null when under its threshold. */
  eventTiming: number | null;
}

interface ClickWindow {
  __timedClicks: TimedClick[];
  __strayEntries: number;
  __stopWatchingClicks?: () => void;
}

/** Starts recording every click on an element inside `selector` (the whole page when absent), afresh. */
export async function watchClicks(page: Page, selector?: string): Promise<void> {
  await page.evaluate((within) => {
    const w = window as unknown as ClickWindow;
    w.__stopWatchingClicks?.();
    const clicks: TimedClick[] = [];
    w.__timedClicks = clicks;
    w.__strayEntries = 0;
    const counts = (target: EventTarget | null) => !within || (target instanceof Element && target.closest(within) !== null);
    const onClick = (event: MouseEvent) => {
      if (!counts(event.target)) return;
      const click: TimedClick = { start: event.timeStamp, pageClock: null, eventTiming: null };
      clicks.push(click);
      // React renders a click's updates before the click's task ends (discrete events are
      // synchronous), so the next frame is the first to show them.
      requestAnimationFrame(() => setTimeout(() => (click.pageClock = performance.now() - click.start), 0));
    };
    document.addEventListener('click', onClick, true);
    const observer = new PerformanceObserver((list) => {
      for (const entry of list.getEntries() as PerformanceEventTiming[]) {
        if (entry.name !== 'click' || !counts(entry.target)) continue;
        // Event Timing's start is the event's own time stamp.
        const click = clicks.find((c) => Math.abs(c.start - entry.startTime) < 0.01);
        if (click) click.eventTiming = entry.duration;
        else w.__strayEntries += 1;
      }
    });
    observer.observe({ type: 'event', durationThreshold: 16, buffered: false } as PerformanceObserverInit);
    w.__stopWatchingClicks = () => {
      document.removeEventListener('click', onClick, true);
      observer.disconnect();
    };
  }, selector ?? null);
}

/** The clicks recorded so far, once every one of them has its page-clock figure. */
export async function readClicks(page: Page): Promise<TimedClick[]> {
  // Event Timing delivers its entries some time after the paint.
  await page.waitForTimeout(200);
  await page.waitForFunction(() => (window as unknown as ClickWindow).__timedClicks.every((c) => c.pageClock !== null));
  const { clicks, stray } = await page.evaluate(() => {
    const w = window as unknown as ClickWindow;
    return { clicks: w.__timedClicks, stray: w.__strayEntries };
  });
  if (stray > 0) throw new Error(`${stray} Event Timing entries matched no recorded click`);
  return clicks;
}

export interface ClickFigures {
  /** One figure per click: Event Timing's where it reported the click, else the page's clock. */
  times: number[];
  fromEventTiming: number;
  fromPageClock: number;
  /** The page's clock alone, over every click, as a check on the mixed figures. */
  pageClockMedian: number;
}

/** The last `runs` clicks (earlier ones were warm-up), each with a figure. */
export function clickFigures(clicks: readonly TimedClick[], runs: number): ClickFigures {
  if (clicks.length < runs) throw new Error(`only ${clicks.length} clicks were recorded, ${runs} needed`);
  const counted = clicks.slice(-runs);
  const times = counted.map((c) => c.eventTiming ?? c.pageClock!);
  const fromEventTiming = counted.filter((c) => c.eventTiming !== null).length;
  return {
    times,
    fromEventTiming,
    fromPageClock: runs - fromEventTiming,
    pageClockMedian: median(counted.map((c) => c.pageClock!)),
  };
}

/** How many clicks each source timed, so a median of mixed sources says what it is made of. */
export function describeSources(figures: ClickFigures): string {
  return `${figures.times.length} timed: ${figures.fromEventTiming} by Event Timing, ${figures.fromPageClock} by the page's clock (under Event Timing's 16 ms)`;
}
