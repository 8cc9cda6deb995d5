// @vitest-environment happy-dom
// The shell over a register store: its views, the sidebar, the employee form, switching company and language.
import { afterEach, describe, expect, it, onTestFinished } from 'vitest';
import { cleanup, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { addCompany, newRegister, wrapCompanies, type AppState, type CompanyDetails } from '../domain';
import { employee } from '../domain/testing/fixtures';
import { Shell } from './Shell';
import { createRegisterStore } from '../state';

afterEach(cleanup);

const today = '2026-03-16';
const now = new Date('2026-03-16T09:00:00.000Z');

function details(shortName: string): CompanyDetails {
  return { shortName, legalName: shortName, oib: '', address: '', postalCode: '', city: '', email: '', phone: '', iban: '' };
}

function twoCompanies(): AppState {
  const first = newRegister(today);
  const named = wrapCompanies(
    first.companies.map((entry) => ({ ...entry, data: { ...entry.data, company: 'Alfa', companyDetails: details('Alfa') } })),
    first.activeCompanyId,
  );
  const withBeta = addCompany(named, details('Beta'), { now, today });
  // back to the first company, Beta stays in the list
  return wrapCompanies(withBeta.companies, named.activeCompanyId);
}

function renderShell(document: AppState, language: 'hr' | 'en' = 'hr', backupDocument?: () => Promise<boolean>) {
  const store = createRegisterStore(document, () => today, () => now);
  const languages: string[] = [];
  render(
    <Shell
      store={store}
      referenceDate={today}
      language={language}
      onLanguage={(l) => languages.push(l)}
      saveStatus={{ kind: 'starting' }}
      savedEmphasis={false}
      backupDocument={backupDocument}
    />,
  );
  return { store, languages };
}

async function addThroughForm(name: string, code: string, oib: string) {
  await userEvent.click(screen.getByRole('button', { name: '+ Dodaj zaposlenika' }));
  const dialog = screen.getByRole('dialog');
  await userEvent.type(within(dialog).getByLabelText('Ime i prezime'), name);
  await userEvent.type(within(dialog).getByLabelText('Šifra radnika'), code);
  await userEvent.type(within(dialog).getByLabelText('OIB / osobni identifikator'), oib);
  await userEvent.type(within(dialog).getByRole('textbox', { name: 'Datum zaposlenja' }), '02. 03. 2026.');
  for (const group of within(dialog).getAllByRole('group').filter((g) => g.classList.contains('question'))) {
    await userEvent.click(within(group).getByRole('button', { name: 'Da' }));
  }
  await userEvent.click(within(dialog).getByRole('button', { name: 'Spremi radnika' }));
}

describe('application shell', () => {
  it('opens on the overview of a new register; the list counts no one', async () => {
    renderShell(newRegister(today));
    expect(screen.getByRole('tab', { selected: true }).textContent).toBe('Pregled');
    expect(screen.getByRole('heading', { name: 'Pregled' })).toBeTruthy();
    await userEvent.click(screen.getByRole('tab', { name: /^Radnici/ }));
    expect(screen.getByRole('heading', { name: '0 radnika u prikazu' })).toBeTruthy();
    expect(screen.getByRole('tab', { name: /^Radnici/ }).textContent).toBe('Radnici0');
  });

  it('lists an employee with missing fields without breaking', async () => {
    const register = newRegister(today);
    const broken = { id: 'emp-x', employmentEnd: '2026-01-01', offboardingCompletedAt: '2026-02-01T10:00:00.000Z' } as unknown as AppState['employees'][number];
    renderShell({ ...register, employees: [broken] });
    await userEvent.click(screen.getByRole('tab', { name: /^Radnici/ }));
    await userEvent.selectOptions(screen.getByRole('combobox', { name: 'Filtar popisa' }), 'all');
    const row = screen.getAllByRole('row')[1];
    expect(row.textContent).toContain('—');
    expect(row.textContent).toContain('Šifra  · arhiviran');
    expect(row.textContent).toContain('Arhiviran');
    await userEvent.click(screen.getByRole('button', { name: 'Ukupno' }));
    expect(screen.getByRole('heading', { name: '1 radnika u prikazu' })).toBeTruthy();
  });

  it('opens the record card of an employee whose record lists are damaged', async () => {
    const register = newRegister(today);
    const broken = { ...employee({ id: 'emp-d', name: 'KRIVO UNESEN' }), leaves: 'x', sickLeaves: null, leavePayouts: [null] } as unknown as AppState['employees'][number];
    renderShell({ ...register, employees: [broken] });
    await userEvent.click(screen.getByRole('tab', { name: /^Radnici/ }));
    await userEvent.click(screen.getByText('KRIVO UNESEN', { selector: '.employee-cell__name' }));
    const card = screen.getByRole('complementary', { name: 'KRIVO UNESEN' });
    expect(within(card).getByText('Radnik nema evidentiranih razdoblja.')).toBeTruthy();
  });

  it('opens carry-over management through the card from the list\'s "Prijenos", once', async () => {
    const register = newRegister(today);
    renderShell({ ...register, employees: [employee({ id: 'emp-c', name: 'HORVAT IVANA', carryover: 4 })] });
    await userEvent.click(screen.getByRole('tab', { name: /^Radnici/ }));
    await userEvent.click(screen.getByRole('button', { name: '4' }));
    const dialog = screen.getByRole('dialog', { name: 'HORVAT IVANA' });
    expect(within(dialog).getByText('Preneseno iz prethodne godine')).toBeTruthy();
    await userEvent.click(within(dialog).getByRole('button', { name: 'Zatvori' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    // the request was served: the card stays without reopening the modal
    expect(screen.getByRole('complementary', { name: 'HORVAT IVANA' })).toBeTruthy();
  });

  it.each([
    ['made', true, []],
    ['failing', false, ['Radnik nije izbrisan jer sigurnosnu kopiju nije bilo moguće napraviti.']],
  ])('deletes a wrongly entered employee only after a protective backup (backup %s)', async (_case, backupMade, alerts) => {
    const shown: string[] = [];
    const platformAlert = window.alert;
    window.alert = (message?: unknown) => void shown.push(String(message));
    onTestFinished(() => {
      window.alert = platformAlert;
    });
    const backups: string[] = [];
    const register = newRegister(today);
    const { store } = renderShell({ ...register, employees: [employee({ id: 'emp-w', name: 'KRIVI UNOS' })] }, 'hr', async () => {
      backups.push('ručna');
      return backupMade;
    });
    await userEvent.click(screen.getByRole('tab', { name: /^Radnici/ }));
    await userEvent.click(screen.getByText('KRIVI UNOS', { selector: '.employee-cell__name' }));
    await userEvent.click(screen.getByRole('button', { name: 'Trajno izbriši pogrešno unesenog radnika' }));
    const prompt = await screen.findByRole('alertdialog');
    expect(prompt.textContent).toContain('Trajno izbrisati radnika KRIVI UNOS? Ovo koristite samo za pogrešno unesenog radnika.');
    await userEvent.click(within(prompt).getByRole('button', { name: 'Potvrdi' }));
    await waitFor(() => expect(backups).toEqual(['ručna']));
    await waitFor(() => expect(store.getDocument().employees.length).toBe(backupMade ? 0 : 1));
    expect(shown).toEqual(alerts);
    expect(screen.queryByRole('complementary', { name: 'KRIVI UNOS' }) === null).toBe(backupMade);
    if (backupMade) expect(store.getDocument().auditLog[0]).toMatchObject({ action: 'Izbrisan radnik', detail: 'KRIVI UNOS' });
  });

  it('collapses the sidebar to its toggle', async () => {
    renderShell(newRegister(today));
    await userEvent.click(screen.getByRole('button', { name: 'Sakrij kategorije' }));
    expect(screen.queryByRole('navigation')).toBeNull();
    expect(screen.queryByRole('group', { name: 'Odabir jezika' })).toBeNull();
    const toggle = screen.getByRole('button', { name: 'Prikaži kategorije' });
    expect(toggle.textContent).toBe('›');
    await userEvent.click(toggle);
    expect(screen.getByRole('navigation', { name: 'Glavna navigacija' })).toBeTruthy();
  });

  it('cannot open the timesheets while the module is off', () => {
    const register = newRegister(today);
    renderShell({ ...register, enabledModules: { ...register.enabledModules, timesheets: false } });
    expect(screen.getByRole('tab', { name: 'Evidencije' })).toHaveProperty('disabled', true);
    expect(screen.getByRole('button', { name: 'Evidencije' })).toHaveProperty('disabled', true);
  });

  it('adds an employee through saveEmployee, selects it, and edits it from the panel', async () => {
    const { store } = renderShell(newRegister(today));
    await userEvent.click(screen.getByRole('tab', { name: /^Radnici/ }));
    await addThroughForm('horvat ivana', 'r1', '123');
    expect(screen.queryByRole('dialog')).toBeNull();
    const added = store.getDocument().employees;
    expect(added.map((e) => e.name)).toEqual(['HORVAT IVANA']);
    expect(store.getDocument().auditLog[0]).toMatchObject({ action: 'Dodan radnik', detail: 'HORVAT IVANA', employeeId: added[0].id });
    expect(screen.getByRole('heading', { name: 'HORVAT IVANA' })).toBeTruthy();

    await userEvent.click(screen.getByRole('button', { name: 'Uredi podatke radnika' }));
    const dialog = screen.getByRole('dialog');
    expect(within(dialog).getByRole('heading', { name: 'Uredi radnika' })).toBeTruthy();
    const name = within(dialog).getByLabelText('Ime i prezime');
    await userEvent.clear(name);
    await userEvent.type(name, 'horvat ivana marija');
    await userEvent.click(within(dialog).getByRole('button', { name: 'Spremi radnika' }));
    const document = store.getDocument();
    expect(document.employees.map((e) => [e.id, e.name])).toEqual([[added[0].id, 'HORVAT IVANA MARIJA']]);
    expect(document.auditLog[0]).toMatchObject({ action: 'Promijenjeni podaci radnika', detail: 'HORVAT IVANA MARIJA' });
  });

  it('keeps the form open with its refusal and saves nothing', async () => {
    const { store } = renderShell(newRegister(today));
    await addThroughForm('horvat ivana', 'r1', '123');
    await addThroughForm('babić marko', 'R 1', '456');
    expect(within(screen.getByRole('dialog')).getByRole('alert').textContent).toBe('Šifra R1 već pripada radniku HORVAT IVANA. Upišite drugu šifru.');
    expect(store.getDocument().employees).toHaveLength(1);
  });

  it('switching company closes the panel, clears the search and resets the filter', async () => {
    const { store } = renderShell(twoCompanies());
    await userEvent.click(screen.getByRole('tab', { name: /^Radnici/ }));
    await addThroughForm('horvat ivana', 'r1', '123');
    await userEvent.type(screen.getByPlaceholderText('Upišite ime vozača…'), 'hor');
    await userEvent.selectOptions(screen.getByRole('combobox', { name: 'Filtar popisa' }), 'all');
    expect(screen.getByRole('heading', { name: 'HORVAT IVANA' })).toBeTruthy();
    const auditBefore = store.getDocument().auditLog.length;
    const betaLog = store.getDocument().companies.find((c) => c.data.company === 'Beta')!.data.auditLog.length;

    const switcher = screen.getByRole('combobox', { name: 'Odaberi poduzeće' });
    expect(within(switcher).getAllByRole('option').map((o) => o.textContent)).toEqual(['Alfa', 'Beta']);
    await userEvent.selectOptions(switcher, within(switcher).getByRole('option', { name: 'Beta' }));
    expect(store.getDocument().company).toBe('Beta');
    expect(screen.queryByRole('heading', { name: 'HORVAT IVANA' })).toBeNull();
    expect(screen.getByPlaceholderText('Upišite ime vozača…')).toHaveProperty('value', '');
    expect(screen.getByRole('combobox', { name: 'Filtar popisa' })).toHaveProperty('value', 'active');
    expect(screen.getByRole('heading', { name: '0 radnika u prikazu' })).toBeTruthy();
    expect(store.getDocument().auditLog).toHaveLength(betaLog); // the switch records nothing

    await userEvent.selectOptions(switcher, within(switcher).getByRole('option', { name: 'Alfa' }));
    expect(store.getDocument().employees.map((e) => e.name)).toEqual(['HORVAT IVANA']);
    expect(store.getDocument().auditLog).toHaveLength(auditBefore);
  });

  it('keeps the English page translated as the register changes', async () => {
    const { store } = renderShell(newRegister(today), 'en');
    await userEvent.click(screen.getByRole('tab', { name: /^Employees/ }));
    expect(screen.getByRole('heading', { name: '0 employees shown' })).toBeTruthy();
    const added = (name: string, code: string) => employee({ id: `emp-${code}`, name, code, employmentStart: '2020-03-02' });
    store.updateDocument((company) => ({ ...company, employees: [added('HORVAT IVANA', 'R1')] }));
    expect(await screen.findByRole('heading', { name: '1 employee shown' })).toBeTruthy();
    expect(screen.getAllByRole('row')[1].textContent).toContain('Code R1');
    store.updateDocument((company) => ({ ...company, employees: [...company.employees, added('BABIĆ MARKO', 'R2')] }));
    expect(await screen.findByRole('heading', { name: '2 employees shown' })).toBeTruthy();
    expect(screen.getAllByRole('row').slice(1).map((row) => row.querySelector('.employee-cell__code')!.textContent)).toEqual(['Code R2', 'Code R1']);
    expect(document.body.textContent).not.toContain('radnika u prikazu');
  });

  it('writes the chosen language into the register, also for the active language', async () => {
    const { store, languages } = renderShell(newRegister(today));
    const before = store.getDocument();
    await userEvent.click(screen.getByRole('button', { name: 'HR' }));
    expect(languages).toEqual(['hr']);
    expect(store.getDocument()).not.toBe(before);
    expect(store.getDocument().uiLanguage).toBe('hr');
    expect(store.getDocument().auditLog).toHaveLength(0);
    await userEvent.click(screen.getByRole('button', { name: 'EN' }));
    expect(store.getDocument().uiLanguage).toBe('en');
    expect(store.getDocument().companies.find((c) => c.id === store.getDocument().activeCompanyId)!.data.uiLanguage).toBe('en');
  });
});
