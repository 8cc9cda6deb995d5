// Raw deflate at compression level 6: the web view's native zlib when present, fflate otherwise.
import { deflateSync } from 'fflate';

const COMPRESSION_LEVEL = 6;

export type Deflater = (data: Uint8Array) => Promise<Uint8Array>;

export const fflateDeflate: Deflater = async (data) => deflateSync(data, { level: COMPRESSION_LEVEL });

// A zlib stream whose header says "default compression" was made at level 6.
const ZLIB_DEFLATE_METHOD = 0x78;
const ZLIB_DEFAULT_LEVEL_FLAGS = 0x9c;

/**
 * The platform's CompressionStream is zlib in native code, several times faster than deflate in
 * script. Its output is used only when its header proves level 6; otherwise fflate compresses.
 */
export const nativeDeflate: Deflater = async (data) => {
  // Written straight into the stream: a Blob of megabytes would first be copied out of the page.
  const compressor = new CompressionStream('deflate');
  const writer = compressor.writable.getWriter();
  void writer.write(data as Uint8Array<ArrayBuffer>).catch(() => undefined);
  void writer.close().catch(() => undefined);
  const zlib = new Uint8Array(await new Response(compressor.readable).arrayBuffer());
  if (zlib[0] !== ZLIB_DEFLATE_METHOD || zlib[1] !== ZLIB_DEFAULT_LEVEL_FLAGS) return fflateDeflate(data);
  // Without the two-byte zlib header and the four-byte Adler-32 trailer this is raw deflate.
  return zlib.subarray(2, zlib.length - 4);
};

export function platformDeflate(): Deflater {
  return typeof CompressionStream === 'function' && typeof Response === 'function' ? nativeDeflate : fflateDeflate;
}
