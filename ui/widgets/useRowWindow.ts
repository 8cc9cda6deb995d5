// Follows a scrolling frame and says which of its rows to render, with the spacers' heights.
import { useLayoutEffect, useState, type RefObject } from 'react';
import { rowWindow, type RowWindow } from './rowWindow';

interface RowWindowOptions {
  /** The height counted on until a rendered row can be measured. */
  rowHeight: number;
  /** A rendered row to measure (not a spacer); without it every row is `rowHeight` high. */
  rowSelector?: string;
  /** What scrolls with the rows above the first of them, such as a table's head. */
  headerSelector?: string;
}

interface Viewport {
  scrollTop: number;
  height: number;
  headerHeight: number;
  rowHeight: number;
}

export function useRowWindow(frameRef: RefObject<HTMLElement | null>, count: number, { rowHeight, rowSelector, headerSelector }: RowWindowOptions): RowWindow {
  const [viewport, setViewport] = useState<Viewport>(() => ({
    scrollTop: 0,
    height: typeof window === 'undefined' ? 1000 : window.innerHeight,
    headerHeight: 0,
    rowHeight,
  }));

  useLayoutEffect(() => {
    const frame = frameRef.current;
    if (!frame) return;
    let scheduled = 0;
    const measure = () => {
      scheduled = 0;
      const row = rowSelector ? frame.querySelector<HTMLElement>(rowSelector) : null;
      const header = headerSelector ? frame.querySelector<HTMLElement>(headerSelector) : null;
      const next: Viewport = {
        scrollTop: frame.scrollTop,
        height: frame.clientHeight || window.innerHeight,
        headerHeight: header?.offsetHeight ?? 0,
        rowHeight: row?.offsetHeight || rowHeight,
      };
      setViewport((current) =>
        current.scrollTop === next.scrollTop && current.height === next.height && current.headerHeight === next.headerHeight && current.rowHeight === next.rowHeight
          ? current
          : next,
      );
    };
    const schedule = () => {
      if (!scheduled) scheduled = requestAnimationFrame(measure);
    };
    measure();
    frame.addEventListener('scroll', schedule, { passive: true });
    const resizes = typeof ResizeObserver === 'undefined' ? null : new ResizeObserver(schedule);
    resizes?.observe(frame);
    return () => {
      frame.removeEventListener('scroll', schedule);
      resizes?.disconnect();
      if (scheduled) cancelAnimationFrame(scheduled);
    };
  }, [frameRef, rowHeight, rowSelector, headerSelector]);

  return rowWindow({
    count,
    rowHeight: viewport.rowHeight,
    scrolled: viewport.scrollTop - viewport.headerHeight,
    viewportHeight: viewport.height,
  });
}
