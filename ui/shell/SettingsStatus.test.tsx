// @vitest-environment happy-dom
// Where the register lives, as the settings show it.
import { afterEach, describe, expect, it } from 'vitest';
import { cleanup, render, screen, waitFor } from '@testing-library/react';
import { newRegister } from '../domain';
import { SettingsStatus } from './SettingsStatus';

afterEach(() => {
  cleanup();
  delete window.dovrikaHost;
});

const today = '2026-03-16';

describe('settings status', () => {
  it('says the register stays in the browser without the host', () => {
    render(<SettingsStatus document={newRegister(today)} />);
    expect(screen.getByText('Preglednik bez aplikacije: podaci se čuvaju u pregledniku.')).toBeTruthy();
    expect(screen.queryByTestId('database-info')).toBeNull();
  });

  it('shows the host failure, and drops it once the database answers again', async () => {
    const answers: Array<() => unknown> = [
      () => {
        throw new Error('database is locked');
      },
      () => ({ path: '/data/lumeta.sqlite3', updatedAt: null, revision: 7 }),
    ];
    window.dovrikaHost = {
      invoke: async () => answers.shift()!(),
      chooseFolder: async () => null,
      message: async () => 'OK',
    };
    const { rerender } = render(<SettingsStatus document={newRegister(today)} />);
    await waitFor(() => expect(screen.getByRole('alert').textContent).toBe('database is locked'));

    rerender(<SettingsStatus document={newRegister(today)} />);
    await waitFor(() => expect(screen.getByTestId('database-info').textContent).toContain('/data/lumeta.sqlite3'));
    expect(screen.getByTestId('database-info').textContent).toContain('7');
    expect(screen.queryByRole('alert')).toBeNull();
  });
});
