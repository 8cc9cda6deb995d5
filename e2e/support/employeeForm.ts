// The employee form filled in as the office does, shared by the desktop tests that add someone.
import type { Driver } from './desktopDriver';

export interface NewEmployee {
  name: string;
  code: string;
  oib: string;
  /** As typed, dd. mm. gggg. */
  started: string;
}

/** Types the person into the open form and answers its two questions about earlier work. */
export async function fillEmployeeForm(ui: Driver, person: NewEmployee): Promise<void> {
  await ui.type('Ime i prezime', person.name);
  await ui.type('Šifra radnika', person.code);
  await ui.type('OIB / osobni identifikator', person.oib);
  await ui.type('Datum zaposlenja', person.started);
  await ui.answer('Je li radnik radio', 'Ne');
  await ui.answer('Je li ovo prvo zaposlenje', 'Da');
}

const formOpen = (ui: Driver) => ui.texts('h2').then((headings) => headings.includes('Dodaj radnika'));

/** Opens the form from the top bar, fills it in and saves; answers whether the form closed. */
export async function addEmployee(ui: Driver, person: NewEmployee): Promise<boolean> {
  await ui.press('+ Dodaj zaposlenika');
  await ui.until(() => formOpen(ui), true, 'the employee form');
  await fillEmployeeForm(ui, person);
  await ui.press('Spremi radnika');
  return !(await ui.until(() => formOpen(ui), false, 'the employee form closed after the save'));
}
