// The bulk dialog: many employees, a range of the month and the entry to fill their free days with.
import { useMemo, useState } from 'react';
import { emptyWorkTimeEntry, firstDayOfMonth, lastDayOfMonth, matchesSearch } from '../domain';
import type { AppState, Employee, InterfaceLanguage, IsoDate, IsoMonth, WorkTimeField } from '../domain';
import { DateInput } from '../widgets/form';
import { useSaving, type ActionOutcome } from '../dialogs/useSubmit';
import { DialogButtons } from '../widgets/DialogButtons';
import { DialogForm } from '../widgets/DialogForm';
import { Modal } from '../widgets/Modal';
import { bulkProblem, departuresInRange, type BulkInput } from './bulkFill';
import { withTypedHours } from './hoursText';
import { WorkHourFields } from './WorkHourFields';

interface BulkDialogProps {
  company: AppState;
  month: IsoMonth;
  employees: readonly Employee[];
  fields: readonly WorkTimeField[];
  today: IsoDate;
  language: InterfaceLanguage;
  onApply(input: BulkInput): Promise<ActionOutcome>;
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
  const { error: message, busy, attemptAction } = useSaving();

  const listed = useMemo(() => employees.filter((e) => !search.trim() || matchesSearch(e, search)), [employees, search]);
  const ids = [...selected];
  const departures = departuresInRange(company, ids, to || lastDayOfMonth(month));

  const toggle = (id: string) => {
    const next = new Set(selected);
    if (next.has(id)) next.delete(id);
    else next.add(id);
    setSelected(next);
  };

  const apply = () => {
    const entry = withTypedHours({ ...emptyWorkTimeEntry('', ''), note }, workFields, hours);
    const input: BulkInput = { employeeIds: ids, from: fromValid ? from : '', to: toValid ? to : '', includeRestDays: includeRest, entry };
    return attemptAction(bulkProblem(input, month), () => onApply(input), onClose);
  };

  return (
    <Modal kicker="Više radnika" title="Grupno uređivanje radnog vremena" onClose={onClose}>
      <DialogForm className="ts-bulk" onSubmit={apply}>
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
              <WorkHourFields fields={workFields} hours={hours} note={note} onHours={setHours} onNote={setNote} />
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
        <DialogButtons>
          <button type="button" className="button" onClick={onClose}>Odustani</button>
          <button type="submit" className="button button--primary" disabled={busy}>Primijeni grupni unos</button>
        </DialogButtons>
      </DialogForm>
    </Modal>
  );
}
