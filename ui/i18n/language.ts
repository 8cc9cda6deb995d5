// The interface language: held once for the page, its locale, and the stored choice.
import type { InterfaceLanguage } from '../domain';

export type { InterfaceLanguage };
type InterfaceLocale = 'hr-HR' | 'en-GB';

const languageStorageKey = 'orventa-go-language';
const languageCookieName = 'orventa_go_language';

// Held once for the whole page so that formatting code can read it without being handed it.
let interfaceLanguage: InterfaceLanguage = 'hr';

export function getInterfaceLanguage(): InterfaceLanguage {
  return interfaceLanguage;
}

export function setInterfaceLanguage(language: InterfaceLanguage): void {
  interfaceLanguage = language === 'en' ? 'en' : 'hr';
}

export function localeOf(language: InterfaceLanguage): InterfaceLocale {
  return language === 'en' ? 'en-GB' : 'hr-HR';
}

export function getInterfaceLocale(): InterfaceLocale {
  return localeOf(interfaceLanguage);
}

function isLanguage(value: unknown): value is InterfaceLanguage {
  return value === 'hr' || value === 'en';
}

function readKey(): string | null {
  try {
    return globalThis.localStorage?.getItem(languageStorageKey) ?? null;
  } catch {
    // Storage can be switched off or blocked; the cookie still remembers the choice.
    return null;
  }
}

function readCookie(): string | null {
  if (typeof document === 'undefined') return null;
  let cookies: string;
  try {
    cookies = document.cookie;
  } catch {
    return null;
  }
  for (const part of cookies.split(';')) {
    const separator = part.indexOf('=');
    if (separator < 0) continue;
    if (part.slice(0, separator).trim() === languageCookieName) return part.slice(separator + 1).trim();
  }
  return null;
}

/** The stored choice: the local-storage key when it holds a language, otherwise the cookie; "hr" by default. */
export function readStoredLanguage(): InterfaceLanguage {
  const stored = readKey();
  if (isLanguage(stored)) return stored;
  return readCookie() === 'en' ? 'en' : 'hr';
}

export function storeLanguage(language: InterfaceLanguage): void {
  const value: InterfaceLanguage = language === 'en' ? 'en' : 'hr';
  try {
    globalThis.localStorage?.setItem(languageStorageKey, value);
  } catch {
    // A full or blocked storage must not stop the switch; the cookie is written below.
  }
  if (typeof document !== 'undefined') {
    document.cookie = `${languageCookieName}=${value}; Max-Age=31536000; Path=/; SameSite=Lax`;
  }
}
