// Half a surrogate pair (what pasting a cut emoji gives) in a register the page saves: the host
// stores it as U+FFFD, whether the text crosses inline or in slices, and later saves go on.
import { afterAll, beforeAll, expect, it } from 'vitest';
import { startDesktop, storageSettled, type Desktop } from '../support/desktop';
import { queryDesktopDatabase } from '../support/storedRegister';

let desktop: Desktop;

beforeAll(async () => {
  desktop = await startDesktop();
  await storageSettled(desktop);
});

afterAll(async () => {
  await desktop?.close();
});

const stored = () => JSON.parse(queryDesktopDatabase(desktop.dataDir, 'SELECT data_json FROM app_state')) as Record<string, string>;
const revision = () => Number(queryDesktopDatabase(desktop.dataDir, 'SELECT revision FROM app_state'));

it('stores half an emoji as the replacement character and saves on after it', async () => {
  const before = revision();
  // The page's JSON.stringify writes the half as the escape \ud83d.
  await desktop.evaluate(`window.dovrikaHost.invoke('save_app_state', { data: { ime: 'Ana \\ud83d', multiCompanyVersion: 1 } })`);
  expect(stored().ime).toBe('Ana \ufffd');
  expect(revision()).toBe(before + 1);

  // Larger than a channel message: the text crosses in slices.
  const saved = await desktop.evaluate<{ revision: number }>(
    `window.dovrikaHost.invoke('save_app_state', { data: { ime: 'Iva \\ude00', napomena: 'x'.repeat(1500000) + '\\ud83d\\ude00' + '\\ud83d' } })`,
  );
  expect(saved.revision).toBe(before + 2);
  const large = stored();
  expect(large.ime).toBe('Iva \ufffd');
  expect(large.napomena.endsWith('x\u{1F600}\ufffd')).toBe(true);
  expect(await desktop.evaluate<string>(`window.dovrikaHost.invoke('load_app_state', {}).then((d) => d.ime)`)).toBe('Iva \ufffd');

  const after = await desktop.evaluate<{ revision: number }>(`window.dovrikaHost.invoke('save_app_state', { data: { ime: 'Ana' } })`);
  expect(after.revision).toBe(before + 3);
  expect(stored().ime).toBe('Ana');
});
