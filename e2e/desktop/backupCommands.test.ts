// The backups listed without their documents and read one at a time, through the real bridge.
import { afterAll, beforeAll, expect, it } from 'vitest';
import { startDesktop, storageSettled, type Desktop } from '../support/desktop';

let desktop: Desktop;

beforeAll(async () => {
  desktop = await startDesktop();
  await storageSettled(desktop);
});

afterAll(async () => {
  await desktop?.close();
});

interface Entry {
  id: string;
  createdAt: string;
  reason: string;
  data?: unknown;
}

const invoke = <T>(command: string, args: string) => desktop.evaluate<T>(`window.dovrikaHost.invoke(${JSON.stringify(command)}, ${args})`);

it('lists the backups without documents and reads a large one by its id', async () => {
  // Larger than a channel message, so that the answer travels the other way too.
  const large = `{ multiCompanyVersion: 1, zapisi: Array.from({ length: 5000 }, (_, i) => ({ id: 'w-' + i, napomena: 'Čakovec "teren" ' + i })) }`;
  const light = await invoke<Entry[]>('create_backup', `{ data: ${large}, reason: 'ručna', withoutDocuments: true }`);
  const full = await invoke<Entry[]>('list_backups', '{}');
  expect(light).toEqual(full.map(({ id, createdAt, reason }) => ({ createdAt, id, reason })));
  expect(light[0]).toMatchObject({ reason: 'ručna' });
  expect(await invoke<Entry[]>('list_backup_summaries', '{}')).toEqual(light);

  const one = await invoke<Entry>('load_backup', `{ id: ${JSON.stringify(light[0].id)} }`);
  expect(one).toEqual(full[0]);
  expect(await desktop.evaluate<boolean>(`window.dovrikaHost.invoke('load_backup', { id: ${JSON.stringify(light[0].id)} })
    .then((entry) => JSON.stringify(entry.data) === JSON.stringify(${large}))`)).toBe(true);
  await expect(invoke('load_backup', `{ id: 'ručna-nikad' }`)).rejects.toThrow('Sigurnosna kopija nije pronađena.');
});
