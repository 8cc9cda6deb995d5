import { describe, expect, it } from 'vitest';
import { EMPLOYMENT_HISTORY_LOCKED } from '../domain';
import { storedRegisterUnreadableMessage, unsavedChangesKeptMessage } from '../data';
import { dictionary } from './dictionary';
import { dictionaryAdditions } from './dictionaryAdditions';
import { setInterfaceLanguage } from './language';
import { translateText } from './translate';

// Croatian words that would give a leftover away in an assembled English text.
const croatian = /[čćžšđ]|\b(je|i|se|od|dok|su|ili|podaci|kopija|registar|odjavljen)\b/i;

describe('assembled texts in English', () => {
  it.each([
    ['a name with the departure date', 'Ana · odjavljen je 31. 05. 2026.', 'Ana · departed on 31. 05. 2026.'],
    ['the code line of a departed employee', 'Šifra 7 · odjavljen', 'Code 7 · departed'],
    ['the refusal to change a departed employee\'s history', EMPLOYMENT_HISTORY_LOCKED, 'The data for the statutory calculation are locked because the employee has departed.'],
    [
      'the unreadable register, the last copy opened',
      storedRegisterUnreadableMessage('database disk image is malformed', true),
      'The saved data cannot be loaded.\n\nReason, for whoever looks after this computer: database disk image is malformed\n\n' +
        "The last copy from the program's local storage has been opened; it may be older than the saved data. " +
        'The saved data and the backups stay untouched: until the saved data are loaded, changes are kept only in local storage and no automatic backups are made.\n\n' +
        'Close the program and start it again. If the data still do not load, call whoever looks after this computer and enter no new data until then.',
    ],
    [
      'the unreadable register, an empty one opened',
      storedRegisterUnreadableMessage('disk I/O error', false),
      'The saved data cannot be loaded.\n\nReason, for whoever looks after this computer: disk I/O error\n\nAn empty register has been opened. ' +
        'The saved data and the backups stay untouched: until the saved data are loaded, changes are kept only in local storage and no automatic backups are made.\n\n' +
        'Close the program and start it again. If the data still do not load, call whoever looks after this computer and enter no new data until then.',
    ],
  ])('%s', (_case, croatianText, english) => {
    expect(translateText(croatianText, 'en')).toBe(english);
    expect(translateText(croatianText, 'hr')).toBe(croatianText);
  });

  it('keeps the moment of the changes kept as a backup, in the interface language, and translates the rest', () => {
    const since = new Date(2026, 10, 30, 9, 5).toISOString();
    expect(unsavedChangesKeptMessage(since)).toMatch(/^Promjene unesene od 30\. 11\. 2026\. 09:05, dok/);
    setInterfaceLanguage('en');
    const english = translateText(unsavedChangesKeptMessage(since), 'en');
    setInterfaceLanguage('hr');
    expect(english).toMatch(/^Changes made since 30\/11\/2026 09:05, while the saved data were unavailable, have not been saved to the database\. /);
    expect(english.endsWith('They are kept as a manual backup: to keep them, restore that backup in Settings.')).toBe(true);
    expect(english).not.toMatch(croatian);
  });

  it('leaves every row of the dictionary as it is and adds only new keys', () => {
    const own = new Map(dictionary);
    for (const [key, english] of dictionaryAdditions) {
      expect(key.trim()).toBe(key);
      expect(english.trim()).not.toBe('');
      expect(own.has(key), key).toBe(false);
    }
    expect(new Set(dictionaryAdditions.map(([key]) => key)).size).toBe(dictionaryAdditions.length);
  });
});
