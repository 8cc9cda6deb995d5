// Which rows of a long list to render: those in view and a margin around them, the rest as spacers.

export interface RowWindow {
  start: number;
  end: number;
  /** Heights of the spacers that stand in for the rows before `start` and from `end` on. */
  padTop: number;
  padBottom: number;
}

interface RowWindowInput {
  count: number;
  rowHeight: number;
  /** How far the rows' first pixel has scrolled above the viewport's top (0 when not yet). */
  scrolled: number;
  viewportHeight: number;
  overscan?: number;
  /** Lists up to this many rows are rendered whole. */
  renderAllUpTo?: number;
}

const RENDER_ALL_UP_TO = 120;

export function rowWindow({ count, rowHeight, scrolled, viewportHeight, overscan = 12, renderAllUpTo = RENDER_ALL_UP_TO }: RowWindowInput): RowWindow {
  if (count <= renderAllUpTo || !(rowHeight > 0)) return { start: 0, end: count, padTop: 0, padBottom: 0 };
  // A list that just got shorter may still report the old, deeper scroll position.
  const top = Math.max(0, Math.min(scrolled, count * rowHeight - viewportHeight));
  const first = Math.floor(top / rowHeight);
  const last = Math.ceil((top + Math.max(0, viewportHeight)) / rowHeight);
  const start = Math.min(count, Math.max(0, first - overscan));
  const end = Math.min(count, Math.max(start, last + overscan));
  return { start, end, padTop: start * rowHeight, padBottom: (count - end) * rowHeight };
}
