// Every text the import shows reads in English through the dictionary, values left as written.
import { describe, expect, it } from 'vitest';
import { translateText } from '../i18n/translate';
import { employee } from '../domain/testing/fixtures';
import { FIELDS } from './fields';
import * as messages from './messages';
import { COUNT_ORDER, FILTER_OPTIONS, OUTCOME_TEXTS, TABLE_TEXTS } from './previewModel';
import { csvBytes, planOf, register, workbookOf } from './testing/plans';
import { auditDetail } from './applyImport';

// Croatian letters and words that would give a leftover away.
const croatian = /[čćžšđČĆŽŠĐ]|\b(je|i|se|od|do|ne|nije|ili|u|na|za|retku|radnik|datum|dana)\b/;

const fixed = [
  ...Object.values(OUTCOME_TEXTS),
  ...Object.values(TABLE_TEXTS),
  ...COUNT_ORDER.map(([, label]) => label),
  ...FILTER_OPTIONS.map((o) => o.label),
  ...FIELDS.map((f) => f.label),
  ...Object.values(messages).filter((m): m is string => typeof m === 'string'),
  'Uvoz iz Excela ili CSV-a',
  'Preuzmi predložak',
  'Vraćanje podataka iz Excela',
  'Uvezeno iz Excela',
  'Nije prepoznat — list se ne uvozi',
  '— ne uvozi se —',
];

describe('the import in English', () => {
  it.each(fixed)('reads "%s" in English', (text) => {
    const english = translateText(text, 'en');
    expect(english).not.toBe(text === 'OIB' ? '' : text);
    expect(english).not.toMatch(croatian);
  });

  it('renders each refusal of a row in English around the values the file holds', () => {
    const ana = employee({ id: 'emp-1', code: 'A1', name: 'ANA HORVAT', oib: '12345678903' });
    const file = workbookOf(
      csvBytes(
        [
          'Šifra;Ime i prezime;OIB;Datum zaposlenja;Vrsta zaposlenja;Sati tjedno;Radnih dana tjedno;Radio kod drugog poslodavca;Vrsta odsutnosti;Od;Do;Sati;Prijenos',
          'B1;Iva;69435151530;1.1.2019;nešto;;;;;;;;',
          'B2;Iva;69435151530;31.2.2019;;;;;;;;;',
          'B3;Iva;69435151530;1.1.2019;;x;;;;;;;',
          'B4;Iva;69435151530;1.1.2019;;;7;;;;;;',
          'B5;Iva;69435151530;1.1.2019;;;;možda;;;;;',
          'B6;Iva;69435151530;1.1.2019;;;;;;;;;',
          'B7;Iva;69435151530;1.1.2019;;;;;;;;;',
          'A1;;;;;;;;Ribolov;1.2.2025;2.2.2025;;',
          'A1;;;;;;;;GO;3.2.2025;2.2.2025;;',
          'A1;;;;;;;;Neopravdani izostanak;4.2.2025;4.2.2025;x;',
          'A1;;;;;;;;GO;;;;',
          'Z9;;;;;;;;GO;3.2.2025;4.2.2025;;',
          'A1;;;;;;;;;;;;-3',
          'A1;;;;;;;;;;;;x',
        ].join('\n'),
      ),
      'radnici.csv',
    );
    const plan = planOf(register({ employees: [ana] }), file);
    const refusals = plan.rows.filter((r) => r.outcome === 'refused').map((r) => r.message!);
    expect(refusals.length).toBeGreaterThanOrEqual(12);
    // The file's own values stay as written; everything around them is English.
    const values = ['nešto', 'možda', 'Ribolov', 'radnici.csv', 'IVA', 'ANA HORVAT'];
    for (const message of [...refusals, auditDetail(plan)]) {
      const english = values.reduce((text, value) => text.split(value).join(''), translateText(message, 'en'));
      expect(english, message).not.toMatch(croatian);
    }
  });
});
