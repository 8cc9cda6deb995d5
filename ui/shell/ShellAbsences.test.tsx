// @vitest-environment happy-dom
// The shell's side of the absence dialogs: the top bar opens the chooser, the chosen kind opens
// its dialog, a save selects the employee, and a request with a record id opens that record.
import { afterEach, describe, expect, it } from 'vitest';
import { cleanup, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { dialogRegister, today } from '../dialogs/testing/fixture';
import { Shell } from './Shell';
import { createRegisterStore } from '../state';

afterEach(cleanup);

describe('absence dialogs in the shell', () => {
  it('enters a sick leave from the top bar and then shows the employee', async () => {
    const store = createRegisterStore(dialogRegister(), () => today);
    render(<Shell store={store} referenceDate={today} language="hr" onLanguage={() => {}} saveStatus={{ kind: 'starting' }} savedEmphasis={false} />);
    await userEvent.click(screen.getByRole('button', { name: '+ Dodaj odsutnost' }));
    await userEvent.click(screen.getByRole('button', { name: /^Bolovanje/ }));
    const dialog = screen.getByRole('dialog');
    expect(within(dialog).getByRole('heading').textContent).toBe('Dodaj bolovanje');
    await userEvent.type(within(dialog).getByLabelText('Pretraži radnika'), 'lana');
    await userEvent.click(within(dialog).getByRole('button', { name: 'Spremi bolovanje' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(document.getElementById('employee-panel-name')?.textContent).toBe('LANA ČOVIĆ');
    const lana = store.getDocument().employees.find((e) => e.id === 'emp-lana')!;
    expect(lana.sickLeaves).toMatchObject([{ start: today, end: today, note: 'Bolovanje' }]);
    expect(store.getDocument().auditLog[0]).toMatchObject({ action: 'Dodano bolovanje', employeeId: 'emp-lana' });
  });

  it('dims the categories switched off in the settings', async () => {
    const store = createRegisterStore(dialogRegister({ company: { enabledModules: { leave: false, sick: true, timesheets: true } } }), () => today);
    render(<Shell store={store} referenceDate={today} language="hr" onLanguage={() => {}} saveStatus={{ kind: 'starting' }} savedEmphasis={false} />);
    await userEvent.click(screen.getByRole('button', { name: '+ Dodaj odsutnost' }));
    const leave = screen.getByRole('button', { name: /^Godišnji odmor/ }) as HTMLButtonElement;
    expect(leave.disabled).toBe(true);
    expect(leave.textContent).toContain('Kategorija je isključena u Postavkama.');
    await userEvent.click(screen.getByRole('button', { name: 'Odustani' }));
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});
