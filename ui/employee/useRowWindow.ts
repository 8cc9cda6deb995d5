// Follows a scrolling table frame and says which of its rows to render.
import { useLayoutEffect, useState, type RefObject } from 'react';
import { rowWindow, type RowWindow } from './rowWindow';

const FALLBACK_ROW_HEIGHT = 52;

interface Viewport {
  scrollTop: number;
  height: number;
  headerHeight: number;
  rowHeight: number;
}

export function useRowWindow(frameRef: RefObject<HTMLElement | null>, count: number): RowWindow {
  const [viewport, setViewport] = useState<Viewport>(() => ({
    scrollTop: 0,
    height: typeof window === 'undefined' ? 1000 : window.innerHeight,
    headerHeight: 0,
    rowHeight: FALLBACK_ROW_HEIGHT,
  }));

  useLayoutEffect(() => {
    const frame = frameRef.current;
    if (!frame) return;
    let scheduled = 0;
    const measure = () => {
      scheduled = 0;
      const row = frame.querySelector<HTMLElement>('tbody tr.employee-row');
      const header = frame.querySelector<HTMLElement>('thead');
      const next: Viewport = {
        scrollTop: frame.scrollTop,
        height: frame.clientHeight || window.innerHeight,
        headerHeight: header?.offsetHeight ?? 0,
        rowHeight: row?.offsetHeight || FALLBACK_ROW_HEIGHT,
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
  }, [frameRef]);

  return rowWindow({
    count,
    rowHeight: viewport.rowHeight,
    scrolled: viewport.scrollTop - viewport.headerHeight,
    viewportHeight: viewport.height,
  });
}
