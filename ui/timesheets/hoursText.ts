// Reading typed hours: a decimal comma or point; empty, negative or non-numeric input counts as 0.
// A mistyped number ("1.000,5", "8,0,1") is not read as 0: it stays no number, so the entry's
// check refuses it instead of the day being stored without those hours.
const DECIMAL = /^-?(\d+([.,]\d*)?|[.,]\d+)$/;

export function parseHours(text: string): number {
  const typed = text.trim();
  if (!/\d/.test(typed)) return 0;
  if (!DECIMAL.test(typed)) return Number.NaN;
  const value = Number(typed.replace(',', '.'));
  return value < 0 ? 0 : value;
}
