// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  applyInterfaceLanguage,
  getInterfaceLanguage,
  getInterfaceLocale,
  readStoredLanguage,
  setInterfaceLanguage,
  storeLanguage,
} from './index';

function clearCookie() {
  document.cookie = 'orventa_go_language=; Max-Age=0; Path=/';
}

beforeEach(() => {
  localStorage.clear();
  clearCookie();
});

afterEach(() => {
  setInterfaceLanguage('hr');
  document.body.innerHTML = '';
  vi.restoreAllMocks();
});

describe('interface language', () => {
  it('is Croatian until set and derives its locale', () => {
    expect(getInterfaceLanguage()).toBe('hr');
    expect(getInterfaceLocale()).toBe('hr-HR');
    setInterfaceLanguage('en');
    expect(getInterfaceLanguage()).toBe('en');
    expect(getInterfaceLocale()).toBe('en-GB');
  });

  it.each([
    ['nothing stored', null, null, 'hr'],
    ['key "en"', 'en', null, 'en'],
    ['only the cookie "en"', null, 'en', 'en'],
    ['key "hr" before the cookie', 'hr', 'en', 'hr'],
    ['key "en" before the cookie', 'en', 'hr', 'en'],
    ['an unknown key value falls back to the cookie', 'de', 'en', 'en'],
    ['an unknown cookie value', null, 'de', 'hr'],
  ])('starts from what is stored: %s', (_case, key, cookie, expected) => {
    if (key !== null) localStorage.setItem('orventa-go-language', key);
    if (cookie !== null) document.cookie = `orventa_go_language=${cookie}; Path=/`;
    expect(readStoredLanguage()).toBe(expected);
  });

  it('finds the cookie among others', () => {
    document.cookie = 'other=1; Path=/';
    document.cookie = 'orventa_go_language=en; Path=/';
    document.cookie = 'x_orventa_go_language=hr; Path=/';
    expect(readStoredLanguage()).toBe('en');
  });

  it('stores the choice under the key and in a one-year cookie', () => {
    const written: string[] = [];
    let owner: object | null = document;
    while (owner && !Object.getOwnPropertyDescriptor(owner, 'cookie')) owner = Object.getPrototypeOf(owner);
    const descriptor = Object.getOwnPropertyDescriptor(owner!, 'cookie')!;
    vi.spyOn(document, 'cookie', 'set').mockImplementation((value: string) => {
      written.push(value);
      descriptor.set!.call(document, value);
    });
    storeLanguage('en');
    expect(localStorage.getItem('orventa-go-language')).toBe('en');
    expect(written).toEqual(['orventa_go_language=en; Max-Age=31536000; Path=/; SameSite=Lax']);
    vi.restoreAllMocks();

    localStorage.clear();
    expect(readStoredLanguage()).toBe('en');
    storeLanguage('hr');
    expect(readStoredLanguage()).toBe('hr');
  });

  it('still writes the cookie when local storage refuses', () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('QuotaExceededError');
    });
    storeLanguage('en');
    expect(document.cookie).toContain('orventa_go_language=en');
  });
});

describe('applyInterfaceLanguage', () => {
  function shell(): HTMLElement {
    const root = document.createElement('div');
    root.innerHTML = '<p id="p">Spremljeno</p><div data-report-scope><p id="r">Spremljeno</p></div>';
    document.body.append(root);
    return root;
  }

  it('in English sets lang and title, translates the page except the report, and translates alerts', async () => {
    const shown: unknown[] = [];
    const platformAlert = vi.fn((message?: unknown) => void shown.push(message));
    window.alert = platformAlert;
    const root = shell();

    const stop = applyInterfaceLanguage(root, 'en');
    expect(document.documentElement.lang).toBe('en');
    expect(document.title).toBe('ORVENTA Dovrika');
    expect(root.querySelector('#p')!.textContent).toBe('Saved');
    expect(root.querySelector('#r')!.textContent).toBe('Spremljeno');

    window.alert('Odaberite radnika.');
    window.alert(12);
    expect(shown).toEqual(['Choose an employee.', '12']);

    root.querySelector('#p')!.firstChild!.nodeValue = 'Natrag';
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(root.querySelector('#p')!.textContent).toBe('Back');

    stop();
    expect(window.alert).toBe(platformAlert);
  });

  it('switching back to Croatian restores the alert and stops translating', async () => {
    const shown: unknown[] = [];
    const platformAlert = vi.fn((message?: unknown) => void shown.push(message));
    window.alert = platformAlert;
    const root = shell();

    applyInterfaceLanguage(root, 'en');
    const stop = applyInterfaceLanguage(root, 'hr');
    expect(window.alert).toBe(platformAlert);
    expect(document.documentElement.lang).toBe('hr-HR');
    expect(document.title).toBe('ORVENTA Dovrika');

    window.alert('Odaberite radnika.');
    expect(shown).toEqual(['Odaberite radnika.']);
    root.querySelector('#p')!.firstChild!.nodeValue = 'Natrag';
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(root.querySelector('#p')!.textContent).toBe('Natrag');
    stop();
  });

  it('re-applying English installs one translating alert over the platform one', () => {
    const shown: unknown[] = [];
    const platformAlert = vi.fn((message?: unknown) => void shown.push(message));
    window.alert = platformAlert;
    const root = shell();
    applyInterfaceLanguage(root, 'en');
    const stop = applyInterfaceLanguage(root, 'en');
    window.alert('Spremljeno');
    expect(shown).toEqual(['Saved']);
    stop();
    stop();
    expect(window.alert).toBe(platformAlert);
  });
});
