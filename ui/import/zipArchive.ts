// The entries of a zip package read from its central directory, each unpacked as a stream whose
// size is counted, so that a part claiming a few bytes cannot unpack into gigabytes.
import { Inflate } from 'fflate';
import { DAMAGED_WORKBOOK, ENCRYPTED, ReadRefusal, UNPACKS_TOO_LARGE } from './messages';

export interface ZipEntry {
  name: string;
  method: number;
  flags: number;
  compressedSize: number;
  localHeaderOffset: number;
}

const END_OF_DIRECTORY = 0x06054b50;
const DIRECTORY_ENTRY = 0x02014b50;
const LOCAL_HEADER = 0x04034b50;
// Small input pieces keep each burst of output small: deflate expands at most about 1000 times.
const PUSH_BYTES = 4096;

const damaged = () => new ReadRefusal(DAMAGED_WORKBOOK);

function view(bytes: Uint8Array): DataView {
  return new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
}

/** The central directory's entries; a package this reader cannot trust is refused. */
export function zipEntries(bytes: Uint8Array): ZipEntry[] {
  const data = view(bytes);
  let end = -1;
  // The end record sits in the last 22 bytes plus a comment of at most 65 535 bytes.
  for (let i = bytes.length - 22; i >= Math.max(0, bytes.length - 22 - 0xffff); i -= 1) {
    if (data.getUint32(i, true) === END_OF_DIRECTORY) {
      end = i;
      break;
    }
  }
  if (end < 0) throw damaged();
  const count = data.getUint16(end + 10, true);
  const size = data.getUint32(end + 12, true);
  const offset = data.getUint32(end + 16, true);
  // Zip64 markers: no workbook within the import's size limit needs them.
  if (count === 0xffff || offset === 0xffffffff || offset + size > end) throw damaged();
  const entries: ZipEntry[] = [];
  const names = new TextDecoder('utf-8');
  let at = offset;
  for (let i = 0; i < count; i += 1) {
    if (at + 46 > end || data.getUint32(at, true) !== DIRECTORY_ENTRY) throw damaged();
    const nameLength = data.getUint16(at + 28, true);
    const extraLength = data.getUint16(at + 30, true);
    const commentLength = data.getUint16(at + 32, true);
    entries.push({
      flags: data.getUint16(at + 8, true),
      method: data.getUint16(at + 10, true),
      compressedSize: data.getUint32(at + 20, true),
      localHeaderOffset: data.getUint32(at + 42, true),
      name: names.decode(bytes.subarray(at + 46, at + 46 + nameLength)),
    });
    at += 46 + nameLength + extraLength + commentLength;
  }
  return entries;
}

/** Counts what the parts of one package unpack to, across all of them. */
export class UnpackBudget {
  private used = 0;
  constructor(private readonly most: number) {}
  spend(bytes: number): void {
    this.used += bytes;
    if (this.used > this.most) throw new ReadRefusal(UNPACKS_TOO_LARGE);
  }
}

function compressedData(bytes: Uint8Array, entry: ZipEntry): Uint8Array {
  const data = view(bytes);
  const at = entry.localHeaderOffset;
  if (at + 30 > bytes.length || data.getUint32(at, true) !== LOCAL_HEADER) throw damaged();
  const start = at + 30 + data.getUint16(at + 26, true) + data.getUint16(at + 28, true);
  if (start + entry.compressedSize > bytes.length) throw damaged();
  return bytes.subarray(start, start + entry.compressedSize);
}

/** Hands the entry's unpacked bytes to `onChunk` piece by piece, spending them from the budget. */
export function unpackEntry(bytes: Uint8Array, entry: ZipEntry, budget: UnpackBudget, onChunk: (chunk: Uint8Array) => void): void {
  if (entry.flags & 1) throw new ReadRefusal(ENCRYPTED);
  const packed = compressedData(bytes, entry);
  if (entry.method === 0) {
    budget.spend(packed.length);
    onChunk(packed);
    return;
  }
  if (entry.method !== 8) throw damaged();
  const inflate = new Inflate((chunk) => {
    budget.spend(chunk.length);
    onChunk(chunk);
  });
  try {
    for (let i = 0; i < packed.length; i += PUSH_BYTES) {
      inflate.push(packed.subarray(i, Math.min(packed.length, i + PUSH_BYTES)), i + PUSH_BYTES >= packed.length);
    }
    if (packed.length === 0) inflate.push(new Uint8Array(0), true);
  } catch (error) {
    if (error instanceof ReadRefusal) throw error;
    throw damaged();
  }
}
