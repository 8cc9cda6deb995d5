// The key-value copy of the register, the last resort at start.
import { piecesLength, type TextPieces } from './registerText';

export const LOCAL_COPY_KEY = 'orventa-go-proba-v2';

export type KeyValueSource = () => Storage | undefined;

export const pageLocalStorage: KeyValueSource = () => {
  try {
    return typeof localStorage === 'undefined' ? undefined : localStorage;
  } catch {
    // Reading the property itself throws where storage is disabled.
    return undefined;
  }
};

export interface LocalCopy {
  read(): string | null;
  /**
   * Never fails. Answers whether the copy now holds the register of this JSON text. When it does
   * not fit, the older copy stays: until this register is stored elsewhere, that copy is the last
   * one stored.
   */
  write(text: TextPieces): boolean;
  /**
   * This register is now stored at the host or in the browser's database, but did not fit the
   * copy: the older copy is dropped to make room and the register tried once more. Never fails.
   */
  makeRoom(text: TextPieces): boolean;
  remove(): void;
}

const BEYOND_ASCII = /[\u0080-\uffff]/;
const EVERY_BEYOND_ASCII = /[\u0080-\uffff]/g;
const escaped = (character: string): string => `\\u${character.charCodeAt(0).toString(16).padStart(4, '0')}`;

/**
 * The text with every character beyond ASCII written as a JSON escape: the same register, but a
 * one-byte string, which local storage takes in half the time of a two-byte one. A piece seen in
 * the previous text is not escaped again (a change leaves most pieces as they were).
 */
function createAsciiJoiner(): (text: TextPieces) => string {
  let previous = new Map<string, string>();
  return (text) => {
    const current = new Map<string, string>();
    const parts: string[] = [];
    for (const piece of text) {
      let ascii = current.get(piece) ?? previous.get(piece);
      if (ascii === undefined) ascii = BEYOND_ASCII.test(piece) ? piece.replace(EVERY_BEYOND_ASCII, escaped) : piece;
      current.set(piece, ascii);
      parts.push(ascii);
    }
    previous = current;
    return parts.length === 1 ? parts[0] : parts.join('');
  };
}

export function createLocalCopy(keyValue: KeyValueSource = pageLocalStorage): LocalCopy {
  const source = (): Storage | undefined => {
    try {
      return keyValue();
    } catch {
      return undefined;
    }
  };
  const remove = (): void => {
    try {
      source()?.removeItem(LOCAL_COPY_KEY);
    } catch {
      // nothing to protect
    }
  };
  // The length of the shortest text that did not fit even with no copy stored: a register at
  // least that long is not tried again (joining its text costs as much as writing it).
  let tooLong: number | undefined;
  const asciiText = createAsciiJoiner();
  const store = (storage: Storage, text: TextPieces): boolean => {
    try {
      storage.setItem(LOCAL_COPY_KEY, asciiText(text));
      tooLong = undefined;
      return true;
    } catch {
      return false;
    }
  };
  return {
    read() {
      try {
        return source()?.getItem(LOCAL_COPY_KEY) ?? null;
      } catch {
        return null;
      }
    },
    write(text) {
      const storage = source();
      if (!storage) return false;
      if (tooLong !== undefined && piecesLength(text) >= tooLong) return false;
      return store(storage, text);
    },
    makeRoom(text) {
      const storage = source();
      if (!storage) return false;
      remove();
      const length = piecesLength(text);
      if (tooLong !== undefined && length >= tooLong) return false;
      if (store(storage, text)) return true;
      tooLong = length;
      return false;
    },
    remove,
  };
}

const pageCopy = createLocalCopy();

export function readLocalCopy(): string | null {
  return pageCopy.read();
}

export function removeLocalCopy(): void {
  pageCopy.remove();
}
