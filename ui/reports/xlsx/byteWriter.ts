// A growing byte buffer for parts that are pure ASCII, written without building strings.

const encoder = new TextEncoder();

export class ByteWriter {
  private buffer: Uint8Array;
  private length = 0;

  constructor(capacity = 1 << 16) {
    this.buffer = new Uint8Array(capacity);
  }

  private reserve(extra: number): void {
    if (this.length + extra <= this.buffer.length) return;
    let capacity = this.buffer.length * 2;
    while (capacity < this.length + extra) capacity *= 2;
    const grown = new Uint8Array(capacity);
    grown.set(this.buffer.subarray(0, this.length));
    this.buffer = grown;
  }

  /** Appends a text whose characters are all below U+0080 (so one byte each). */
  ascii(text: string): void {
    const count = text.length;
    this.reserve(count);
    if (count > 32) {
      this.length += encoder.encodeInto(text, this.buffer.subarray(this.length)).written;
      return;
    }
    const buffer = this.buffer;
    let at = this.length;
    for (let index = 0; index < count; index += 1) buffer[at++] = text.charCodeAt(index);
    this.length = at;
  }

  bytes(chunk: Uint8Array): void {
    const count = chunk.length;
    this.reserve(count);
    // A plain loop beats set() for the short chunks written here.
    if (count > 64) this.buffer.set(chunk, this.length);
    else for (let index = 0, at = this.length; index < count; index += 1) this.buffer[at++] = chunk[index]!;
    this.length += count;
  }

  /** Appends a non-negative integer in decimal. */
  integer(value: number): void {
    if (value < 10) {
      this.reserve(1);
      this.buffer[this.length++] = 48 + value;
      return;
    }
    this.ascii(String(value));
  }

  /** The bytes written so far (a view; the writer is not used afterwards). */
  result(): Uint8Array {
    return this.buffer.subarray(0, this.length);
  }
}
