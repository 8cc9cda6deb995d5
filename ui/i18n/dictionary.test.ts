import { describe, expect, it } from 'vitest';
import { dictionary, standardFolderLabel } from './dictionary';

const ownRows = 704;
const row = (n: number) => dictionary[n - 1];

describe('dictionary', () => {
  it('holds the 704 interface rows, the standard folder label and the phrase rows, in order', () => {
    expect(dictionary).toHaveLength(ownRows + 1 + 3);
    expect(row(ownRows + 1)).toEqual([standardFolderLabel, 'Standard application folder']);
    expect(dictionary.slice(ownRows + 1).map(([key]) => key)).toEqual([
      'kalendarskih dana',
      'Stanje na dan',
      'Stanje na',
    ]);
  });

  it.each([
    [1, "Istekli preneseni GO"],
    [2, "Pregled prenesenog GO-a"],
    [19, "Program prenesene dane ne briše. Nakon 30. lipnja radnik je označen crveno dok ured ne rasporedi ili drukčije obradi preostali GO."],
    [50, "Godina prava"],
    [51, "Datum isplate"],
    [100, "starijih od 7 dana čeka potvrdu"],
    [101, "Blagdan / neradni dan"],
    [143, "Radni sati su blokirani jer je za ovaj dan evidentiran neopravdani izostanak sa statusom „"],
    [150, "Pripremam evidenciju…"],
    [151, "Potvrdi i otvori"],
    [200, "Nema spremljenih lokalnih kopija."],
    [201, "Prva arhiva nastat će kada otvorite sljedeću poslovnu godinu."],
    [250, "Neopravdani izostanci"],
    [251, "Evidencija dana ili sati bez opravdanja."],
    [300, "Godišnji i bolovanja po danima"],
    [301, "Evidencija bolovanja"],
    [350, "Osnovni podaci"],
    [351, "Firma i razdoblje"],
    [400, "Nedovršeni"],
    [401, "Obrada dana"],
    [450, "Postavke obračuna sati"],
    [451, "Standardni broj sati dnevno"],
    [500, "Arhiviran"],
    [501, "Arhiva"],
    [550, "Aktivan — mijenja se automatski"],
    [551, "Trenutačni prikaz:"],
    [600, "Upišite drugu šifru."],
    [601, "Datum odjave ne može biti prije zaposlenja."],
    [627, "Dan sjećanja na žrtve Domovinskog rata i Dan sjećanja na žrtvu Vukovara i Škabrnje"],
    [628, "i Dan sjećanja na žrtvu Vukovara i Škabrnje"],
    [650, "Odaberi sve"],
    [651, "Poništi odabir"],
    [700, "Plaćeni / neplaćeni dopust"],
    [701, "Radnici na odobrenom plaćenom ili neplaćenom dopustu."],
    [704, "Automatski preuzima godišnje, bolovanja, rodiljne i obiteljske, plaćene i neplaćene dopuste, neopravdane izostanke i blagdane. Ured potvrđuje ili mijenja stvarno stanje."],
  ])('row %i has the key %j', (n, key) => {
    expect(row(n)[0]).toBe(key);
  });

  it.each([
    // Pieces of assembled texts
    [133, 'Danas:', 'Today:'],
    [131, 'dana razmjernog prava.', 'days of proportional entitlement.'],
    [129, 'Puno pravo od', 'Full entitlement of'],
    [132, 'dana nastaje', 'days begins on'],
    [130, 'već je ostvareno.', 'has already been achieved.'],
    [38, 'Nakon završnog obračuna ostaje', 'After the final settlement, there are'],
    [39, 'dana za isplatu.', 'days to be paid.'],
    [276, 'radnika u prikazu', 'employees shown'],
    [96, 'Radnici zaposleni tijekom', 'Employees hired in'],
    [185, 'Radnik je odjavljen', 'The employee was terminated on'],
    [149, 'odjavljen je', 'departed on'],
    [78, 'Prema istom OIB-u povezano je', 'Linked by the same OIB:'],
    [546, 'Korištenje prije', 'Use before'],
    [183, 'termin odobrava ured.', 'the office approves the period.'],
    // Other decided renderings
    [150, 'Pripremam evidenciju…', 'Preparing records…'],
    [486, 'Spremljeno', 'Saved'],
    [641, 'Upišite ime vozača…', 'Enter employee name…'],
    [162, 'dd. mm. gggg.', 'dd/mm/yyyy'],
    [481, 'Ispisi', 'Prints'],
    [488, 'Ured', 'Office'],
    [429, 'Uredi', 'Edit'],
    [388, 'Evidencije', 'Records'],
    [313, 'OIB / identifikator', 'PIN / identifier'],
    [114, 'Otvoren', 'Open'],
    [115, 'Zaključen', 'Closed'],
    [238, 'Odjavljeni u obradi', 'Departed · processing'],
    [498, 'Odjavljen', 'Departed'],
    [499, 'ODJAVLJEN', 'DEPARTED'],
    [531, 'Stopa za sve', 'Rate for all'],
    [615, 'Uskrs', 'Easter Sunday'],
    [618, 'Tijelovo', 'Corpus Christi'],
    [622, 'Velika Gospa', 'Assumption Day'],
    [623, 'Velika gospa', 'Assumption Day'],
    [676, 'Izrađeno u programu ORVENTA Dovrika.', 'Created in ORVENTA Dovrika.'],
    // Short keys
    [122, 'Da', 'Yes'],
    [123, 'Ne', 'No'],
    [520, 'Od', 'From'],
    [521, 'Do', 'To'],
    [632, 'Pon', 'Mon'],
    [633, 'Uto', 'Tue'],
    [634, 'Sri', 'Wed'],
    [635, 'Čet', 'Thu'],
    [636, 'Pet', 'Fri'],
    [637, 'Sub', 'Sat'],
    [638, 'Ned', 'Sun'],
    // Repeated keys: both rows as given
    [270, 'Godišnji odmori', 'Annual leave'],
    [475, 'Godišnji odmori', 'Annual Leave'],
    [316, 'Vrsta odsutnosti', 'Absence type'],
    [342, 'Vrsta odsutnosti', 'Absence type'],
    [389, 'Podaci za obračun plaće', 'Payroll data'],
    [675, 'Podaci za obračun plaće', 'Payroll calculation data'],
    [390, 'Evidencija radnog vremena', 'Working time records'],
    [680, 'Evidencija radnog vremena', 'Work-time records'],
    [497, 'Svi radnici', 'All employees'],
    [679, 'Svi radnici', 'All employees'],
  ])('row %i renders %j as %j', (n, key, english) => {
    expect(row(n)).toEqual([key, english]);
  });

  it('translates every row', () => {
    // Words that read the same in English.
    const sameInEnglish = new Set(['Status']);
    const untranslated = dictionary.filter(
      ([key, english]) => english.trim() === '' || (english === key && !sameInEnglish.has(key)),
    );
    expect(untranslated).toEqual([]);
  });

  it('leaves no Croatian letters in the English except in place names', () => {
    const names = /Škabrnja/g;
    const croatian = dictionary.filter(([, english]) => /[čćđšžČĆĐŠŽ]/.test(english.replace(names, '')));
    expect(croatian).toEqual([]);
  });

  it('keeps keys free of surrounding whitespace, since lookups use the trimmed text', () => {
    expect(dictionary.filter(([key]) => key !== key.trim() || key === '')).toEqual([]);
  });
});
