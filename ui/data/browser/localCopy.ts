// The key-value copy of the register, the last resort at start.
import { joinedPieces, piecesLength, type TextPieces } from '../registerText';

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
  const store = (storage: Storage, text: TextPieces): boolean => {
    try {
      // The register's text is ASCII already: local storage keeps it as one byte a character.
      storage.setItem(LOCAL_COPY_KEY, joinedPieces(text));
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

export function removeLocalCopy(): void {
  pageCopy.remove();
}
