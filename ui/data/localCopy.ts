// The key-value copy of the register, the last resort at start.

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
   * Never fails. Answers whether the copy now holds this document. When it does not fit, the
   * older copy stays: until this document is stored elsewhere, that copy is the last one stored.
   */
  write(document: unknown): boolean;
  /**
   * This document is now stored at the host or in the browser's database, but did not fit the
   * copy: the older copy is dropped to make room and the document tried once more. Never fails.
   */
  makeRoom(document: unknown): boolean;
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
  // least that long is not tried again (writing it costs as much as its JSON text once more).
  let tooLong: number | undefined;
  const textOf = (document: unknown): string | undefined => {
    try {
      return JSON.stringify(document);
    } catch {
      return undefined;
    }
  };
  const store = (storage: Storage, text: string): boolean => {
    try {
      storage.setItem(LOCAL_COPY_KEY, text);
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
    write(document) {
      const text = textOf(document);
      const storage = source();
      if (text === undefined || !storage) return false;
      if (tooLong !== undefined && text.length >= tooLong) return false;
      return store(storage, text);
    },
    makeRoom(document) {
      const text = textOf(document);
      const storage = source();
      if (text === undefined || !storage) return false;
      remove();
      if (tooLong !== undefined && text.length >= tooLong) return false;
      if (store(storage, text)) return true;
      tooLong = text.length;
      return false;
    },
    remove,
  };
}

const pageCopy = createLocalCopy();

export function readLocalCopy(): string | null {
  return pageCopy.read();
}

export function writeLocalCopy(document: unknown): void {
  pageCopy.write(document);
}

export function removeLocalCopy(): void {
  pageCopy.remove();
}
