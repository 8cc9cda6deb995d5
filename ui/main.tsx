import { StrictMode, useEffect, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { callHost, isHostPresent } from './data/host';
import './styles/app.css';

interface DatabaseInfo {
  path: string;
  updatedAt: string | null;
  revision: number | null;
}

function StartPage() {
  const [info, setInfo] = useState<DatabaseInfo | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  useEffect(() => {
    if (!isHostPresent()) return;
    callHost<DatabaseInfo>('database_info').then(setInfo, (e: unknown) => setFailure(String((e as Error).message ?? e)));
  }, []);
  return (
    <main className="start-page">
      <h1>ORVENTA Dovrika</h1>
      {!isHostPresent() && <p>Preglednik bez aplikacije: podaci se čuvaju u pregledniku.</p>}
      {info && (
        <dl data-testid="database-info">
          <dt>Baza podataka</dt>
          <dd data-no-translate>{info.path}</dd>
          <dt>Revizija</dt>
          <dd>{info.revision ?? '—'}</dd>
          <dt>Zadnja promjena</dt>
          <dd>{info.updatedAt ?? '—'}</dd>
        </dl>
      )}
      {failure && <p role="alert">{failure}</p>}
    </main>
  );
}

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <StartPage />
  </StrictMode>,
);
