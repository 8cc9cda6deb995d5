// The import from the office's spreadsheet in the desktop program: a workbook LibreOffice Calc
// wrote, read in the page's worker, confirmed, and found in the host's SQLite row.
import { afterEach, expect, it } from 'vitest';
import { xlsxFromCsv } from '../../ui/import/testing/libreOffice';
import { startDesktop, storageSettled, type Desktop } from '../support/desktop';
import { desktopDriver } from '../support/desktopDriver';
import { queryDesktopDatabase, readDesktopRegister, storedRegister } from '../support/storedRegister';
import { waitFor } from '../support/waitFor';

const opened: Desktop[] = [];

afterEach(async () => {
  for (const app of opened.splice(0)) await app.close();
});

const CSV = [
  'Šifra;Ime i prezime;OIB;Datum zaposlenja;Vrsta odsutnosti;Od;Do;Prijenos iz prethodne godine',
  'B7;Marko Marić;69435151530;01.03.2019.;;;;3',
  'B7;Marko Marić;69435151530;;Bolovanje;10.02.2025.;12.02.2025.;',
  'C1;Iva Ivić;69435151531;01.03.2019.;;;;',
].join('\n');

it('imports the rows of a workbook after a manual backup and stores them in the SQLite row', async () => {
  const bytes = Buffer.from(await xlsxFromCsv(CSV)).toString('base64');
  const app = await startDesktop();
  opened.push(app);
  await storageSettled(app);
  const backupsBefore = Number(queryDesktopDatabase(app.dataDir, "SELECT count(*) FROM backups WHERE reason = 'ručna'"));

  const ui = desktopDriver(app);
  await ui.press('Postavke');
  await waitFor(() => app.evaluate<boolean>(`!!document.querySelector('[data-testid="spreadsheet-file"]')`), (v) => v, 'the data panel');
  // Counts the answers of workers the page starts: the file must be read in one, not on the page.
  await app.evaluate(`(() => {
    const PageWorker = window.Worker;
    window.__workerAnswers = 0;
    window.Worker = class extends PageWorker {
      constructor(...args) {
        super(...args);
        this.addEventListener('message', () => { window.__workerAnswers += 1; });
      }
    };
  })()`);
  await app.evaluate(`(() => {
    const bytes = Uint8Array.from(atob(${JSON.stringify(bytes)}), (c) => c.charCodeAt(0));
    const input = document.querySelector('[data-testid="spreadsheet-file"]');
    const chosen = new DataTransfer();
    chosen.items.add(new File([bytes], 'radnici.xlsx'));
    input.files = chosen.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
  })()`);
  const counts = await waitFor(
    () => app.evaluate<string>(`document.querySelector('.import-counts')?.innerText ?? ''`),
    (text) => text.includes('Novi radnici'),
    'the preview',
  );
  expect(counts.replace(/\s+/g, ' ')).toContain('Novi radnici 1');
  const refusal = await app.evaluate<string>(`document.querySelector('.import-row--refused .import-row__message').textContent`);
  expect(refusal).toBe('Kontrolna znamenka OIB-a nije ispravna. Provjerite upisani broj.');
  expect(readDesktopRegister(app.dataDir)?.employees ?? []).toEqual([]);

  await ui.press('Uvezi ispravne retke');
  const stored = await storedRegister(() => readDesktopRegister(app.dataDir), (r) => r.employees.length === 1, 'the imported employee in SQLite');
  expect(stored.employees[0]).toMatchObject({ code: 'B7', name: 'MARKO MARIĆ', oib: '69435151530', employmentStart: '2019-03-01', carryover: 3 });
  expect(stored.employees[0].sickLeaves).toMatchObject([{ start: '2025-02-10', end: '2025-02-12' }]);
  expect(stored.auditLog[0]).toMatchObject({ action: 'Uvoz iz Excela', actor: 'Ured' });
  expect(stored.auditLog[0].detail.startsWith('radnici.xlsx · novi radnici: 1,')).toBe(true);
  expect(Number(queryDesktopDatabase(app.dataDir, "SELECT count(*) FROM backups WHERE reason = 'ručna'"))).toBe(backupsBefore + 1);
  expect(await app.evaluate<number>('window.__workerAnswers')).toBe(1);
}, 240_000);
