// Half of a surrogate pair (a cut emoji pasted, or a file that holds one) is no character: the
// host's JSON reader refuses it, so every text entering the register has it replaced by U+FFFD.
// `String.prototype.toWellFormed` is missing in the desktop's Chromium 102.

const LONE_SURROGATE = /[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/g;

/** The text with every unpaired surrogate replaced by U+FFFD. */
export function wellFormedText(text: string): string {
  LONE_SURROGATE.lastIndex = 0;
  return LONE_SURROGATE.test(text) ? text.replace(LONE_SURROGATE, '\ufffd') : text;
}

/**
 * A parsed JSON value with `wellFormedText` applied to every text, keys included; the parts
 * that need no change are returned as they are.
 */
export function wellFormedValue<T>(value: T): T {
  if (typeof value === 'string') return wellFormedText(value) as T;
  if (Array.isArray(value)) {
    let changed: unknown[] | undefined;
    value.forEach((item: unknown, i) => {
      const next = wellFormedValue(item);
      if (next !== item) (changed ??= [...value])[i] = next;
    });
    return (changed ?? value) as T;
  }
  if (typeof value === 'object' && value !== null) {
    let changed = false;
    const result: Record<string, unknown> = {};
    for (const [key, item] of Object.entries(value)) {
      const nextKey = wellFormedText(key);
      const next = wellFormedValue(item);
      if (nextKey !== key || next !== item) changed = true;
      result[nextKey] = next;
    }
    return (changed ? result : value) as T;
  }
  return value;
}

/** A JSON text `JSON.stringify` wrote, its escaped lone surrogates (`\ud83d`) written as U+FFFD. */
export function wellFormedJson(json: string): string {
  // Only an escape that follows an even number of backslashes is one; `\\ud83d` is text.
  return json.includes('\\ud') || json.includes('\\uD')
    ? json.replace(/(?<!\\)((?:\\\\)*)\\u[dD][89a-fA-F][0-9a-fA-F]{2}/g, '$1\\ufffd')
    : json;
}
