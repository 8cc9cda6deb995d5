// Both deflaters give raw deflate that inflates back to the input.
import { inflateSync } from 'fflate';
import { describe, expect, it } from 'vitest';
import { fflateDeflate, nativeDeflate, platformDeflate } from './deflate';

const sample = new TextEncoder().encode('<row r="1"><c s="14"><v>8</v></c></row>'.repeat(5000) + 'Čakovec €');

describe('deflate', () => {
  it.each([
    ['native zlib', nativeDeflate],
    ['fflate', fflateDeflate],
  ])('%s output inflates back to the input', async (_, deflate) => {
    const compressed = await deflate(sample);
    expect(compressed.length).toBeLessThan(sample.length / 20);
    expect(inflateSync(compressed)).toEqual(sample);
  });

  it('uses the native compressor where the platform has one', () => {
    expect(platformDeflate()).toBe(nativeDeflate);
  });

  it('deflates empty input', async () => {
    expect(inflateSync(await nativeDeflate(new Uint8Array(0)))).toEqual(new Uint8Array(0));
  });
});
