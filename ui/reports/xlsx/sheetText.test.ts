// The English rendering of a sheet translates fixed texts and leaves the office's data as entered.
import { describe, expect, it } from 'vitest';
import { translateText } from '../../i18n';
import { fixed, fixedAll, resolveText, translateSheets } from './sheetText';
import type { ReportSheet } from './types';

const toEnglish = (text: string) => translateText(text, 'en');

describe('translateSheets', () => {
  const sheet: ReportSheet = {
    name: fixed('Bolovanja'),
    title: fixed('Evidencija bolovanja'),
    subtitle: ['Kontrola d.o.o.', fixed(' · '), fixed('Poslovna godina'), ' 2026'],
    headers: fixedAll(['Radnik', 'Napomena']),
    rows: [['Kontrola d.o.o.', fixed('Odjavljen'), 7, null]],
    headerGroups: [{ label: fixed('Izostanci'), start: 0, end: 1, kind: 'absence' }],
  };
  const [english] = translateSheets([sheet], toEnglish);

  it('translates the fixed name, title, headings, cells and group labels', () => {
    expect(english).toMatchObject({
      name: 'Sick leave',
      title: 'Sick leave records',
      headers: ['Employee', 'Note'],
      headerGroups: [{ label: 'Absences', start: 0, end: 1, kind: 'absence' }],
    });
    expect(english!.rows[0]![1]).toBe('Departed');
  });

  it('keeps the office data, numbers and absent values as entered', () => {
    expect(english!.subtitle).toBe('Kontrola d.o.o. · Business year 2026');
    expect(english!.rows[0]).toEqual(['Kontrola d.o.o.', 'Departed', 7, undefined]);
  });

  it('the Croatian rendering writes fixed texts unchanged', () => {
    expect(resolveText(sheet.subtitle!)).toBe('Kontrola d.o.o. · Poslovna godina 2026');
    expect(translateSheets([sheet], (text) => translateText(text, 'hr'))[0]!.title).toBe('Evidencija bolovanja');
  });
});
