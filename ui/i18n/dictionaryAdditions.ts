// Texts the shell, the employee list, the employee form and the date field render that the
// dictionary's own rows do not cover; appended after those rows (so a repeated key here wins).
export const dictionaryAdditions: ReadonlyArray<readonly [string, string]> = [
  ['Poduzeće', 'Company'],
  ['Odaberi poduzeće', 'Choose company'],
  ['Verzija', 'Version'],
  ['Filtar popisa', 'List filter'],
  ['Ukupno', 'Total'],
  ['Sortiraj po:', 'Sort by:'],
  ['· odjavljen', '· departed'],
  ['sati.', 'hours.'],
  ['Odaberite oba podatka o prethodnom zaposlenju radi zakonskog izračuna godišnjeg odmora.', 'Choose both answers about previous employment for the statutory annual-leave calculation.'],
  ['Odgovori nisu mogući za odabrani datum zaposlenja.', 'These answers are not possible for the chosen employment date.'],
  ['Ugovoreni broj sati tjedno mora biti veći od 0 i najviše 48.', 'Contracted weekly hours must be above 0 and at most 48.'],
  ['Kod jednakog rasporeda dodatnog rada ugovoreni fond ne može biti veći od 8 sati tjedno.', 'With an even schedule of additional work, the contracted hours cannot exceed 8 per week.'],
  ['Datum zaposlenja ili odjave utječe na zaključane mjesece', 'The employment or termination date affects the closed months'],
  ['Prvo ih ponovno otvorite u Evidencijama.', 'Reopen them in the Records first.'],
  ['Upišite ispravan datum u obliku dd. mm. gggg.', 'Enter a valid date in the form dd/mm/yyyy.'],
  ['Prethodni mjesec', 'Previous month'],
  ['Sljedeći mjesec', 'Next month'],
  ['Preglednik bez aplikacije: podaci se čuvaju u pregledniku.', 'Browser without the application: the data are kept in the browser.'],
  ['Baza podataka', 'Database'],
  ['Revizija', 'Revision'],
  ['Kontrolna znamenka OIB-a nije ispravna. Provjerite upisani broj.', 'The OIB check digit is not valid. Check the number entered.'],
  ['Podaci za zakonski obračun zaključani su jer je radnik odjavljen.', 'The data for the statutory calculation are locked because the employee has departed.'],
  // "{name} · odjavljen je {date}": longer than "· odjavljen", so it wins where both start
  ['· odjavljen je', '· departed on'],
  // the fixed parts of the storage client's two alerts, around the host's failure text and the time
  ['Otvorena je zadnja kopija iz lokalne pohrane programa, koja može biti starija od spremljenih podataka.', "The last copy from the program's local storage has been opened; it may be older than the saved data."],
  ['Otvoren je prazan registar.', 'An empty register has been opened.'],
  [
    'Spremljeni podaci i sigurnosne kopije ostaju netaknuti: dok se spremljeni podaci ne učitaju, promjene se čuvaju samo u lokalnoj pohrani i automatske sigurnosne kopije se ne izrađuju.',
    'The saved data and the backups stay untouched: until the saved data are loaded, changes are kept only in local storage and no automatic backups are made.',
  ],
  ['Zatvorite program i pokrenite ga ponovno.', 'Close the program and start it again.'],
  ['Promjene unesene od', 'Changes made since'],
  ['dok spremljeni podaci nisu bili dostupni, nisu spremljene u bazu.', 'while the saved data were unavailable, have not been saved to the database.'],
  [
    'Sačuvane su kao ručna sigurnosna kopija: ako ih želite zadržati, vratite tu kopiju u Postavkama.',
    'They are kept as a manual backup: to keep them, restore that backup in Settings.',
  ],
];
