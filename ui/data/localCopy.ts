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
  /** Never fails. Answers whether the copy now holds this document. */
  write(document: unknown): boolean;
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
  return {
    read() {
      try {
        return source()?.getItem(LOCAL_COPY_KEY) ?? null;
      } catch {
        return null;
      }
    },
    write(document) {
      let text: string;
      try {
        text = JSON.stringify(document);
      } catch {
        remove();
        return false;
      }
      const storage = source();
      if (!storage) return false;
      if (tooLong !== undefined && text.length >= tooLong) {
        remove();
        return false;
      }
      const store = (): boolean => {
        try {
          storage.setItem(LOCAL_COPY_KEY, text);
          tooLong = undefined;
          return true;
        } catch {
          return false;
        }
      };
      if (store()) return true;
      // A full storage keeps the previous, older copy, which a later failed load would take
      // for the current register. Free its room and try once more; failing that, leave no
      // copy rather than a stale one.
      remove();
      if (store()) return true;
      remove();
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
