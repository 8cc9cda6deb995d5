// @vitest-environment happy-dom
// Saving a workbook through the host's save dialog or as a download in a plain browser.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { XLSX_MEDIA_TYPE, type DovrikaHost } from '../data';
import { exportWorkbook, workbookFileName } from './exportWorkbook';
import type { ReportSheet } from './xlsx';

const sheets: ReportSheet[] = [{ name: 'Bolovanja', title: 'Evidencija bolovanja', headers: ['Radnik'], rows: [['Ana']] }];

function fakeHost(answer: (args: Record<string, unknown>) => Promise<unknown>) {
  const calls: Array<[string, Record<string, unknown>]> = [];
  const host: DovrikaHost = {
    invoke: async (command, args) => {
      calls.push([command, args]);
      return answer(args);
    },
    chooseFolder: async () => null,
    message: async () => 'OK',
  };
  window.dovrikaHost = host;
  return calls;
}

afterEach(() => {
  delete window.dovrikaHost;
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe('workbookFileName', () => {
  it.each([
    ['ORVENTA_absence_2026', 'ORVENTA_absence_2026.xlsx'],
    ['ORVENTA_absence_2026.xlsx', 'ORVENTA_absence_2026.xlsx'],
    ['ORVENTA_absence_2026.XLSX', 'ORVENTA_absence_2026.XLSX.xlsx'],
    ['izvoz.xls', 'izvoz.xls.xlsx'],
  ])('%s is saved as %s', (given, saved) => {
    expect(workbookFileName(given)).toBe(saved);
  });
});

describe('exportWorkbook in the desktop host', () => {
  it('hands the package bytes and the file name to save_export_file', async () => {
    const calls = fakeHost(async () => '/home/ured/ORVENTA_sick_2026.xlsx');
    await exportWorkbook('ORVENTA_sick_2026', sheets);
    expect(calls).toHaveLength(1);
    const [command, args] = calls[0]!;
    expect(command).toBe('save_export_file');
    expect(args.suggestedName).toBe('ORVENTA_sick_2026.xlsx');
    const bytes = args.bytes as number[];
    expect(Array.isArray(bytes)).toBe(true);
    expect(bytes.slice(0, 4)).toEqual([0x50, 0x4b, 0x03, 0x04]);
    expect(bytes.every((byte) => Number.isInteger(byte) && byte >= 0 && byte <= 255)).toBe(true);
  });

  it('completes quietly when the user cancels the dialog', async () => {
    fakeHost(async () => null);
    await expect(exportWorkbook('x', sheets)).resolves.toBeUndefined();
  });

  it('fails with the host failure text', async () => {
    fakeHost(async () => {
      throw new Error('Permission denied');
    });
    await expect(exportWorkbook('x', sheets)).rejects.toThrow('Permission denied');
  });

  it('fails without calling the host when the workbook cannot be built', async () => {
    const calls = fakeHost(async () => null);
    await expect(exportWorkbook('x', [])).rejects.toThrow('Radna knjiga mora imati barem jedan list.');
    expect(calls).toEqual([]);
  });
});

describe('exportWorkbook in a plain browser', () => {
  let created: Blob[];
  let revoked: string[];
  beforeEach(() => {
    created = [];
    revoked = [];
    vi.spyOn(URL, 'createObjectURL').mockImplementation((blob) => {
      created.push(blob as Blob);
      return 'blob:workbook';
    });
    vi.spyOn(URL, 'revokeObjectURL').mockImplementation((url) => void revoked.push(url));
  });

  it('downloads the package through a temporary link and releases it after a second', async () => {
    vi.useFakeTimers();
    const clicked: Array<{ href: string; download: string; attached: boolean }> = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      clicked.push({ href: this.href, download: this.download, attached: document.body.contains(this) });
    });
    await exportWorkbook('ORVENTA_sick_2026', sheets);
    expect(clicked).toEqual([{ href: 'blob:workbook', download: 'ORVENTA_sick_2026.xlsx', attached: true }]);
    expect(document.querySelectorAll('a')).toHaveLength(0);
    expect(created[0]!.type).toBe(XLSX_MEDIA_TYPE);
    const head = new Uint8Array(await created[0]!.slice(0, 2).arrayBuffer());
    expect([...head]).toEqual([0x50, 0x4b]);
    vi.advanceTimersByTime(999);
    expect(revoked).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(revoked).toEqual(['blob:workbook']);
  });
});
