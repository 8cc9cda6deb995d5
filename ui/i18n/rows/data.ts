// English renderings of texts the data views render that no earlier row covers.
export const dataRows: ReadonlyArray<readonly [string, string]> = [
  // the saved indicator
  ['Nije spremljeno', 'Not saved'],
  ['Spremam…', 'Saving…'],
  ['Promjena nije spremljena u bazu. Razlog:', 'The change has not been saved to the database. Reason:'],
  ['Program pokušava ponovno.', 'The program keeps trying.'],
  ['Spremljeni podaci nisu učitani, pa se promjene čuvaju samo u lokalnoj pohrani programa.', "The saved data are not loaded, so changes are kept only in the program's local storage."],
  // the unreadable register, around the reader's own text
  ['Spremljene podatke nije moguće učitati.', 'The saved data cannot be loaded.'],
  ['Razlog, za osobu koja održava računalo:', 'Reason, for whoever looks after this computer:'],
  [
    'Ako se podaci ni tada ne učitaju, pozovite osobu koja održava računalo i do tada ne unosite nove podatke.',
    'If the data still do not load, call whoever looks after this computer and enter no new data until then.',
  ],
  // a start that failed
  ['Evidencija nije otvorena', 'The register is not open'],
  ['Evidenciju nije moguće pripremiti. Spremljeni podaci nisu mijenjani.', 'The register cannot be prepared. The saved data have not been changed.'],
  ['Pokušaj ponovno', 'Try again'],
  // one tab per register in the browser
  ['Evidencija je otvorena u drugoj kartici', 'The register is open in another tab'],
  [
    'Podatke u pregledniku smije mijenjati samo jedna kartica. Nastavite u drugoj kartici ili preuzmite evidenciju ovdje: druga kartica najprije dovrši spremanje i prestaje spremati.',
    'Only one tab may change the data in the browser. Continue in the other tab, or take the register over here: the other tab first finishes saving and then stops saving.',
  ],
  ['Preuzmi evidenciju ovdje', 'Take the register over here'],
  ['Preuzimam…', 'Taking over…'],
  ['Evidencija je preuzeta u drugoj kartici', 'The register has been taken over in another tab'],
  [
    'Ova kartica više ne sprema promjene, kako ne bi prepisala rad iz druge kartice. Sve spremljeno do preuzimanja ostaje sačuvano.',
    'This tab no longer saves changes, so that it cannot overwrite the work of the other tab. Everything saved until the takeover is kept.',
  ],
  ['Nastavi u ovoj kartici', 'Continue in this tab'],
  // closing the window over changes that could not be saved
  ['Zadnje promjene nisu spremljene u bazu.', 'The latest changes have not been saved to the database.'],
  ['Sačuvane su u lokalnoj pohrani programa i bit će ponuđene pri sljedećem pokretanju.', "They are kept in the program's local storage and will be offered at the next start."],
  ['Nisu sačuvane ni u lokalnoj pohrani programa: zatvaranjem programa bit će izgubljene.', "They are not kept in the program's local storage either: closing the program loses them."],
  ['Zatvoriti program?', 'Close the program?'],
  // what a protective backup protects, in the backup list
  ['prije vraćanja kopije', 'before restoring a backup'],
  ['prije učitavanja datoteke', 'before loading a file'],
  ['prije brisanja', 'before deleting'],
  // the host's notice after the page's process died and the page was loaded again
  [
    'Prikaz programa neočekivano se prekinuo pa je ponovno učitan. Provjerite je li zadnja promjena spremljena; ako nije, unesite je ponovno.',
    "The program's display stopped unexpectedly and has been loaded again. Check that the latest change was saved; if it was not, enter it again.",
  ],
  // a large answer of the host that the page did not fetch in time
  ['Odgovor programa odbačen je jer ga prikaz nije preuzeo na vrijeme', "The program's answer was dropped because the display did not fetch it in time"],
  // the host's texts for a database file deleted or replaced under the running program, around its path
  ['Datoteka baze podataka', 'The database file'],
  ['uklonjena je dok je program radio. Vratite je na njezino mjesto ili ponovno pokrenite program', 'was removed while the program was running. Put it back in its place or start the program again'],
  [
    'zamijenjena je drugom datotekom dok je program radio (možda starijom kopijom) i ostavljena je kakva jest. Vratite izvornu datoteku na njezino mjesto ili ponovno pokrenite program',
    'was replaced by another file while the program was running (an older copy, perhaps) and has been left as it is. Put the original file back in its place or start the program again',
  ],
  // the host's text for a backup folder whose parent is missing (a drive not connected), before its path
  [
    'Mapa kopija ne može se napraviti jer nema mape iznad nje (je li vanjski disk ili mrežna mapa priključena?):',
    'The backup folder cannot be made because the folder above it is missing (is the external drive or network folder connected?):',
  ],
  // the host's texts for a full disk and for a backup folder it cannot write (before or after its path)
  ['Disk je pun, pa se podaci ne mogu zapisati; oslobodite prostor na disku i pokušajte ponovno', 'The disk is full, so the data cannot be written; free some space on the disk and try again'],
  ['Mapa kopija je samo za čitanje, pa se kopija u nju ne može zapisati; odaberite drugu mapu', 'The backup folder is read-only, so no copy can be written into it; choose another folder'],
  ['Mapa kopija', 'The backup folder'],
  ['nije mapa', 'is not a folder'],
  ['Mapa nije dostupna za spremanje:', 'The folder is not available for saving:'],
  // the host's text for another program's database in its place, after its path
  ['Datoteka', 'The file'],
  [
    "nije baza podataka ove aplikacije (sadrži tablice drugog programa); ostavljena je kakva jest",
    "is not a database of this application (it holds another program's tables); it has been left as it is",
  ],
];
