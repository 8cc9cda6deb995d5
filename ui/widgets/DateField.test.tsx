// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import type { InterfaceLanguage } from '../domain';
import { DateField, type DateFieldProps } from './DateField';

afterEach(cleanup);

const today = () => '2026-03-15';

function Harness(props: Partial<DateFieldProps> & { initial?: string; onValue?: (v: string) => void }) {
  const [value, setValue] = useState(props.initial ?? '');
  return (
    <div>
      <DateField
        today={today}
        {...props}
        value={value}
        onChange={(v) => {
          setValue(v);
          props.onValue?.(v);
        }}
      />
      <button type="button">outside</button>
    </div>
  );
}

const popup = () => screen.getByRole('dialog');
const open = async (name = 'Odaberi datum') => userEvent.click(screen.getByRole('button', { name }));

describe('date field', () => {
  it.each<[InterfaceLanguage, string, string[], string, string, string]>([
    ['hr', '05. 08. 2025.', ['Pon', 'Uto', 'Sri', 'Čet', 'Pet', 'Sub', 'Ned'], 'kolovoz 2025.', 'Danas', 'Očisti'],
    ['en', '05/08/2025', ['Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun'], 'August 2025', 'Today', 'Clear'],
  ])('in %s shows the value, the month and the weekday names of the locale', async (language, shown, weekdays, month, todayText, clearText) => {
    render(<Harness initial="2025-08-05" language={language} />);
    expect(screen.getByRole('textbox')).toHaveProperty('value', shown);
    await open();
    const names = within(popup()).getAllByRole('columnheader').map((c) => c.textContent);
    expect(names).toEqual(weekdays);
    expect(within(popup()).getByText(month)).toBeTruthy();
    expect(within(popup()).getByRole('button', { name: todayText })).toBeTruthy();
    expect(within(popup()).getByRole('button', { name: clearText })).toBeTruthy();
  });

  it('places the first day under its weekday and marks the selected day and today', async () => {
    render(<Harness initial="2026-03-20" />);
    await open();
    const days = within(popup()).getAllByRole('gridcell');
    expect(days).toHaveLength(31);
    // 1 March 2026 is a Sunday: six empty cells before it
    expect(popup().querySelectorAll('.date-popup__empty')).toHaveLength(6);
    expect(days[19].getAttribute('aria-selected')).toBe('true');
    expect(days[14].getAttribute('aria-current')).toBe('date');
  });

  it('opens on the month of today when empty, and pages through months', async () => {
    render(<Harness />);
    expect(screen.getByRole('textbox')).toHaveProperty('placeholder', 'dd. mm. gggg.');
    await open();
    expect(within(popup()).getByText('ožujak 2026.')).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'Sljedeći mjesec' }));
    expect(within(popup()).getByText('travanj 2026.')).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'Prethodni mjesec' }));
    await userEvent.click(screen.getByRole('button', { name: 'Prethodni mjesec' }));
    expect(within(popup()).getByText('veljača 2026.')).toBeTruthy();
  });

  it('sets a picked day and closes', async () => {
    const onValue = vi.fn();
    render(<Harness onValue={onValue} />);
    await open();
    await userEvent.click(within(popup()).getByRole('gridcell', { name: '10. 03. 2026.' }));
    expect(onValue).toHaveBeenCalledWith('2026-03-10');
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(screen.getByRole('textbox')).toHaveProperty('value', '10. 03. 2026.');
  });

  it('disables days outside the limits and sets today only within them', async () => {
    const onValue = vi.fn();
    render(<Harness onValue={onValue} min="2026-03-05" max="2026-03-10" />);
    await open();
    expect(within(popup()).getByRole('gridcell', { name: '04. 03. 2026.' })).toHaveProperty('disabled', true);
    expect(within(popup()).getByRole('gridcell', { name: '05. 03. 2026.' })).toHaveProperty('disabled', false);
    expect(within(popup()).getByRole('gridcell', { name: '11. 03. 2026.' })).toHaveProperty('disabled', true);
    await userEvent.click(within(popup()).getByRole('button', { name: 'Danas' }));
    expect(onValue).not.toHaveBeenCalled();
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('sets today and clears', async () => {
    const onValue = vi.fn();
    render(<Harness onValue={onValue} initial="2025-01-01" />);
    await open();
    await userEvent.click(within(popup()).getByRole('button', { name: 'Danas' }));
    expect(onValue).toHaveBeenLastCalledWith('2026-03-15');
    await open();
    await userEvent.click(within(popup()).getByRole('button', { name: 'Očisti' }));
    expect(onValue).toHaveBeenLastCalledWith('');
    expect(screen.getByRole('textbox')).toHaveProperty('value', '');
  });

  it('has no text and no clear button in the icon-only variant', async () => {
    render(<Harness iconOnly label="Odaberi datum obrade" initial="2026-03-01" />);
    expect(screen.queryByRole('textbox')).toBeNull();
    await open('Odaberi datum obrade');
    expect(screen.getByRole('dialog', { name: 'Odaberi datum obrade' })).toBeTruthy();
    expect(within(popup()).queryByRole('button', { name: 'Očisti' })).toBeNull();
  });

  it('takes a typed date and refuses an impossible one', async () => {
    const onValue = vi.fn();
    const onValidity = vi.fn();
    render(<Harness onValue={onValue} onValidityChange={onValidity} />);
    const input = screen.getByRole('textbox');
    await userEvent.type(input, '7.4.2026');
    expect(onValue).toHaveBeenLastCalledWith('2026-04-07');
    fireEvent.blur(input);
    expect(input).toHaveProperty('value', '07. 04. 2026.');
    onValue.mockClear();
    await userEvent.clear(input);
    await userEvent.type(input, '31. 02. 2026.');
    expect(onValue).toHaveBeenCalledWith(''); // clearing the text empties the value first
    expect(onValue).not.toHaveBeenCalledWith(expect.stringMatching(/^2026-02/));
    expect(input.getAttribute('aria-invalid')).toBe('true');
    expect(onValidity).toHaveBeenLastCalledWith(false);
  });

  it('refuses a typed date outside the limits', async () => {
    const onValidity = vi.fn();
    render(<Harness min="2026-01-01" onValidityChange={onValidity} />);
    await userEvent.type(screen.getByRole('textbox'), '31. 12. 2025.');
    expect(onValidity).toHaveBeenLastCalledWith(false);
  });

  it('closes on Escape, on a press outside and on a second press', async () => {
    render(<Harness />);
    await open();
    await userEvent.keyboard('{Escape}');
    expect(screen.queryByRole('dialog')).toBeNull();
    await open();
    await userEvent.click(screen.getByRole('button', { name: 'outside' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    await open();
    await open();
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('can be used from the keyboard alone', async () => {
    const onValue = vi.fn();
    render(<Harness initial="2026-03-20" onValue={onValue} />);
    screen.getByRole('button', { name: 'Odaberi datum' }).focus();
    await userEvent.keyboard('{Enter}');
    expect(document.activeElement?.getAttribute('aria-label')).toBe('20. 03. 2026.');
    await userEvent.keyboard('{ArrowRight}{ArrowDown}{ArrowLeft}{ArrowLeft}{ArrowUp}');
    expect(document.activeElement?.getAttribute('aria-label')).toBe('19. 03. 2026.');
    await userEvent.keyboard('{Enter}');
    expect(onValue).toHaveBeenLastCalledWith('2026-03-19');
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Odaberi datum' }));
    await userEvent.keyboard('{Enter}');
    await userEvent.keyboard('{Escape}');
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Odaberi datum' }));
  });

  it('cannot be opened while disabled', async () => {
    render(<Harness disabled />);
    await open();
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});
