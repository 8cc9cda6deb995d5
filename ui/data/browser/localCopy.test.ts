// The key-value copy: written whole or not at all, and room made once a register too long for it is stored.
import { describe, expect, it } from 'vitest';
import { LOCAL_COPY_KEY, createLocalCopy } from './localCopy';

/** A register's text as the writer hands it over: in pieces. */
const piecesOf = (document: unknown): string[] => {
  const text = JSON.stringify(document);
  return [text.slice(0, 7), text.slice(7)];
};

/** A key-value storage with a quota in characters, as the web view's local storage has. */
function quotaStorage(quota: number): Storage {
  const items = new Map<string, string>();
  const used = () => [...items].reduce((n, [k, v]) => n + k.length + v.length, 0);
  return {
    get length() {
      return items.size;
    },
    clear: () => items.clear(),
    getItem: (key) => items.get(key) ?? null,
    key: (i) => [...items.keys()][i] ?? null,
    removeItem: (key) => void items.delete(key),
    setItem(key, value) {
      // Like the browser: the old value still counts until the new one is in.
      if (used() + key.length + value.length > quota) throw new DOMException('quota', 'QuotaExceededError');
      items.set(key, value);
    },
  };
}

describe('key-value copy', () => {
  it('stores the register as JSON text and reads it back', () => {
    const storage = quotaStorage(10_000);
    const copy = createLocalCopy(() => storage);
    expect(copy.read()).toBeNull();
    expect(copy.write(piecesOf({ company: 'Lumeta', employees: [] }))).toBe(true);
    expect(storage.getItem(LOCAL_COPY_KEY)).toBe('{"company":"Lumeta","employees":[]}');
    expect(JSON.parse(copy.read()!)).toEqual({ company: 'Lumeta', employees: [] });
    copy.remove();
    expect(copy.read()).toBeNull();
  });

  // The older copy takes about 550 characters, the newer one about 570.
  it('keeps the older copy when a newer register does not fit, until that register is stored elsewhere', () => {
    const storage = quotaStorage(1000);
    const copy = createLocalCopy(() => storage);
    expect(copy.write(piecesOf({ company: 'old', pad: 'x'.repeat(500) }))).toBe(true);
    const older = copy.read();
    const larger = { company: 'new', pad: 'y'.repeat(520) };
    expect(copy.write(piecesOf(larger))).toBe(false);
    expect(copy.read()).toBe(older);
  });

  it.each([
    ['fits once the older copy is gone', 1000, true],
    ['does not fit at all', 560, false],
  ])('a register stored elsewhere that %s replaces the older copy or leaves none', (_, quota, stored) => {
    const storage = quotaStorage(quota);
    const copy = createLocalCopy(() => storage);
    expect(copy.write(piecesOf({ company: 'old', pad: 'x'.repeat(500) }))).toBe(true);
    const larger = { company: 'new', pad: 'y'.repeat(520) };
    expect(copy.write(piecesOf(larger))).toBe(false);
    expect(copy.makeRoom(piecesOf(larger))).toBe(stored);
    expect(copy.read()).toBe(stored ? JSON.stringify(larger) : null);
  });

  it('stops trying a register that does not fit until a shorter one comes', () => {
    const storage = quotaStorage(560);
    let attempts = 0;
    const counting: Storage = Object.assign(Object.create(storage) as Storage, {
      setItem(key: string, value: string) {
        attempts += 1;
        storage.setItem(key, value);
      },
      removeItem: (key: string) => storage.removeItem(key),
      getItem: (key: string) => storage.getItem(key),
    });
    const copy = createLocalCopy(() => counting);
    const large = { company: 'new', pad: 'y'.repeat(520) };
    expect(copy.makeRoom(piecesOf(large))).toBe(false);
    expect(copy.write(piecesOf(large))).toBe(false);
    expect(copy.makeRoom(piecesOf({ ...large, pad: 'y'.repeat(600) }))).toBe(false);
    expect(attempts).toBe(1);
    expect(copy.write(piecesOf({ company: 'small' }))).toBe(true);
    expect(copy.read()).toBe('{"company":"small"}');
    expect(attempts).toBe(2);
  });

  it('never fails where the page has no storage or refuses it', () => {
    const refusing = createLocalCopy(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    expect(refusing.read()).toBeNull();
    expect(refusing.write(piecesOf({ a: 1 }))).toBe(false);
    expect(() => refusing.remove()).not.toThrow();
    const absent = createLocalCopy(() => undefined);
    expect(absent.read()).toBeNull();
    expect(absent.write(piecesOf({ a: 1 }))).toBe(false);
  });
});
