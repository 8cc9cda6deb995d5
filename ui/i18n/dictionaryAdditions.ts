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
];
