// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { computeEntitlement, readStoredDocument } from '../domain';
import type { AppState, Employee } from '../domain';
import { company, documentOf, employee } from '../domain/testing/fixtures';
import { CalendarView } from '../calendar/CalendarView';
import { OverviewView } from './OverviewView';

afterEach(cleanup);

const today = '2026-06-15';

// What a damaged or half-written register still holds once loaded as the application loads it.
function damagedRegister(): AppState {
  const employees = [
    employee({ id: 'a', name: 'ANA HORVAT', code: '', employmentStart: 'nije datum', employmentHistoryRequired: true, employmentHistoryConfirmed: false }),
    { id: 'b', name: 42, employmentEnd: '2026-06-01', leaves: null, sickLeaves: [{ id: 's', start: '2026-06-01' }, null, { id: 't', start: '2026-06-10', end: '2026-06-20', note: null }] },
    employee({ id: 'c', name: 'CVITA MARIĆ', oib: '12345678903', leaves: [{ id: 'l', start: '2026-06-20', end: '2026-06-02', note: '', status: 'planirano' }, { id: 'm', start: '2025-12-29', end: '2026-01-09', note: '', status: 'planirano' }] }),
    employee({ id: 'd', name: 'DINO BABIĆ', oib: '12345678903', employmentStart: undefined, familyLeaves: [{ id: 'f', type: 'nepoznato', start: '2026-06-15', end: '2026-07-15', note: '' }] as never }),
  ] as unknown as Employee[];
  return readStoredDocument(documentOf({ id: 'c1', data: company({ year: 2026, employees, holidays: [{ date: 'x' }, null] as never }) }), today);
}

function renderOverview(document: AppState) {
  const actions = { onView: vi.fn(), onListFilter: vi.fn(), onOpenEmployee: vi.fn(), onOpenInCompany: vi.fn(), onArchive: vi.fn() };
  const rows = document.employees.map((e) => ({ employee: e, calc: computeEntitlement(e, document, today) }));
  render(<OverviewView document={document} rows={rows} referenceDate={today} language="hr" {...actions} />);
  return actions;
}

describe('overview on a damaged register', () => {
  it('shows the data problems as alerts and opens every list without breaking', async () => {
    const actions = renderOverview(damagedRegister());
    const alerts = screen.getAllByRole('button').filter((b) => b.classList.contains('alert-row'));
    expect(alerts.map((a) => a.textContent)).toEqual(
      expect.arrayContaining([
        expect.stringContaining('ANA HORVAT: nedostaje šifra radnika'),
        expect.stringContaining('DINO BABIĆ: nedostaje datum zaposlenja'),
        expect.stringContaining('DINO BABIĆ: OIB se ponavlja'),
        expect.stringContaining(': izostanak nakon odjave'),
      ]),
    );
    const openers = [...document.querySelectorAll<HTMLButtonElement>('.stat-card, .office-item, .overview-notice button')];
    const opened: string[] = [];
    for (const opener of openers) {
      await userEvent.click(opener);
      const dialog = screen.queryByRole('dialog');
      if (!dialog) continue;
      opened.push(within(dialog).getAllByRole('heading')[0].textContent ?? '');
      await userEvent.click(within(dialog).getAllByRole('button', { name: 'Zatvori' })[0]);
    }
    // Three stat cards, three office items and the six-month notice open a list; the overview is still there.
    expect(opened).toHaveLength(7);
    expect(document.querySelector('.overview')).not.toBeNull();
    expect(actions.onListFilter).toHaveBeenCalledWith('active');
    expect(actions.onListFilter).toHaveBeenCalledWith('low');
    await userEvent.click(alerts[0]);
    expect(actions.onOpenEmployee).toHaveBeenCalledWith('a');
  });

  it('lists the employees needing attention and opens the record card from the list', async () => {
    const actions = renderOverview(damagedRegister());
    await userEvent.click(screen.getByRole('button', { name: /Traži pažnju/ }));
    const dialog = screen.getByRole('dialog');
    expect(within(dialog).getByText('Potvrdite prethodno zaposlenje za zakonski izračun')).toBeTruthy();
    await userEvent.click(within(dialog).getByText('CVITA MARIĆ'));
    expect(actions.onOpenEmployee).toHaveBeenCalledWith('c');
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('leaves the linked-employees card out while nobody is linked', () => {
    renderOverview(damagedRegister());
    expect(screen.queryByText('Povezani radnici')).toBeNull();
  });
});

describe('calendar on a damaged register', () => {
  it('places what it can and opens the day dialog', async () => {
    const register = damagedRegister();
    const onMonth = vi.fn();
    render(<CalendarView company={register} month="2026-06" onMonth={onMonth} referenceDate={today} language="hr" onOpenEmployee={vi.fn()} />);
    expect(screen.getByRole('heading', { level: 3 }).textContent).toBe('2 odsutnosti');
    await userEvent.click(screen.getAllByTitle('Prikaži sve odsutne')[14]);
    expect(within(screen.getByRole('dialog')).getAllByRole('button').map((b) => b.textContent)).toContain('DBDINO BABIĆPosvojiteljski dopust · 15. 06. 2026. – 15. 07. 2026.');
    await userEvent.click(screen.getByRole('button', { name: 'Sljedeći mjesec' }));
    expect(onMonth).toHaveBeenCalledWith('2026-07');
  });

  it('reads a damaged month as the picker does', () => {
    render(<CalendarView company={damagedRegister()} month="abcd-07" onMonth={vi.fn()} referenceDate={today} language="hr" onOpenEmployee={vi.fn()} />);
    expect(screen.getByRole('heading', { level: 2 }).textContent).toBe('srpanj 2026.');
  });
});
