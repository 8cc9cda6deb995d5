// The final-settlement panel: marking the unused days of a departed employee as paid out,
// cancelling such a mark, and moving the settled employee to the archive.
import { useState } from 'react';
import { INVALID_GROSS_AMOUNT, parseGrossAmount } from '../domain';
import { Field, TextField } from '../widgets/form';
import type { SettlementView } from './settlementModel';

interface SettlementPanelProps {
  view: SettlementView;
  onRecord(grossAmount: number | undefined, documentNumber: string, note: string): Promise<boolean>;
  onCancel(payoutId: string): Promise<boolean>;
  onArchive(): Promise<boolean>;
}

export function SettlementPanel({ view, onRecord, onCancel, onArchive }: SettlementPanelProps) {
  const [amount, setAmount] = useState('');
  const [documentNumber, setDocumentNumber] = useState('');
  const [note, setNote] = useState('');
  const [busy, setBusy] = useState(false);
  const disabled = !view.payoutAllowed || busy;

  const run = async (action: () => Promise<boolean>) => {
    setBusy(true);
    try {
      return await action();
    } finally {
      setBusy(false);
    }
  };

  const record = async () => {
    const gross = parseGrossAmount(amount);
    if (gross !== undefined && !(Number.isFinite(gross) && gross >= 0)) {
      window.alert(INVALID_GROSS_AMOUNT);
      return;
    }
    if (await run(() => onRecord(gross, documentNumber.trim(), note.trim()))) {
      setAmount('');
      setDocumentNumber('');
      setNote('');
    }
  };

  return (
    <section className="card-section card-settlement" aria-labelledby="card-settlement-heading">
      <div className="card-section__title">
        <div>
          <span className="kicker">Završni obračun</span>
          <h3 id="card-settlement-heading">Naknada za neiskorišteni GO</h3>
        </div>
        <span className="card-settlement__paid">{view.paidOut}</span>
      </div>
      {view.line.kind === 'payable' ? (
        <p className="card-settlement__line">
          {view.line.before}
          <strong>{view.line.days}</strong>
          {view.line.after}
        </p>
      ) : (
        <p className={`card-settlement__line${view.line.kind === 'warning' ? ' is-warning' : ''}`}>{view.line.text}</p>
      )}
      <fieldset className="card-settlement__fields" disabled={disabled}>
        <Field label="Bruto iznos, EUR — neobvezno">
          {(id) => (
            <input id={id} className="field-input" inputMode="decimal" placeholder="npr. 245,00" value={amount} onChange={(e) => setAmount(e.target.value)} />
          )}
        </Field>
        <TextField label="Broj obračuna / dokumenta — neobvezno" value={documentNumber} onChange={setDocumentNumber} />
        <TextField label="Napomena — neobvezno" value={note} onChange={setNote} />
      </fieldset>
      <button type="button" className="button button--primary" disabled={disabled} onClick={record}>
        {view.buttonLabel}
      </button>
      {view.history.length > 0 && (
        <ul className="card-settlement__history">
          {view.history.map((row) => (
            <li key={row.id} className={row.cancelled ? 'is-cancelled' : undefined}>
              <div>
                <span className="card-settlement__main">{row.main}</span>
                <span className="card-settlement__status">
                  {row.status}
                  {row.note && (
                    <>
                      {' · '}
                      <span data-no-translate>{row.note}</span>
                    </>
                  )}
                </span>
              </div>
              {!row.cancelled && (
                <button type="button" className="button button--small" disabled={busy} onClick={() => run(() => onCancel(row.id))}>
                  Poništi oznaku
                </button>
              )}
            </li>
          ))}
        </ul>
      )}
      {view.archive && (
        <div className="card-settlement__archive">
          {view.archive.ready ? (
            <button type="button" className="button" disabled={busy} onClick={() => run(onArchive)}>
              Arhiviraj radnika
            </button>
          ) : (
            <span className="chip chip--warning">{view.archive.status}</span>
          )}
        </div>
      )}
    </section>
  );
}
