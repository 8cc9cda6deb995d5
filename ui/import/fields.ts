// The register fields a spreadsheet column can feed, with the headers that name them in Croatian
// and English. The first header of each field is the one the template writes.

export type TableKind = 'employees' | 'periods' | 'carryover';

export type FieldKey =
  | 'code'
  | 'name'
  | 'lastName'
  | 'firstName'
  | 'oib'
  | 'employmentStart'
  | 'employmentEnd'
  | 'employmentType'
  | 'weeklyHours'
  | 'workweekDays'
  | 'permanentAnnualBonus'
  | 'permanentAnnualBonusReason'
  | 'permanentAnnualBonusFrom'
  | 'workedForAnotherEmployer'
  | 'sixMonthWaiting'
  | 'kind'
  | 'start'
  | 'end'
  | 'hours'
  | 'note'
  | 'carryover';

export interface FieldDefinition {
  key: FieldKey;
  /** The field's name in the column chooser. */
  label: string;
  headers: readonly string[];
  /** What the template's note row says the column takes. */
  note: string;
}

export const FIELDS: readonly FieldDefinition[] = [
  { key: 'code', label: 'Šifra', headers: ['Šifra', 'Šifra radnika', 'Code', 'Employee code'], note: 'obvezno; slova i brojke' },
  {
    key: 'name',
    label: 'Ime i prezime',
    headers: ['Ime i prezime', 'Prezime i ime', 'Radnik', 'Zaposlenik', 'Name', 'Full name', 'Employee', 'Employee name'],
    note: 'obvezno',
  },
  { key: 'lastName', label: 'Prezime', headers: ['Prezime', 'Surname', 'Last name'], note: 'umjesto stupca Ime i prezime' },
  { key: 'firstName', label: 'Ime', headers: ['Ime', 'First name', 'Given name'], note: 'umjesto stupca Ime i prezime' },
  {
    key: 'oib',
    label: 'OIB',
    headers: ['OIB', 'OIB / identifikator', 'OIB / osobni identifikator', 'Osobni identifikator', 'PIN', 'Personal identification number', 'PIN / identifier'],
    note: 'obvezno; 11 znamenki ili strani identifikator',
  },
  {
    key: 'employmentStart',
    label: 'Datum zaposlenja',
    headers: ['Datum zaposlenja', 'Zaposlen od', 'Početak rada', 'Datum početka rada', 'Employment start', 'Employed from', 'Start of employment', 'Hire date'],
    note: 'obvezno; npr. 01.02.2025.',
  },
  {
    key: 'employmentEnd',
    label: 'Datum odjave',
    headers: ['Datum odjave', 'Zaposlen do', 'Prestanak rada', 'Datum prestanka rada', 'Employment end', 'Employed until', 'End of employment', 'Termination date'],
    note: 'prazno dok radi',
  },
  {
    key: 'employmentType',
    label: 'Vrsta zaposlenja',
    headers: ['Vrsta zaposlenja', 'Employment type'],
    note: 'Puno radno vrijeme, Nepuno radno vrijeme ili Dodatni rad',
  },
  {
    key: 'weeklyHours',
    label: 'Ugovoreni sati tjedno',
    headers: ['Ugovoreni sati tjedno', 'Sati tjedno', 'Tjedni sati', 'Weekly hours', 'Contracted weekly hours'],
    note: 'npr. 40 ili 37,5',
  },
  {
    key: 'workweekDays',
    label: 'Radnih dana tjedno',
    headers: ['Radnih dana tjedno', 'Radni tjedan', 'Working days per week', 'Work week'],
    note: '5 ili 6',
  },
  {
    key: 'permanentAnnualBonus',
    label: 'Trajni dodatak — dana godišnje',
    headers: ['Trajni dodatak — dana godišnje', 'Trajni dodatak', 'Dodatni dani godišnjeg', 'Permanent extra days', 'Permanent bonus'],
    note: 'cijeli broj dana, 0 bez dodatka',
  },
  {
    key: 'permanentAnnualBonusReason',
    label: 'Razlog trajnog dodatka',
    headers: ['Razlog trajnog dodatka', 'Reason for permanent extra days', 'Bonus reason'],
    note: 'obvezno uz trajni dodatak',
  },
  {
    key: 'permanentAnnualBonusFrom',
    label: 'Trajni dodatak vrijedi od',
    headers: ['Trajni dodatak vrijedi od', 'Vrijedi od', 'Permanent extra days from', 'Bonus valid from'],
    note: 'datum; prazno: današnji dan',
  },
  {
    key: 'workedForAnotherEmployer',
    label: 'Radio kod drugog poslodavca u kalendarskoj godini u kojoj je zaposlen kod nas?',
    headers: [
      'Radio kod drugog poslodavca u kalendarskoj godini u kojoj je zaposlen kod nas?',
      'Je li radnik radio kod drugog poslodavca u kalendarskoj godini u kojoj je zaposlen kod nas?',
      'Radio kod drugog poslodavca',
      'Worked for another employer',
      'Worked for another employer in the start year',
    ],
    note: 'Da ili Ne',
  },
  {
    key: 'sixMonthWaiting',
    label: 'Prvo zaposlenje ili prekid između dva radna odnosa dulji od osam dana?',
    headers: [
      'Prvo zaposlenje ili prekid između dva radna odnosa dulji od osam dana?',
      'Je li ovo prvo zaposlenje ili je prekid između dva radna odnosa bio duži od osam dana?',
      'Prvo zaposlenje ili prekid dulji od osam dana',
      'First employment or a break longer than eight days',
    ],
    note: 'Da ili Ne',
  },
  {
    key: 'kind',
    label: 'Vrsta odsutnosti',
    headers: ['Vrsta odsutnosti', 'Vrsta', 'Vrsta izostanka', 'Absence type', 'Kind', 'Type'],
    note: 'npr. Godišnji odmor, Bolovanje, Plaćeni dopust, Neopravdani izostanak',
  },
  { key: 'start', label: 'Od', headers: ['Od', 'Datum od', 'Od datuma', 'Početak', 'From', 'Start', 'Start date'], note: 'obvezno; prvi dan' },
  { key: 'end', label: 'Do', headers: ['Do', 'Datum do', 'Do datuma', 'Završetak', 'To', 'End', 'End date'], note: 'obvezno; zadnji dan' },
  { key: 'hours', label: 'Sati', headers: ['Sati', 'Broj sati', 'Hours'], note: 'samo za neopravdani izostanak dijela dana' },
  { key: 'note', label: 'Napomena', headers: ['Napomena', 'Opis', 'Razlog', 'Note', 'Comment', 'Reason'], note: 'neobvezno' },
  {
    key: 'carryover',
    label: 'Prijenos iz prethodne godine',
    headers: [
      'Prijenos iz prethodne godine',
      'Preneseno iz prethodne godine',
      'Preneseni dani',
      'Prijenos',
      'Preneseno',
      'Dana za prijenos',
      'Za prijenos',
      'Carry-over',
      'Carried over',
      'Carry-over days',
      'Carried over from the previous year',
    ],
    note: 'broj dana',
  },
];

const BY_KEY = new Map(FIELDS.map((field) => [field.key, field]));

export function fieldDefinition(key: FieldKey): FieldDefinition {
  return BY_KEY.get(key)!;
}

/** The fields that identify the employee a row speaks of. */
export const EMPLOYEE_KEYS: readonly FieldKey[] = ['oib', 'code', 'name', 'lastName', 'firstName'];

export const EMPLOYEE_FIELDS: readonly FieldKey[] = [
  'code',
  'name',
  'lastName',
  'firstName',
  'oib',
  'employmentStart',
  'employmentEnd',
  'employmentType',
  'weeklyHours',
  'workweekDays',
  'permanentAnnualBonus',
  'permanentAnnualBonusReason',
  'permanentAnnualBonusFrom',
  'workedForAnotherEmployer',
  'sixMonthWaiting',
];

export const PERIOD_FIELDS: readonly FieldKey[] = ['oib', 'code', 'name', 'lastName', 'firstName', 'kind', 'start', 'end', 'hours', 'note'];
export const CARRYOVER_FIELDS: readonly FieldKey[] = ['oib', 'code', 'name', 'lastName', 'firstName', 'carryover'];

/** A header as compared: letter case, diacritics, spacing and a trailing mark ignored. */
export function headerKey(text: string): string {
  return text
    .toLocaleLowerCase('hr')
    .replace(/đ/g, 'd')
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .replace(/[–—]/g, '-')
    .replace(/\s+/g, ' ')
    .replace(/[\s*:?.]+$/, '')
    .trim();
}

const RECOGNISED = new Map<string, FieldKey>();
for (const field of FIELDS) for (const header of field.headers) if (!RECOGNISED.has(headerKey(header))) RECOGNISED.set(headerKey(header), field.key);

/** The field a header names, or nothing. */
export function recogniseHeader(text: string): FieldKey | undefined {
  return RECOGNISED.get(headerKey(text));
}
