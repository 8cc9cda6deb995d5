// How the preview lays out a long table: shares of the width by column, and rows in chunks.
import type { TableCell } from '../printedDocument';
import { plainText } from '../text';

/** Rows per chunk: a long table is drawn as chunks that the browser lays out only when seen. */
export const ROWS_PER_CHUNK = 80;

/** Chunks drawn before the first paint; the others follow straight after it. */
export const FIRST_CHUNKS = 2;

/** About how many characters of the compact and the ordinary table type fit across the page. */
const LINE_CHARACTERS = { compact: 150, ordinary: 110 };

const unbroken = /^(\d{2}\. \d{2}\. \d{4}\.|\d{2}\/\d{2}\/\d{4}|[-+]?\d[\d.,]*)$/;

function longestWord(text: string): number {
  if (unbroken.test(text)) return text.length;
  let longest = 0;
  for (const word of text.split(/\s+/)) longest = Math.max(longest, word.length);
  return longest;
}

/**
 * Widths in percent for the fixed layout of a chunked table, as an automatic table layout
 * would choose them: each column at least its longest word (a date or a number counts as one),
 * the rest of the line shared by what the longer texts would need beyond that.
 */
export function columnShares(headers: readonly string[], rows: readonly (readonly TableCell[])[], compact = false): number[] {
  const least = headers.map((header) => longestWord(header));
  const most = headers.map((header) => header.length);
  for (const row of rows) {
    row.forEach((cell, index) => {
      if (index >= headers.length) return;
      const text = typeof cell === 'number' ? String(cell) : plainText(cell);
      least[index] = Math.max(least[index], longestWord(text));
      most[index] = Math.max(most[index], text.length);
    });
  }
  const padding = 2;
  const floor = least.map((length) => length + padding);
  const wish = most.map((length, index) => Math.max(length + padding, floor[index]));
  const line = compact ? LINE_CHARACTERS.compact : LINE_CHARACTERS.ordinary;
  const floorTotal = floor.reduce((sum, width) => sum + width, 0);
  const wishTotal = wish.reduce((sum, width) => sum + width, 0);
  let widths = wish;
  if (wishTotal > line && wishTotal > floorTotal) {
    const spare = Math.max(0, line - floorTotal);
    widths = floor.map((width, index) => width + ((wish[index] - width) * spare) / (wishTotal - floorTotal));
  }
  const total = widths.reduce((sum, width) => sum + width, 0) || 1;
  return widths.map((width) => Math.round((width * 1000) / total) / 10);
}

export function chunksOf<T>(rows: readonly T[], size = ROWS_PER_CHUNK): T[][] {
  const chunks: T[][] = [];
  for (let start = 0; start < rows.length; start += size) chunks.push(rows.slice(start, start + size));
  return chunks;
}
