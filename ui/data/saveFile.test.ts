// @vitest-environment happy-dom
// Saving a file the page made: the host's save dialog with the file's type, or the browser's download.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { DovrikaHost } from './host/hostBridge';
import { saveFile } from './saveFile';

const text = '{"ime":"Đurđa"}';
const bytes = new TextEncoder().encode(text);

afterEach(() => {
  delete window.dovrikaHost;
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe('saving a file in the desktop host', () => {
  function fakeHost(answer: () => Promise<unknown>) {
    const calls: Array<[string, Record<string, unknown>]> = [];
    const host: DovrikaHost = {
      invoke: async (command, args) => {
        calls.push([command, args]);
        return answer();
      },
      chooseFolder: async () => null,
      message: async () => 'OK',
    };
    window.dovrikaHost = host;
    return calls;
  }

  it('hands a register file to save_export_file as JSON, byte for byte', async () => {
    const calls = fakeHost(async () => '/home/ured/kopija.json');
    await saveFile('kopija.json', bytes, 'json');
    expect(calls).toEqual([['save_export_file', { suggestedName: 'kopija.json', bytes: Array.from(bytes), fileType: 'json' }]]);
  });

  it('names no file type for a workbook, which the host takes by default', async () => {
    const calls = fakeHost(async () => null);
    await saveFile('izvoz.xlsx', Uint8Array.of(0x50, 0x4b), 'xlsx');
    expect(calls).toEqual([['save_export_file', { suggestedName: 'izvoz.xlsx', bytes: [0x50, 0x4b] }]]);
  });

  it('fails with the host failure text', async () => {
    fakeHost(async () => {
      throw new Error('Permission denied');
    });
    await expect(saveFile('kopija.json', bytes, 'json')).rejects.toThrow('Permission denied');
  });
});

describe('saving a file in a plain browser', () => {
  let created: Blob[];
  let revoked: string[];
  beforeEach(() => {
    created = [];
    revoked = [];
    vi.spyOn(URL, 'createObjectURL').mockImplementation((blob) => {
      created.push(blob as Blob);
      return 'blob:register';
    });
    vi.spyOn(URL, 'revokeObjectURL').mockImplementation((url) => void revoked.push(url));
  });

  it('downloads a register file as JSON through a temporary link and releases it after ten seconds', async () => {
    vi.useFakeTimers();
    const clicked: Array<{ href: string; download: string; attached: boolean }> = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      clicked.push({ href: this.href, download: this.download, attached: document.body.contains(this) });
    });
    await saveFile('kopija.json', bytes, 'json');
    expect(clicked).toEqual([{ href: 'blob:register', download: 'kopija.json', attached: true }]);
    expect(document.querySelectorAll('a')).toHaveLength(0);
    expect(created[0]!.type).toBe('application/json');
    expect(await created[0]!.text()).toBe(text);
    vi.advanceTimersByTime(9_999);
    expect(revoked).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(revoked).toEqual(['blob:register']);
  });
});
