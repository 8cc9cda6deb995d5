// What the saved indicator shows for each save status.
import { describe, expect, it } from 'vitest';
import { translateText } from '../i18n';
import { saveFailedReason, HELD_FOR_UNREADABLE_REASON } from '../data';
import { saveIndicatorView } from './saveIndicatorModel';

describe('the saved indicator', () => {
  it.each([
    ['saved, with the time the storage confirmed it', { kind: 'saved', at: new Date(2026, 2, 16, 9, 5).toISOString() }, { tone: 'saved', label: 'Spremljeno', time: '09:05', tooltip: null }],
    ['a save under way', { kind: 'saving', lastSavedAt: null }, { tone: 'saving', label: 'Spremam…', time: null }],
    ['before the first save', { kind: 'starting' }, { tone: 'saving', label: 'Spremam…', time: null }],
    [
      'not saved, with the reason in its tooltip',
      { kind: 'unsaved', reason: saveFailedReason('database is locked'), since: null, keptLocally: true },
      { tone: 'unsaved', label: 'Nije spremljeno', time: null, tooltip: 'Promjena nije spremljena u bazu. Razlog: database is locked. Program pokušava ponovno.' },
    ],
  ] as const)('shows %s', (_, status, expected) => {
    expect(saveIndicatorView(status, 'hr')).toMatchObject(expected);
  });

  it.each([
    [saveFailedReason('database is locked'), 'The change has not been saved to the database. Reason: database is locked. The program keeps trying.'],
    [HELD_FOR_UNREADABLE_REASON, "The saved data are not loaded, so changes are kept only in the program's local storage."],
  ])('gives its reason in English too: %s', (reason, english) => {
    expect(translateText(reason, 'en')).toBe(english);
  });
});
