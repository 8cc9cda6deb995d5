// Writes the zip container of a workbook: every part deflated, in the order given.
import { crc32 } from './crc32';
import type { Deflater } from './deflate';

export interface PackagePart {
  path: string;
  data: Uint8Array;
}

const LOCAL_HEADER = 0x04034b50;
const CENTRAL_HEADER = 0x02014b50;
const END_OF_DIRECTORY = 0x06054b50;
const VERSION = 20;
const DEFLATED = 8;
// 1980-01-01 00:00, the time office suites write into their own packages: the bytes do not depend on the clock.
const DOS_TIME = 0;
const DOS_DATE = (1 << 5) | 1;
const ZIP_LIMIT = 0xffffffff;

interface Entry {
  name: Uint8Array;
  crc: number;
  size: number;
  compressed: Uint8Array;
  offset: number;
}

function header(view: DataView, at: number, entry: Entry): number {
  view.setUint16(at, VERSION, true);
  view.setUint16(at + 2, 0, true);
  view.setUint16(at + 4, DEFLATED, true);
  view.setUint16(at + 6, DOS_TIME, true);
  view.setUint16(at + 8, DOS_DATE, true);
  view.setUint32(at + 10, entry.crc, true);
  view.setUint32(at + 14, entry.compressed.length, true);
  view.setUint32(at + 18, entry.size, true);
  view.setUint16(at + 22, entry.name.length, true);
  view.setUint16(at + 24, 0, true);
  return at + 26;
}

export async function zipPackage(parts: readonly PackagePart[], deflate: Deflater): Promise<Uint8Array> {
  const encoder = new TextEncoder();
  // Checksums are computed while the compressor works, where the platform runs it off this thread.
  const compressing = Promise.all(parts.map((part) => deflate(part.data)));
  const checksums = parts.map((part) => crc32(part.data));
  const compressed = await compressing;
  let offset = 0;
  const entries: Entry[] = parts.map((part, index) => {
    const entry = { name: encoder.encode(part.path), crc: checksums[index]!, size: part.data.length, compressed: compressed[index]!, offset };
    offset += 30 + entry.name.length + entry.compressed.length;
    return entry;
  });
  const directorySize = entries.reduce((sum, entry) => sum + 46 + entry.name.length, 0);
  const total = offset + directorySize + 22;
  if (total > ZIP_LIMIT || entries.some((entry) => entry.size > ZIP_LIMIT)) throw new Error('Radna knjiga je prevelika za spremanje.');

  const out = new Uint8Array(total);
  const view = new DataView(out.buffer);
  for (const entry of entries) {
    view.setUint32(entry.offset, LOCAL_HEADER, true);
    const nameAt = header(view, entry.offset + 4, entry);
    out.set(entry.name, nameAt);
    out.set(entry.compressed, nameAt + entry.name.length);
  }
  let at = offset;
  for (const entry of entries) {
    view.setUint32(at, CENTRAL_HEADER, true);
    view.setUint16(at + 4, VERSION, true);
    const rest = header(view, at + 6, entry);
    // comment length, disk number, internal and external attributes: all zero
    view.setUint32(rest + 10, entry.offset, true);
    out.set(entry.name, rest + 14);
    at = rest + 14 + entry.name.length;
  }
  view.setUint32(at, END_OF_DIRECTORY, true);
  view.setUint16(at + 8, entries.length, true);
  view.setUint16(at + 10, entries.length, true);
  view.setUint32(at + 12, directorySize, true);
  view.setUint32(at + 16, offset, true);
  return out;
}
