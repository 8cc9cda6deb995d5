// A1 references: column letters from zero-based indexes.

const letters: string[] = [];

/** "A" for 0, "Z" for 25, "AA" for 26. */
export function columnName(index: number): string {
  const known = letters[index];
  if (known !== undefined) return known;
  let name = '';
  for (let rest = index + 1; rest > 0; rest = Math.floor((rest - 1) / 26)) {
    name = String.fromCharCode(65 + ((rest - 1) % 26)) + name;
  }
  letters[index] = name;
  return name;
}

export function cellRef(column: number, row: number): string {
  return `${columnName(column)}${row}`;
}
