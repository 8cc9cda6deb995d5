// Long lists render only the rows in and near view; fixed row heights make the window a sum.
import { useLayoutEffect, useState, type RefObject } from 'react';

interface RowWindow {
  start: number;
  end: number;
}

/** Rows from start (included) to end (excluded) that cover the view and `overscan` rows either side. */
export function windowRange(scrollTop: number, viewHeight: number, rowHeight: number, count: number, overscan = 8): RowWindow {
  const first = Math.max(0, Math.floor(scrollTop / rowHeight) - overscan);
  const shown = Math.ceil(Math.max(viewHeight, rowHeight) / rowHeight) + overscan * 2;
  const start = Math.min(first, Math.max(0, count - shown));
  return { start, end: Math.min(count, start + shown) };
}

/** Follows the frame's scrolling; before the first layout it assumes a 900 px high view. */
export function useRowWindow(frame: RefObject<HTMLElement | null>, count: number, rowHeight: number): RowWindow {
  const [range, setRange] = useState<RowWindow>(() => windowRange(0, 900, rowHeight, count));
  useLayoutEffect(() => {
    const element = frame.current;
    if (!element) return;
    const update = () => {
      const next = windowRange(element.scrollTop, element.clientHeight, rowHeight, count);
      setRange((current) => (current.start === next.start && current.end === next.end ? current : next));
    };
    update();
    element.addEventListener('scroll', update, { passive: true });
    return () => element.removeEventListener('scroll', update);
  }, [frame, count, rowHeight]);
  return range;
}
