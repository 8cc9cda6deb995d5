// CRC-32 against known check values and the byte-at-a-time definition.
import { describe, expect, it } from 'vitest';
import { crc32 } from './crc32';

function slowCrc32(data: Uint8Array): number {
  let crc = 0xffffffff;
  for (const byte of data) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit += 1) crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
  }
  return (crc ^ 0xffffffff) >>> 0;
}

describe('crc32', () => {
  it.each([
    ['', 0],
    ['a', 0xe8b7be43],
    ['123456789', 0xcbf43926],
    ['The quick brown fox jumps over the lazy dog', 0x414fa339],
  ])('of "%s" is the standard check value', (text, expected) => {
    expect(crc32(new TextEncoder().encode(text))).toBe(expected);
  });

  it('agrees with the bitwise definition for every length around the four-byte step', () => {
    const data = Uint8Array.from({ length: 41 }, (_, index) => (index * 151 + 7) & 0xff);
    for (let length = 0; length <= data.length; length += 1) expect(crc32(data.subarray(0, length))).toBe(slowCrc32(data.subarray(0, length)));
  });
});
