// The bulk dialog: many employees, a range of the month and the entry to fill their free days with.
import { useMemo, useState } from 'react';
import { emptyWorkTimeEntry, firstDayOfMonth, lastDayOfMonth, matchesSearch } from '../domain';
import type { AppState, Employee, InterfaceLanguage, IsoDate, IsoMonth, WorkTimeEntry, WorkTimeField } from '../domain';
import { DateInput, DecimalField } from '../widgets/form';
import { Modal } from '../widgets/Modal';
import { bulkProblem, departuresInRange, type BulkInput } from './bulkFill';
import { parseHours } from './hoursText';

interface BulkDialogProps {
  company: AppState;
  month: IsoMonth;
  employees: readonly Employee[];
  fields: readonly WorkTimeField[];
  today: IsoDate;
  language: InterfaceLanguage;
  onApply(input: BulkInput): Promise<'done' | 'stopped' | { message: string }>;
  onClose(): void;
}

export function BulkDialog({ company, month, employees, fields, today, onApply, onClose }: BulkDialogProps) {
  const workFields = fields.filter((f) => f.group === 'work');
  const [search, setSearch] = useState('');
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [from, setFrom] = useState<IsoDate | ''>(firstDayOfMonth(month));
  const [to, setTo] = useState<IsoDate | ''>(firstDayOfMonth(month));
  // A typed date that cannot be read counts as missing.
  const [fromValid, setFromValid] = useState(true);
  const [toValid, setToValid] = useState(true);
  const [includeRest, setIncludeRest] = useState(false);
  const [hours, setHours] = useState<Record<string, string>>(() =>
    Object.fromEntries(workFields.map((f) => [f.key, f.key === 'regularHours' ? String(company.standardDailyHours || 8) : '0'])),
  );
  const [note, setNote] = useState('');
  const [message, setMessage] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);

  const listed = useMemo(() => employees.filter((e) => !search.trim() || matchesSearch(e, search)), [employees, search]);
  const ids = [...selected];
  const departures = departuresInRange(company, ids, to || lastDayOfMonth(month));

  const toggle = (id: string) => {
    const next = new Set(selected);
    if (next.has(id)) next.delete(id);
    else next.add(id);
    setSelected(next);
  };

  const input = (): BulkInput => {
    const entry: WorkTimeEntry = { ...emptyWorkTimeEntry('', ''), note };
    for (const f of workFields) entry[f.key] = parseHours(hours[f.key] ?? '');
    return { employeeIds: ids, from: fromValid ? from : '', to: toValid ? to : '', includeRestDays: includeRest, entry };
  };

  const apply = async () => {
    const value = input();
    const problem = bulkProblem(value, month);
    if (problem) {
      setMessage(problem);
      return;
    }
    setBusy(true);
    const result = await onApply(value);
    setBusy(false);
    if (result === 'done') onClose();
    else if (typeof result === 'object') setMessage(result.message);
  };

  return (
    <Modal kicker="Više radnika" title="Grupno uređivanje radnog vremena" onClose={onClose}>
      <form
        className="dialog__form ts-bulk"
        noValidate
        onSubmit={(e) => {
          e.preventDefault();
          void apply();
        }}
      >
        <div className="dialog__body ts-bulk__body">
          <div className="ts-bulk__people">
            <input className="field-input" type="search" placeholder="Pretraži radnika" aria-label="Pretraži radnika" value={search} onChange={(e) => setSearch(e.target.value)} />
            <div className="ts-bulk__select">
              <button type="button" className="button" onClick={() => setSelected(new Set(employees.map((e) => e.id)))}>Odaberi sve</button>
              <button type="button" className="button" onClick={() => setSelected(new Set())}>Poništi odabir</button>
            </div>
            <ul className="ts-bulk__list">
              {listed.map((e) => (
                <li key={e.id}>
                  <label className="ts-bulk__person">
                    <input type="checkbox" checked={selected.has(e.id)} onChange={() => toggle(e.id)} />
                    <span className="ts-name" data-no-translate>{e.name}</span>
                    <span className="ts-code" data-no-translate>{e.code}</span>
                  </label>
                </li>
              ))}
            </ul>
          </div>
          <div className="ts-bulk__entry">
            <div className="form-grid">
              <DateInput label="Od datuma" value={from} onChange={setFrom} onValidityChange={setFromValid} min={firstDayOfMonth(month)} max={lastDayOfMonth(month)} today={today} />
              <DateInput label="Do datuma" value={to} onChange={setTo} onValidityChange={setToValid} min={firstDayOfMonth(month)} max={lastDayOfMonth(month)} today={today} />
            </div>
            <label className="ts-bulk__switch">
              <input type="checkbox" role="switch" checked={includeRest} onChange={(e) => setIncludeRest(e.target.checked)} />
              <span>
                <strong>Uključi vikende i neradne dane</strong>
                <span className="ts-muted">Uobičajeno se grupni unos primjenjuje samo na raspoređene radne dane.</span>
              </span>
            </label>
            <div className="form-grid">
              {workFields.map((f) => (
                <DecimalField key={f.key} label={f.label} value={hours[f.key] ?? ''} onChange={(value) => setHours({ ...hours, [f.key]: value })} />
              ))}
              <label className="form-field form-field--wide">
                <span>Napomena</span>
                <input className="field-input" type="text" value={note} onChange={(e) => setNote(e.target.value)} />
              </label>
            </div>
          </div>
        </div>
        <div className="ts-bulk__summary">
          <strong><span>{selected.size}</span> odabranih radnika</strong>
          <span>Postojeći sati i odsutnosti neće se prepisati. Program će ponuditi unos samo na slobodne dane.</span>
          {departures > 0 && (
            <span className="ts-warning">
              Odabrano razdoblje prelazi datum odjave za <span>{departures}</span> radnika. Dani nakon odjave automatski će se preskočiti.
            </span>
          )}
          {message && <p className="form-error" role="alert">{message}</p>}
        </div>
        <div className="dialog__footer">
          <div className="dialog__buttons">
            <button type="button" className="button" onClick={onClose}>Odustani</button>
            <button type="submit" className="button button--primary" disabled={busy}>Primijeni grupni unos</button>
          </div>
        </div>
      </form>
    </Modal>
  );
}
