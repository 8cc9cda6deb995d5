// Reading typed hours: a decimal comma or point; negative or non-numeric input counts as 0.
export function parseHours(text: string): number {
  const value = Number(text.trim().replace(',', '.'));
  if (!Number.isFinite(value) || value < 0 || text.trim() === '') return 0;
  return value;
}
