import { describe, expect, it } from 'vitest';
import { translateText } from './translate';

// The host's own failure texts, as the page may show them: whole in English, no Croatian left.
const croatian = /[čćžšđ]|\b(je|i|se|od|dok|su|ili|nije|mapa|kopija|datoteka)\b/i;
const path = '/home/ured/.local/share/hr.orventa.dovrika/lumeta.sqlite3';

describe("the host's texts in English", () => {
  it.each([
    [
      'a database file removed under the running program',
      `Datoteka baze podataka ${path} uklonjena je dok je program radio. Vratite je na njezino mjesto ili ponovno pokrenite program`,
      `The database file ${path} was removed while the program was running. Put it back in its place or start the program again`,
    ],
    [
      'a database file replaced under the running program',
      `Datoteka baze podataka ${path} zamijenjena je drugom datotekom dok je program radio (možda starijom kopijom) i ostavljena je kakva jest. Vratite izvornu datoteku na njezino mjesto ili ponovno pokrenite program`,
      `The database file ${path} was replaced by another file while the program was running (an older copy, perhaps) and has been left as it is. Put the original file back in its place or start the program again`,
    ],
    [
      "another program's database in its place",
      `Datoteka ${path} nije baza podataka ove aplikacije (sadrži tablice drugog programa); ostavljena je kakva jest`,
      `The file ${path} is not a database of this application (it holds another program's tables); it has been left as it is`,
    ],
    [
      'a full disk, inside the saved indicator\'s reason',
      'Promjena nije spremljena u bazu. Razlog: Disk je pun, pa se podaci ne mogu zapisati; oslobodite prostor na disku i pokušajte ponovno. Program pokušava ponovno.',
      'The change has not been saved to the database. Reason: The disk is full, so the data cannot be written; free some space on the disk and try again. The program keeps trying.',
    ],
    [
      'a read-only backup folder chosen',
      'Mapa nije dostupna za spremanje: Mapa kopija je samo za čitanje, pa se kopija u nju ne može zapisati; odaberite drugu mapu',
      'The folder is not available for saving: The backup folder is read-only, so no copy can be written into it; choose another folder',
    ],
    ['a backup folder that is a file', 'Mapa kopija /media/usb/kopije nije mapa', 'The backup folder /media/usb/kopije is not a folder'],
    [
      'a backup folder on a drive not connected',
      'Mapa kopija ne može se napraviti jer nema mape iznad nje (je li vanjski disk ili mrežna mapa priključena?): /media/usb',
      'The backup folder cannot be made because the folder above it is missing (is the external drive or network folder connected?): /media/usb',
    ],
    [
      'a large answer dropped unfetched',
      'Odgovor programa odbačen je jer ga prikaz nije preuzeo na vrijeme',
      "The program's answer was dropped because the display did not fetch it in time",
    ],
    [
      "the notice after the page's process died",
      'Prikaz programa neočekivano se prekinuo pa je ponovno učitan. Provjerite je li zadnja promjena spremljena; ako nije, unesite je ponovno.',
      "The program's display stopped unexpectedly and has been loaded again. Check that the latest change was saved; if it was not, enter it again.",
    ],
    [
      'how to copy the data safely',
      'Podatke najsigurnije kopirate iz mape sigurnosnih kopija ili tako da kopirate cijelu mapu podataka dok je program zatvoren.',
      'The safest way to copy the data is from the backup folder, or by copying the whole data folder while the program is closed.',
    ],
  ])('%s', (_case, text, english) => {
    const translated = translateText(text, 'en');
    expect(translated).toBe(english);
    expect(translated.replace(path, '').replace(/\/media\/usb(\/kopije)?/, '')).not.toMatch(croatian);
  });
});
