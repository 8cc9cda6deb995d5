// Drives the desktop page as the office does: presses a button by its name, types into a labelled
// field through the keyboard, chooses from a pick list, reads what is shown. Every step waits for
// what it needs (the button there and enabled, the field there) instead of pausing.
import { isDeepStrictEqual } from 'node:util';
import type { Desktop } from './desktop';
import { waitFor, type WaitOptions } from './waitFor';

/** Where to look for a control: inside the first element matching `within`, else the whole page. */
export interface Scope {
  within?: string;
}

export interface PressOptions extends Scope {
  /** The name must be the whole name; otherwise a name that starts with it does, when none is whole. */
  exact?: boolean;
}

// Runs in the page, as a whole (it is sent as its source): answers `true` once done, or why not yet.
function inPage(action: string, args: Record<string, string | boolean | undefined>): unknown {
  // A modal dialog is what the office can reach first; the page behind it after.
  const modal = [...document.querySelectorAll('[aria-modal="true"]')].at(-1);
  const within = args.within === undefined ? null : document.querySelector(String(args.within));
  const missing = args.within !== undefined && !within;
  const roots: ParentNode[] = within ? [within] : modal ? [modal, document] : [document];
  const first = <T>(find: (root: ParentNode) => T | null | undefined): T | null => {
    for (const root of roots) {
      const found = find(root);
      if (found) return found;
    }
    return null;
  };
  // A control's name as read to the office: its label, or its text without the parts hidden from reading.
  const spoken = (node: Node): string =>
    node.nodeType === Node.TEXT_NODE
      ? (node.textContent ?? '')
      : node instanceof Element && node.getAttribute('aria-hidden') === 'true'
        ? ''
        : [...node.childNodes].map(spoken).join('');
  const names = (element: Element) => [element.getAttribute('aria-label') ?? '', spoken(element)].map((text) => text.trim());
  const label = String(args.label);
  const control = () =>
    first((root) => {
      const tag = [...root.querySelectorAll('label')].find((l) => l.textContent?.trim() === label);
      const tied = tag ? (tag.htmlFor ? document.getElementById(tag.htmlFor) : tag.querySelector('input, select, textarea')) : null;
      return tied ?? [...root.querySelectorAll('input, select, textarea')].find((e) => e.getAttribute('aria-label') === label);
    }) as HTMLInputElement | HTMLSelectElement | HTMLTextAreaElement | null;
  if (missing && ['press', 'focus', 'choose'].includes(action)) return `nothing matches ${String(args.within)}`;
  const area: ParentNode = within ?? document;
  switch (action) {
    case 'press': {
      const name = String(args.name);
      const clickable = (root: ParentNode) => [...root.querySelectorAll<HTMLElement>('button, [role="tab"], [role="button"], [role="menuitem"], [role="option"], a[href]')];
      const target =
        first((root) => clickable(root).find((c) => names(c).includes(name))) ??
        (args.exact ? null : first((root) => clickable(root).find((c) => names(c).some((n) => n !== '' && n.startsWith(name)))));
      if (!target) return `no button named ${name}`;
      if ((target as HTMLButtonElement).disabled || target.getAttribute('aria-disabled') === 'true') return `the button ${name} is disabled`;
      target.scrollIntoView({ block: 'nearest' });
      target.click();
      return true;
    }
    case 'focus': {
      const field = control();
      if (!field) return `no field labelled ${label}`;
      if (field.disabled) return `the field ${label} is disabled`;
      field.scrollIntoView({ block: 'nearest' });
      field.focus();
      return document.activeElement === field ? true : `the field ${label} takes no focus`;
    }
    case 'choose': {
      const field = control();
      if (!(field instanceof HTMLSelectElement)) return `no pick list labelled ${label}`;
      if (field.disabled) return `the pick list ${label} is disabled`;
      if (![...field.options].some((o) => o.value === args.value)) return `no choice ${String(args.value)} in ${label}`;
      // A pick list's own popup cannot be driven from a script; this is what choosing in it does.
      Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value')!.set!.call(field, String(args.value));
      field.dispatchEvent(new Event('change', { bubbles: true }));
      return true;
    }
    case 'value':
      return missing ? null : (control()?.value ?? null);
    // What is read is read where asked, behind a dialog too.
    case 'text':
      return missing ? null : (area.querySelector(String(args.selector))?.textContent ?? null);
    case 'texts':
      return missing ? [] : [...area.querySelectorAll(String(args.selector))].map((e) => e.textContent ?? '');
    case 'count':
      return missing ? 0 : area.querySelectorAll(String(args.selector)).length;
    case 'shows':
      return !missing && ((within ?? document.body) as HTMLElement).innerText.includes(String(args.text));
    default:
      return `no such step ${action}`;
  }
}

export interface Driver {
  /** Clicks the button (or tab, link, …) of that name once it is there and enabled. */
  press(name: string, options?: PressOptions): Promise<void>;
  /** Answers a yes/no question of a form by pressing the answer inside its group. */
  answer(question: string, answer: string): Promise<void>;
  /** Puts the caret into the labelled field, selects what is in it and types `text` over it. */
  type(label: string, text: string, options?: Scope): Promise<void>;
  /** Presses a key on the focused element, e.g. Enter or Tab. */
  key(key: 'Enter' | 'Tab' | 'Escape'): Promise<void>;
  /** Chooses the option of that value in the labelled pick list once it offers it. */
  choose(label: string, value: string, options?: Scope): Promise<void>;
  /** What the labelled field holds now, or null without such a field. */
  value(label: string, options?: Scope): Promise<string | null>;
  /** The text of the first element matching the selector, or null. */
  text(selector: string, options?: Scope): Promise<string | null>;
  texts(selector: string, options?: Scope): Promise<string[]>;
  count(selector: string, options?: Scope): Promise<number>;
  /** Whether the page (or the scope) shows the text. */
  shows(text: string, options?: Scope): Promise<boolean>;
  /** Whether a dialog is open; `selector` for one kind of dialog. */
  dialogOpen(selector?: string): Promise<boolean>;
  /** Asks `probe` until `accept` takes its answer (or until it equals a value); fails with the last answer. */
  until<T>(probe: () => Promise<T>, accept: ((value: T) => boolean) | T, what: string, options?: WaitOptions): Promise<T>;
}

const KEYS = {
  Enter: { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' },
  Tab: { key: 'Tab', code: 'Tab', windowsVirtualKeyCode: 9 },
  Escape: { key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 },
} as const;

// Short: a step is usually possible at once, and the page answers in a millisecond.
const STEP: WaitOptions = { intervalMs: 20 };

export function desktopDriver(app: Desktop): Driver {
  const run = <T>(action: string, args: Record<string, string | boolean | undefined>) =>
    app.evaluate<T>(`(${inPage.toString()})(${JSON.stringify(action)}, ${JSON.stringify(args)})`);
  const step = async (action: string, args: Record<string, string | boolean | undefined>, what: string) => {
    await waitFor(() => run<unknown>(action, args), (answer) => answer === true, what, STEP);
  };
  const pressKey = async (key: (typeof KEYS)[keyof typeof KEYS]) => {
    await app.client.Input.dispatchKeyEvent({ type: 'keyDown', ...key });
    await app.client.Input.dispatchKeyEvent({ type: 'keyUp', key: key.key, code: key.code, windowsVirtualKeyCode: key.windowsVirtualKeyCode });
  };

  const driver: Driver = {
    press: (name, { within, exact } = {}) => step('press', { name, within, exact }, `pressing "${name}"`),
    answer: (question, answer) => driver.press(answer, { within: `[role="group"][aria-label^=${JSON.stringify(question)}]`, exact: true }),
    async type(label, text, { within } = {}) {
      await step('focus', { label, within }, `the field "${label}"`);
      // Ctrl+A and Delete, then the text, as a user replaces what a field holds.
      await app.client.Input.dispatchKeyEvent({ type: 'rawKeyDown', key: 'a', code: 'KeyA', windowsVirtualKeyCode: 65, modifiers: 2, commands: ['selectAll'] });
      await app.client.Input.dispatchKeyEvent({ type: 'keyUp', key: 'a', code: 'KeyA', windowsVirtualKeyCode: 65, modifiers: 2 });
      await app.client.Input.dispatchKeyEvent({ type: 'rawKeyDown', key: 'Delete', code: 'Delete', windowsVirtualKeyCode: 46 });
      await app.client.Input.dispatchKeyEvent({ type: 'keyUp', key: 'Delete', code: 'Delete', windowsVirtualKeyCode: 46 });
      if (text !== '') await app.client.Input.insertText({ text });
    },
    key: (key) => pressKey(KEYS[key]),
    choose: (label, value, { within } = {}) => step('choose', { label, value, within }, `choosing ${value} in "${label}"`),
    value: (label, { within } = {}) => run('value', { label, within }),
    text: (selector, { within } = {}) => run('text', { selector, within }),
    texts: (selector, { within } = {}) => run('texts', { selector, within }),
    count: (selector, { within } = {}) => run('count', { selector, within }),
    shows: (text, { within } = {}) => run('shows', { text, within }),
    dialogOpen: async (selector = '[role="dialog"]') => (await run<number>('count', { selector })) > 0,
    until: (probe, accept, what, options) =>
      waitFor(probe, typeof accept === 'function' ? (accept as (value: unknown) => boolean) : (value) => isDeepStrictEqual(value, accept), what, { ...STEP, ...options }),
  };
  return driver;
}
