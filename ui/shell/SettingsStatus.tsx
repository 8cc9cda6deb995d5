// Where the register lives, shown under the settings.
import { useEffect, useState } from 'react';
import { callHost, failureText, isHostPresent, type DatabaseInfo } from '../data';
import type { AppState } from '../domain';

/** Where the register lives: the database file and its revision with the host, the browser otherwise. */
export function SettingsStatus({ document }: { document: AppState }) {
  const [info, setInfo] = useState<DatabaseInfo | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  useEffect(() => {
    if (!isHostPresent()) return;
    let live = true;
    callHost('database_info').then(
      (result) => {
        if (!live) return;
        setInfo(result);
        setFailure(null);
      },
      (error: unknown) => live && setFailure(failureText(error)),
    );
    return () => {
      live = false;
    };
    // The revision grows with every save, so ask again after each change.
  }, [document]);
  return (
    <div className="settings-status">
      {!isHostPresent() && <p>Preglednik bez aplikacije: podaci se čuvaju u pregledniku.</p>}
      {info && (
        <dl data-testid="database-info">
          <dt>Baza podataka</dt>
          <dd data-no-translate>{info.path}</dd>
          <dt>Revizija</dt>
          <dd>{info.revision ?? '—'}</dd>
        </dl>
      )}
      {failure && <p role="alert">{failure}</p>}
    </div>
  );
}
