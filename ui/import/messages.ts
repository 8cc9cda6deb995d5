// The texts the import shows the office when a file cannot be read at all.
import { MOST_FILE_BYTES, MOST_ROWS, MOST_UNPACKED_BYTES } from './limits';

const megabytes = (bytes: number) => Math.round(bytes / (1024 * 1024));
const thousands = (n: number) => n.toLocaleString('hr-HR').replace(/\./g, ' ');

export const OLD_EXCEL = 'Datoteka je u starom Excel obliku; spremite je kao .xlsx i pokušajte ponovno.';
export const ENCRYPTED = 'Datoteka je zaštićena lozinkom. Spremite je bez lozinke kao .xlsx i pokušajte ponovno.';
export const OPEN_DOCUMENT = 'Datoteka je u LibreOffice obliku (.ods); spremite je kao .xlsx i pokušajte ponovno.';
export const NOT_A_SPREADSHEET = 'Datoteka nije Excel tablica (.xlsx) ni CSV datoteka.';
export const DAMAGED_WORKBOOK = 'Excel datoteku nije moguće pročitati; možda je oštećena. Otvorite je u Excelu ili LibreOfficeu i spremite ponovno kao .xlsx.';
export const UNSAFE_XML =
  'Excel datoteka sadrži XML definicije (DOCTYPE ili vlastite entitete) kakve Excel ne zapisuje; iz sigurnosnih razloga nije pročitana.';
export const TOO_LARGE = `Datoteka je veća od ${megabytes(MOST_FILE_BYTES)} MB. Podijelite tablicu na nekoliko manjih datoteka.`;
export const UNPACKS_TOO_LARGE = `Excel datoteka se raspakira u više od ${megabytes(MOST_UNPACKED_BYTES)} MB, pa nije pročitana.`;
export const TOO_MANY_ROWS = `Datoteka ima više od ${thousands(MOST_ROWS)} redaka. Podijelite tablicu na nekoliko manjih datoteka.`;
export const UNKNOWN_ENCODING = 'Kodna stranica CSV datoteke nije prepoznata. Spremite je kao „CSV UTF-8” ili „CSV (razdvojeno zarezima)” i pokušajte ponovno.';
export const NO_DATA = 'U datoteci nema podataka za uvoz.';
export const UNREADABLE_FILE = 'Datoteku nije moguće pročitati.';

/** A reading that stopped: the reason is one of the texts above. */
export class ReadRefusal extends Error {}
