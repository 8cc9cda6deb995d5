import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, expect, it } from 'vitest';
import { startDesktop, storageSettled, type Desktop } from '../support/desktop';
import { desktopDriver } from '../support/desktopDriver';
import { addEmployee } from '../support/employeeForm';
import { readDesktopRegister } from '../support/storedRegister';

const opened: Desktop[] = [];
const folders: string[] = [];

afterEach(async () => {
  for (const app of opened.splice(0)) await app.close();
  for (const folder of folders.splice(0)) rmSync(folder, { recursive: true, force: true });
});

// What pasting a cut emoji does: the focused field's value gets half a surrogate pair.
const PASTE_HALF_EMOJI = `(() => {
  const field = document.activeElement;
  const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
  setValue.call(field, field.value + String.fromCharCode(0xd83d));
  field.dispatchEvent(new Event('input', { bubbles: true }));
  return true;
})()`;

it('saves a name with half an emoji pasted into the form, and every save after it', async () => {
  const dataDir = mkdtempSync(join(tmpdir(), 'dovrika-half-emoji-'));
  folders.push(dataDir);
  const app = await startDesktop({ dataDir });
  opened.push(app);
  const ui = desktopDriver(app);
  await storageSettled(app);

  await ui.press('+ Dodaj zaposlenika');
  await ui.type('Ime i prezime', 'ana ');
  await app.evaluate(PASTE_HALF_EMOJI);
  await ui.type('Šifra radnika', 'A1');
  await ui.type('OIB / osobni identifikator', '69435151530');
  await ui.type('Datum zaposlenja', '01. 02. 2019.');
  await ui.answer('Je li radnik radio', 'Ne');
  await ui.answer('Je li ovo prvo zaposlenje', 'Da');
  await ui.press('Spremi radnika');
  expect(await ui.until(() => ui.dialogOpen(), false, 'the form closed')).toBe(false);
  await ui.press('Zatvori', { within: '.record-card' });
  await storageSettled(app);
  expect(readDesktopRegister(dataDir)!.employees.map((e) => e.name)).toEqual(['ANA \ufffd']);

  expect(await addEmployee(ui, { name: 'jurić ivo', code: 'B2', oib: '12345678903', started: '01. 02. 2019.' })).toBe(true);
  await storageSettled(app);
  expect(readDesktopRegister(dataDir)!.employees.map((e) => e.name)).toEqual(['ANA \ufffd', 'JURIĆ IVO']);
});
