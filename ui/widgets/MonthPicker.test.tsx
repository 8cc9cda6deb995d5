// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import type { InterfaceLanguage } from '../domain';
import { MonthPicker } from './MonthPicker';
import { readYearMonth } from './monthPickerValue';

afterEach(cleanup);

const today = () => '2026-03-15';

function Harness({ initial, language = 'hr', onValue }: { initial: string; language?: InterfaceLanguage; onValue?: (v: string) => void }) {
  const [value, setValue] = useState(initial);
  return (
    <MonthPicker
      value={value}
      language={language}
      today={today}
      onChange={(next) => {
        setValue(next);
        onValue?.(next);
      }}
    />
  );
}

const optionTexts = (name: string) =>
  within(screen.getByRole('combobox', { name })).getAllByRole('option').map((o) => o.textContent);

describe('month picker', () => {
  it.each<[InterfaceLanguage, string, string]>([
    ['hr', 'Siječanj', 'Prosinac'],
    ['en', 'January', 'December'],
  ])('in %s lists the twelve months by their full names', (language, first, last) => {
    render(<Harness initial="2026-03" language={language} />);
    const months = optionTexts('Mjesec');
    expect(months).toHaveLength(12);
    expect([months[0], months[11]]).toEqual([first, last]);
    expect(screen.getByRole('combobox', { name: 'Mjesec' })).toHaveProperty('value', '3');
  });

  it('offers the eleven years from five before to five after the shown year', () => {
    render(<Harness initial="2030-07" />);
    expect(optionTexts('Godina')).toEqual(['2025', '2026', '2027', '2028', '2029', '2030', '2031', '2032', '2033', '2034', '2035']);
    expect(screen.getByText(/2030/, { selector: '.month-picker__year-text' }).textContent).toBe('2030 ⌄');
  });

  it('keeps the year when the month changes and the month when the year changes', async () => {
    const seen = vi.fn();
    render(<Harness initial="2026-03" onValue={seen} />);
    await userEvent.selectOptions(screen.getByRole('combobox', { name: 'Mjesec' }), '11');
    expect(seen).toHaveBeenLastCalledWith('2026-11');
    await userEvent.selectOptions(screen.getByRole('combobox', { name: 'Godina' }), '2029');
    expect(seen).toHaveBeenLastCalledWith('2029-11');
    // The year list follows the newly shown year.
    expect(optionTexts('Godina')[0]).toBe('2024');
  });

  it.each([
    ['2026-03', { year: 2026, month: 3 }],
    ['abcd-05', { year: 2024, month: 5 }],
    ['2027-xx', { year: 2027, month: 1 }],
    ['2027', { year: 2027, month: 1 }],
    ['', { year: 2024, month: 1 }],
    ['2027-13', { year: 2027, month: 1 }],
  ])('reads %j as %j', (value, expected) => {
    expect(readYearMonth(value, 2024)).toEqual(expected);
  });
});
