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
    ['Disk je pun.', 'The disk is full.'],
    ['Mapa kopija je samo za čitanje: /k/kopije', 'The backup folder is read-only: /k/kopije'],
    ['/k/kopije nije mapa.', '/k/kopije is not a folder.'],
    ['Kopija u mapu sigurnosnih kopija nije napravljena: Disk je pun.', 'The copy to the backup folder was not made: The disk is full.'],
  ])('reads the host text "%s" in English', (text, english) => {
    expect(translateText(text, 'en')).toBe(english);
  });
});
