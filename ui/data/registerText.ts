// The register's JSON text, written from the texts of its unchanged parts. A change replaces
// only the objects on its path (the register is updated immutably), so a save after one change
// writes those few objects and reuses the text of everything else. What has been written is
// frozen: an object changed in place afterwards would otherwise be saved with its old text.
// Characters beyond ASCII are written as JSON escapes: the same register in a one-byte string,
// half the memory and half the bytes every copy on the way to the store has to move.
import { wellFormedJson } from '../domain';

/**
 * A JSON text in pieces of at most a few tens of kilobytes, in order. A register's text stays in
 * pieces: made into one string of tens of megabytes it would stop the page while it is copied.
 */
export type TextPieces = readonly string[];

/** The text `JSON.stringify` writes, with escapes beyond ASCII, in pieces, for the plain data a register is made of. */
export interface RegisterTexts {
  /** At once, in the caller's task. */
  now(value: unknown): TextPieces;
  /**
   * In slices of a few milliseconds between the page's other tasks; asking again for the same
   * register while it is being written joins the same work.
   */
  soon(value: unknown): Promise<TextPieces>;
}

export function piecesLength(pieces: TextPieces): number {
  let length = 0;
  for (const piece of pieces) length += piece.length;
  return length;
}

/** The whole text as one string, for a reader that needs it so (and a text small enough). */
export function joinedPieces(pieces: TextPieces): string {
  return pieces.length === 1 ? pieces[0] : pieces.join('');
}

/** How long one slice may hold the page before it lets other tasks run. */
const SLICE_MS = 6;

type Container = Record<string, unknown> | unknown[];

const BEYOND_ASCII = /[\u0080-\uffff]/;
const EVERY_BEYOND_ASCII = /[\u0080-\uffff]/g;
const escaped = (character: string): string => `\\u${character.charCodeAt(0).toString(16).padStart(4, '0')}`;

/** JSON.stringify's text of a value, every character beyond ASCII escaped. */
function asciiJson(value: unknown): string {
  const raw = JSON.stringify(value);
  if (raw === undefined) return raw;
  // JSON.stringify escapes lone surrogates, which the host refuses: they are written as U+FFFD.
  const text = wellFormedJson(raw);
  // Only texts hold such characters.
  return BEYOND_ASCII.test(text) ? text.replace(EVERY_BEYOND_ASCII, escaped) : text;
}

const KEY_TEXTS = new Map<string, string>();

function keyText(key: string): string {
  let text = KEY_TEXTS.get(key);
  if (text === undefined) {
    text = `${asciiJson(key)}:`;
    // Keys are the register's field names; an unbounded set of them would only be an odd document.
    if (KEY_TEXTS.size < 10_000) KEY_TEXTS.set(key, text);
  }
  return text;
}

/** Plain objects and arrays; anything else (a Date, an object with toJSON) is left to JSON.stringify. */
function isPlainContainer(value: object): value is Container {
  if (Array.isArray(value)) return Object.getPrototypeOf(value) === Array.prototype;
  const prototype = Object.getPrototypeOf(value);
  if (prototype !== Object.prototype && prototype !== null) return false;
  return typeof (value as { toJSON?: unknown }).toJSON !== 'function';
}

function isNested(value: unknown): value is object {
  return typeof value === 'object' && value !== null;
}

/** A member JSON.stringify leaves out of an object (and writes as null in an array). */
function isOmitted(value: unknown): boolean {
  return value === undefined || typeof value === 'function' || typeof value === 'symbol';
}

/** A container's text: one string when short, in pieces when long. */
type Written = string | TextPieces;
type Texts = WeakMap<object, Written>;

/** The text of a member whose own text is known or that holds no objects. */
function memberText(value: unknown, texts: Texts): Written {
  if (isNested(value)) {
    const known = texts.get(value);
    if (known !== undefined) return known;
  }
  return asciiJson(value);
}

function hasNested(container: Container): boolean {
  if (Array.isArray(container)) {
    for (let i = 0; i < container.length; i++) if (isNested(container[i])) return true;
    return false;
  }
  for (const key in container) if (isNested(container[key])) return true;
  return false;
}

/** Texts up to about this many characters are one string; longer ones pieces of about this size. */
export const PIECE_CHARS = 32 * 1024;

/**
 * Short texts are joined into pieces of about PIECE_CHARS (a rope of a million tiny strings
 * takes as long to copy out as JSON.stringify takes to write); long members keep their pieces.
 */
class TextBuilder {
  private readonly done: string[] = [];
  private short: string[] = [];
  private pending = 0;

  add(text: Written): void {
    if (typeof text !== 'string') {
      this.flush();
      for (const piece of text) this.done.push(piece);
      return;
    }
    this.short.push(text);
    this.pending += text.length;
    if (this.pending >= PIECE_CHARS) this.flush();
  }

  text(): Written {
    if (this.done.length === 0) return this.short.join('');
    this.flush();
    return Object.freeze(this.done);
  }

  private flush(): void {
    if (this.short.length === 0) return;
    this.done.push(this.short.join(''));
    this.short = [];
    this.pending = 0;
  }
}

/** The container's text from its members' texts; every nested member is written already. */
function joinedText(container: Container, texts: Texts): Written {
  const out = new TextBuilder();
  if (Array.isArray(container)) {
    out.add('[');
    for (let i = 0; i < container.length; i++) {
      if (i > 0) out.add(',');
      const member = container[i];
      out.add(isOmitted(member) ? 'null' : memberText(member, texts));
    }
    out.add(']');
    return out.text();
  }
  out.add('{');
  let first = true;
  for (const key of Object.keys(container)) {
    const member = container[key];
    if (isOmitted(member)) continue;
    out.add(first ? keyText(key) : `,${keyText(key)}`);
    first = false;
    out.add(memberText(member, texts));
  }
  out.add('}');
  return out.text();
}

/** Answered by a writing that ran out of time. */
const UNFINISHED = Symbol('unfinished');

/**
 * One register's writing, resumable: `run` writes until the deadline and answers the text once
 * everything is written. Containers are written after their members (depth first), each once.
 */
class Writing {
  private readonly stack: Container[] = [];
  private readonly opened = new Set<Container>();

  constructor(
    private readonly root: unknown,
    private readonly texts: Texts,
  ) {
    if (isNested(root) && isPlainContainer(root) && !texts.has(root)) this.stack.push(root);
  }

  run(deadline: number, clock: () => number): TextPieces | typeof UNFINISHED {
    const { stack, opened, texts } = this;
    let steps = 0;
    while (stack.length > 0) {
      if (++steps % 64 === 0 && clock() >= deadline) return UNFINISHED;
      const container = stack[stack.length - 1];
      if (texts.has(container)) {
        // Written meanwhile by another register's writing that shares it.
        stack.pop();
        opened.delete(container);
        continue;
      }
      if (opened.has(container)) {
        stack.pop();
        opened.delete(container);
        this.written(container, joinedText(container, texts));
        continue;
      }
      if (!hasNested(container)) {
        stack.pop();
        this.written(container, asciiJson(container));
        continue;
      }
      opened.add(container);
      this.open(container);
    }
    const text = memberText(this.root, texts);
    // JSON.stringify answers undefined for a value it leaves out; a register is never one.
    return typeof text === 'string' ? [text] : text;
  }

  private open(container: Container): void {
    const members = Array.isArray(container) ? container : Object.values(container);
    for (let i = members.length - 1; i >= 0; i--) {
      const member = members[i];
      if (!isNested(member) || !isPlainContainer(member) || this.texts.has(member)) continue;
      // A container met again before its own text is written holds itself.
      if (this.opened.has(member)) throw new TypeError('Converting circular structure to JSON');
      this.stack.push(member);
    }
  }

  private written(container: Container, text: Written): void {
    Object.freeze(container);
    this.texts.set(container, text);
  }
}

/** Lets the page's other tasks run; a message runs as the next task without the clamping nested timers get. */
export function nextTask(): Promise<void> {
  if (typeof MessageChannel === 'undefined') return new Promise((resolve) => setTimeout(resolve, 0));
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}

export function createRegisterTexts(clock: () => number = () => performance.now()): RegisterTexts {
  const texts: Texts = new WeakMap();
  const writings = new WeakMap<object, Promise<TextPieces>>();

  const now = (value: unknown): TextPieces => new Writing(value, texts).run(Infinity, clock) as TextPieces;

  const soon = (value: unknown): Promise<TextPieces> => {
    if (!isNested(value)) return Promise.resolve(now(value));
    const known = writings.get(value);
    if (known) return known;
    const writing = (async () => {
      const work = new Writing(value, texts);
      for (;;) {
        const text = work.run(clock() + SLICE_MS, clock);
        if (text !== UNFINISHED) return text;
        await nextTask();
      }
    })();
    writings.set(value, writing);
    return writing;
  };

  return { now, soon };
}

/** The page's one writer: the saves and the backups of a register share the texts of its parts. */
export const pageRegisterTexts: RegisterTexts = createRegisterTexts();
