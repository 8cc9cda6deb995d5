// @vitest-environment happy-dom
import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import type { BackupStorageInfo } from '../data';
import { translateText } from '../i18n/translate';
import { ExternalCopyWarning } from './ExternalCopyWarning';
import { externalCopyWarning } from './externalCopyStatus';

const info = (fields: Partial<BackupStorageInfo>): BackupStorageInfo =>
  ({ databasePath: '/d/lumeta.sqlite3', backupDirectory: null, lastExternalBackupAt: null, lastExternalBackupFile: null, lastError: null, ...fields });

afterEach(cleanup);

describe('a failing copy to the backup folder', () => {
  it.each<[string, BackupStorageInfo | null, string | null]>([
    ['no storage information', null, null],
    ['no folder chosen', info({ lastError: 'staro' }), null],
    ['copies that succeed', info({ backupDirectory: '/k', lastError: null }), null],
    ['a full disk', info({ backupDirectory: '/k', lastError: 'Disk je pun.' }), 'Kopija u mapu sigurnosnih kopija nije napravljena: Disk je pun.'],
  ])('warns or not with %s', (_case, storage, warning) => {
    expect(externalCopyWarning(storage)).toBe(warning);
  });

  it('is shown in the top bar as an alert', () => {
    render(<ExternalCopyWarning info={info({ backupDirectory: '/k', lastError: 'Mapa kopija je samo za čitanje: /k' })} />);
    expect(screen.getByRole('alert').textContent).toBe('Kopija u mapu sigurnosnih kopija nije napravljena: Mapa kopija je samo za čitanje: /k');
  });

  it.each<[string, string]>([
    ['Disk je pun, pa se podaci ne mogu zapisati; oslobodite prostor na disku i pokušajte ponovno', 'The disk is full, so the data cannot be written; free some space on the disk and try again'],
    ['Mapa kopija je samo za čitanje, pa se kopija u nju ne može zapisati; odaberite drugu mapu', 'The backup folder is read-only, so no copy can be written into it; choose another folder'],
    ['Mapa kopija /k/kopije nije mapa', 'The backup folder /k/kopije is not a folder'],
    [
      'Kopija u mapu sigurnosnih kopija nije napravljena: Disk je pun, pa se podaci ne mogu zapisati; oslobodite prostor na disku i pokušajte ponovno',
      'The copy to the backup folder was not made: The disk is full, so the data cannot be written; free some space on the disk and try again',
    ],
  ])('reads the host text "%s" in English', (text, english) => {
    expect(translateText(text, 'en')).toBe(english);
  });
});
