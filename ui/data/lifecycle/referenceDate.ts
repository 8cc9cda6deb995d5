// The reference date the rules run at: today by the clock, looked at every minute once the
// register is loaded, and told when it moves.
import { today as localDay, type IsoDate } from '../../domain';

const REFERENCE_DATE_INTERVAL_MS = 60_000;

export interface ReferenceDate {
  current(): IsoDate;
  /** Today by the clock now. */
  reset(): IsoDate;
  /** Looks at the clock every minute from now on and tells of a new day. */
  watch(): void;
  stop(): void;
}

export function createReferenceDate(now: () => Date, onMoved: (day: IsoDate) => void): ReferenceDate {
  let day = localDay(now());
  let timer: ReturnType<typeof setInterval> | undefined;
  const tick = (): void => {
    const next = localDay(now());
    if (next === day) return;
    day = next;
    onMoved(day);
  };
  return {
    current: () => day,
    reset() {
      day = localDay(now());
      return day;
    },
    watch() {
      clearInterval(timer);
      timer = setInterval(tick, REFERENCE_DATE_INTERVAL_MS);
    },
    stop() {
      clearInterval(timer);
    },
  };
}
