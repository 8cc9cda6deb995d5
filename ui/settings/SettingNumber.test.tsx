// @vitest-environment happy-dom
import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { SettingNumber } from './SettingNumber';
import { NUMBER_SETTINGS } from './settingsValues';

afterEach(cleanup);

function field(value: number) {
  const onStore = vi.fn();
  render(<SettingNumber label="Puno godišnje pravo" setting={NUMBER_SETTINGS.defaultAnnualDays} value={value} onStore={onStore} />);
  return { input: screen.getByLabelText('Puno godišnje pravo') as HTMLInputElement, onStore };
}

describe('a number setting', () => {
  it('lets 25 be typed over 20 and stores it only when the field is left', async () => {
    const { input, onStore } = field(20);
    await userEvent.clear(input);
    await userEvent.type(input, '25');
    expect(input.value).toBe('25');
    expect(onStore).not.toHaveBeenCalled();
    await userEvent.tab();
    expect(onStore).toHaveBeenCalledExactlyOnceWith(25);
  });

  it('stores on Enter, clamped, and shows what was stored', async () => {
    const { input, onStore } = field(25);
    await userEvent.clear(input);
    await userEvent.type(input, '15{Enter}');
    expect(onStore).toHaveBeenCalledExactlyOnceWith(20);
    expect(input.value).toBe('20');
  });

  it('stores nothing when the value did not change', async () => {
    const { input, onStore } = field(20);
    await userEvent.clear(input);
    await userEvent.type(input, '20');
    await userEvent.tab();
    expect(onStore).not.toHaveBeenCalled();
  });
});
