// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { newRegister, type Employee } from '../domain';
import { employee } from '../domain/testing/fixtures';
import { EmployeeForm } from './EmployeeForm';

afterEach(cleanup);

const today = '2026-03-16';

function departedEmployee(): Employee {
  return employee({
    id: 'emp-9',
    code: 'B7',
    name: 'BABIĆ IVO',
    oib: 'X9',
    employmentStart: '2010-01-04',
    employmentEnd: '2026-01-31',
    workedForAnotherEmployerInStartYear: true,
    sixMonthWaitingApplies: false,
    carryover: 4,
  });
}

function renderForm(employeeId: string | null = null) {
  const company = { ...newRegister(today), defaultAnnualDays: 22, employees: [departedEmployee()] };
  const onSave = vi.fn();
  const onClose = vi.fn();
  render(<EmployeeForm company={company} employeeId={employeeId} today={today} onSave={onSave} onClose={onClose} now={() => 1000} />);
  return { onSave, onClose, dialog: screen.getByRole('dialog') };
}

describe('employee form', () => {
  it('shows the working-time and extra-day fields as the values ask', async () => {
    const { dialog } = renderForm();
    const hours = within(dialog).getByLabelText('Ugovoreni sati tjedno');
    await userEvent.selectOptions(within(dialog).getByLabelText('Vrsta zaposlenja'), 'nepuno');
    await userEvent.clear(hours);
    await userEvent.type(hours, '20');
    expect(dialog.textContent).toContain('Planirano po danu: 4 sati.');
    await userEvent.selectOptions(within(dialog).getByLabelText('Vrsta zaposlenja'), 'puno');
    expect(hours).toHaveProperty('value', '40');

    expect(within(dialog).queryByLabelText('Razlog trajnog dodatka')).toBeNull();
    const bonus = within(dialog).getByLabelText('Trajni dodatak — dana godišnje');
    await userEvent.clear(bonus);
    await userEvent.type(bonus, '3');
    expect(within(dialog).getByLabelText('Ukupno puno pravo')).toHaveProperty('value', '25');
    expect(within(dialog).getByRole('textbox', { name: 'Vrijedi od' })).toHaveProperty('value', '16. 03. 2026.');
    expect(within(dialog).getByLabelText('Razlog trajnog dodatka')).toBeTruthy();

    expect(dialog.textContent).not.toContain('Radnik će nakon spremanja');
    // a future end keeps the employee among the active ones until then, as the list shows
    await userEvent.type(within(dialog).getByRole('textbox', { name: 'Datum odjave' }), '31. 12. 2026.');
    expect(dialog.textContent).toContain('Radnik ostaje među aktivnima do datuma odjave, a zatim će biti prikazan među odjavljenima; njegova povijest ostaje sačuvana.');
  });

  it('takes weekly hours with a decimal comma and shows the daily hours with one', async () => {
    const { dialog, onSave } = renderForm();
    const hours = within(dialog).getByLabelText('Ugovoreni sati tjedno');
    await userEvent.selectOptions(within(dialog).getByLabelText('Vrsta zaposlenja'), 'nepuno');
    await userEvent.clear(hours);
    await userEvent.type(hours, '37,5');
    expect(hours).toHaveProperty('value', '37,5');
    expect(dialog.textContent).toContain('Planirano po danu: 7,5 sati.');
    await userEvent.type(within(dialog).getByLabelText('Ime i prezime'), 'horvat petar');
    await userEvent.type(within(dialog).getByLabelText('Šifra radnika'), 'H1');
    await userEvent.type(within(dialog).getByLabelText('OIB / osobni identifikator'), 'X1');
    await userEvent.type(within(dialog).getByRole('textbox', { name: 'Datum zaposlenja' }), '2. 3. 2026.');
    await userEvent.click(within(dialog).getAllByRole('button', { name: 'Ne' })[0]);
    await userEvent.click(within(dialog).getAllByRole('button', { name: 'Da' })[1]);
    await userEvent.click(within(dialog).getByRole('button', { name: 'Spremi radnika' }));
    expect(within(dialog).queryByRole('alert')).toBeNull();
    expect(onSave).toHaveBeenCalledWith(expect.objectContaining({ weeklyHours: 37.5, employmentType: 'nepuno' }), false);
  });

  it('warns about an OIB with a wrong check digit but still saves it', async () => {
    const { dialog, onSave } = renderForm();
    await userEvent.type(within(dialog).getByLabelText('Ime i prezime'), 'novak ana');
    await userEvent.type(within(dialog).getByLabelText('Šifra radnika'), '5');
    await userEvent.type(within(dialog).getByLabelText('OIB / osobni identifikator'), '12345678901');
    expect(dialog.textContent).toContain('Kontrolna znamenka OIB-a nije ispravna. Provjerite upisani broj.');
    await userEvent.type(within(dialog).getByRole('textbox', { name: 'Datum zaposlenja' }), '1.3.2026');
    await userEvent.click(within(within(dialog).getByRole('group', { name: /^Je li radnik radio/ })).getByRole('button', { name: 'Da' }));
    await userEvent.click(within(within(dialog).getByRole('group', { name: /^Je li ovo prvo/ })).getByRole('button', { name: 'Da' }));
    // Enter in a field submits
    await userEvent.type(within(dialog).getByLabelText('Ime i prezime'), '{Enter}');
    expect(onSave).toHaveBeenCalledWith(expect.objectContaining({ id: 'emp-1000', name: 'NOVAK ANA', oib: '12345678901', employmentStart: '2026-03-01' }), false);
  });

  it('refuses an impossible typed date with the form kept open', async () => {
    const { dialog, onSave } = renderForm();
    await userEvent.type(within(dialog).getByRole('textbox', { name: 'Datum zaposlenja' }), '30. 02. 2026.');
    await userEvent.click(within(dialog).getByRole('button', { name: 'Spremi radnika' }));
    expect(within(dialog).getByRole('alert').textContent).toBe('Upišite ispravan datum u obliku dd. mm. gggg.');
    expect(onSave).not.toHaveBeenCalled();
  });

  it('shows a departed employee with the answers locked and keeps them on saving', async () => {
    const { dialog, onSave } = renderForm('emp-9');
    expect(within(dialog).getByRole('heading', { name: 'Uredi radnika' })).toBeTruthy();
    expect(dialog.textContent).toContain('Radnik je odjavljen — podaci su zaključani i služe samo za pregled.');
    const first = within(dialog).getByRole('group', { name: /^Je li radnik radio/ });
    expect(within(first).getByRole('button', { name: '✓ Da' })).toHaveProperty('disabled', true);
    expect(within(first).getByRole('button', { name: 'Ne' })).toHaveProperty('disabled', true);
    expect(within(dialog).getByLabelText('Prijenos iz prethodne godine')).toHaveProperty('value', '4');
    await userEvent.click(within(dialog).getByRole('button', { name: 'Spremi radnika' }));
    expect(onSave).toHaveBeenCalledWith(
      expect.objectContaining({ id: 'emp-9', employmentHistoryConfirmed: true, workedForAnotherEmployerInStartYear: true, sixMonthWaitingApplies: false }),
      true,
    );
  });

  it('closes without saving on Odustani, × and Escape', async () => {
    const { dialog, onClose, onSave } = renderForm();
    await userEvent.click(within(dialog).getByRole('button', { name: 'Odustani' }));
    await userEvent.click(within(dialog).getByRole('button', { name: 'Zatvori' }));
    await userEvent.type(within(dialog).getByLabelText('Ime i prezime'), '{Escape}');
    expect(onClose).toHaveBeenCalledTimes(3);
    expect(onSave).not.toHaveBeenCalled();
  });
});
