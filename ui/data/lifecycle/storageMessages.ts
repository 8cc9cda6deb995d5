// What the storage behaviour tells the office, in its words; the storage's own texts only as the reason.
import { formatDateTime } from '../../domain';
import { getInterfaceLanguage } from '../../i18n';

export function storedRegisterUnreadableMessage(failure: string, fromCopy: boolean): string {
  const opened = fromCopy
    ? 'Otvorena je zadnja kopija iz lokalne pohrane programa, koja može biti starija od spremljenih podataka.'
    : 'Otvoren je prazan registar.';
  return (
    'Spremljene podatke nije moguće učitati.\n\n' +
    `Razlog, za osobu koja održava računalo: ${failure}\n\n${opened} ` +
    'Spremljeni podaci i sigurnosne kopije ostaju netaknuti: dok se spremljeni podaci ne učitaju, ' +
    'promjene se čuvaju samo u lokalnoj pohrani i automatske sigurnosne kopije se ne izrađuju.\n\n' +
    'Zatvorite program i pokrenite ga ponovno. Ako se podaci ni tada ne učitaju, ' +
    'pozovite osobu koja održava računalo i do tada ne unosite nove podatke.'
  );
}

export function unsavedChangesKeptMessage(since: string): string {
  return (
    `Promjene unesene od ${formatDateTime(since, getInterfaceLanguage())}, dok spremljeni podaci nisu bili dostupni, nisu spremljene u bazu. ` +
    'Sačuvane su kao ručna sigurnosna kopija: ako ih želite zadržati, vratite tu kopiju u Postavkama.'
  );
}

/** Why changes are not saved while the stored register could not be read. */
export const HELD_FOR_UNREADABLE_REASON =
  'Spremljeni podaci nisu učitani, pa se promjene čuvaju samo u lokalnoj pohrani programa.';

export function startFailedMessage(failure: string): string {
  return (
    'Evidenciju nije moguće pripremiti. Spremljeni podaci nisu mijenjani.\n\n' +
    `Razlog, za osobu koja održava računalo: ${failure}`
  );
}
