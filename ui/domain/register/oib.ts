/** ISO 7064 MOD 11,10 check digit of the first ten digits of an OIB. */
export function oibCheckDigit(firstTen: string): number {
  let value = 10;
  for (let i = 0; i < 10; i += 1) {
    value = (value + (firstTen.charCodeAt(i) - 48)) % 10;
    if (value === 0) value = 10;
    value = (value * 2) % 11;
  }
  return (11 - value) % 10;
}

/** The Croatian OIB: 11 digits once white space is removed, the last one the check digit. */
export function isValidOib(value: unknown): boolean {
  if (typeof value !== 'string') return false;
  const digits = value.replace(/\s+/g, '');
  if (!/^\d{11}$/.test(digits)) return false;
  return oibCheckDigit(digits) === digits.charCodeAt(10) - 48;
}
