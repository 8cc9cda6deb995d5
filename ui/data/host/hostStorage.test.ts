// The register and its backups at the desktop host, over a fake bridge.
import { describe, expect, it } from 'vitest';
import { hostCaller, hostTextCaller, type DovrikaHost } from './hostBridge';
import { createHostStorage } from './hostStorage';
import { createMemoryStorage } from '../testing/memoryStorage';
import { createRegisterTexts } from '../registerText';

/** A host with the text form of invoke, recording what each command was handed. */
function textHost(): { host: DovrikaHost; handed: Array<{ command: string; args: unknown }> } {
  const handed: Array<{ command: string; args: unknown }> = [];
  const host: DovrikaHost = {
    invoke: async () => {
      throw new Error('the text form was not used');
    },
    invokeText: async (command, pieces) => {
      handed.push({ command, args: JSON.parse(pieces.join('')) });
      return command === 'create_backup' ? [] : { path: '/x', updatedAt: null, revision: 1 };
    },
    chooseFolder: async () => null,
    message: async () => '',
  };
  return { host, handed };
}

describe('the register at the host', () => {
  const register = { companies: [{ id: 'c-1', data: { company: 'Lumeta "d.o.o."', employees: [{ name: 'Đurđa Šimić' }] } }], multiCompanyVersion: 1 };

  it('hands over the saves and the backups as written texts', async () => {
    const { host, handed } = textHost();
    const texts = createRegisterTexts();
    const storage = createHostStorage(createMemoryStorage(), hostCaller(() => host), hostTextCaller(() => host), texts);
    await expect(storage.save(register, texts.now(register))).resolves.toEqual({ ok: true });
    await expect(storage.backup(register, 'ručna')).resolves.toBe(true);
    expect(handed).toEqual([
      { command: 'save_app_state', args: { data: register } },
      { command: 'create_backup', args: { data: register, reason: 'ručna', withoutDocuments: true } },
    ]);
  });

  it('falls back to the arguments where the bridge has no text form', async () => {
    const calls: Array<[string, unknown]> = [];
    const host: DovrikaHost = {
      invoke: async (command, args) => {
        calls.push([command, args]);
        return [];
      },
      chooseFolder: async () => null,
      message: async () => '',
    };
    const storage = createHostStorage(createMemoryStorage(), hostCaller(() => host), hostTextCaller(() => host));
    await expect(storage.backup(register, 'automatska')).resolves.toBe(true);
    expect(calls).toEqual([['create_backup', { data: register, reason: 'automatska', withoutDocuments: true }]]);
  });
});
