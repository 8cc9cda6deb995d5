// Carry-over management: the summary of the carried-over days and the careful forms that
// approve or remove an exception, correct the number or delete it.
import { useState } from 'react';
import { type Employee, type EntitlementCalc, type InterfaceLanguage, type IsoDate } from '../domain';
import { DialogButtons } from '../widgets/DialogButtons';
import { Modal } from '../widgets/Modal';
import { DateInput, Field } from '../widgets/form';
import type { CardActions } from './cardActions';
import {
  canDeleteCarryover,
  canSaveCorrection,
  canSaveException,
  confirmationWordPlaceholder,
  EXCEPTION_BASES,
  initialCarryoverState,
  summaryActions,
  summaryCells,
  summaryNote,
  toCorrect,
  toDelete,
  toException,
  type CarryoverState,
} from './carryoverForm';

interface CarryoverModalProps {
  employee: Employee;
  calc: EntitlementCalc;
  year: number;
  today: IsoDate;
  language: InterfaceLanguage;
  actions: Pick<CardActions, 'correctCarryover' | 'approveException' | 'removeException'>;
  onClose(): void;
}

function ReasonField({ label, placeholder, value, onChange }: { label: string; placeholder: string; value: string; onChange(value: string): void }) {
  return (
    <Field label={label} wide>
      {(id) => <textarea id={id} className="field-input field-textarea" rows={3} placeholder={placeholder} value={value} onChange={(e) => onChange(e.target.value)} />}
    </Field>
  );
}

export function CarryoverModal({ employee, calc, year, today, language, actions, onClose }: CarryoverModalProps) {
  const [state, setState] = useState<CarryoverState>(() => initialCarryoverState(employee, year));
  const [untilValid, setUntilValid] = useState(true);
  const set = (change: Partial<CarryoverState>) => setState((current) => ({ ...current, ...change }));
  const name = employee.name ?? '';

  /** Runs one operation with the busy flag; success closes the modal, anything else keeps the input. */
  const run = async (operation: () => Promise<boolean>) => {
    set({ busy: true });
    let done: boolean;
    try {
      done = await operation();
    } finally {
      set({ busy: false });
    }
    if (done) onClose();
  };

  const yearEnd = `${String(year).padStart(4, '0')}-12-31`;
  const back = (
    <button type="button" className="button" onClick={() => set({ mode: 'summary' })}>
      Natrag
    </button>
  );

  return (
    <Modal kicker="Preneseni godišnji odmor" title={name} onClose={onClose}>
      <div className="dialog__body carryover">
        {state.mode === 'summary' && <Summary employee={employee} calc={calc} year={year} language={language} state={state} setState={setState} run={run} actions={actions} />}
        {state.mode === 'exception' && (
          <div className="carryover__form">
            <p className="form-note form-note--lead">
              Iznimku od redovnog roka 30. lipnja odobrite samo kada za to postoji dokumentirana zakonska osnova. Odobrenje vrijedi od dana unosa i ne mijenja raspored već iskorištenih dana.
            </p>
            <div className="form-grid">
              <Field label="Zakonska osnova">
                {(id) => (
                  <select id={id} className="field-select" value={state.basis} onChange={(e) => set({ basis: e.target.value as CarryoverState['basis'] })}>
                    {EXCEPTION_BASES.map(([value, label]) => (
                      <option key={value} value={value}>
                        {label}
                      </option>
                    ))}
                  </select>
                )}
              </Field>
              <DateInput label="Iznimka vrijedi do" value={state.until} onChange={(until) => set({ until })} onValidityChange={setUntilValid} today={today} min={today} max={yearEnd} />
              <ReasonField label="Obrazloženje ili oznaka dokumenta — obavezno" placeholder="Npr. roditeljski dopust, rješenje broj…" value={state.reason} onChange={(reason) => set({ reason })} />
            </div>
          </div>
        )}
        {state.mode === 'correct' && (
          <div className="carryover__form">
            <p className="form-note form-note--lead">
              Koristite samo ako je broj dana pogrešno uvezen ili upisan. Promjena će se zapisati u kontrolni trag i uskladiti s povezanim radnikom.
            </p>
            <div className="form-grid">
              <Field label="Točan broj prenesenih dana">
                {(id) => <input id={id} className="field-input" type="text" inputMode="numeric" autoComplete="off" value={state.days} onChange={(e) => set({ days: e.target.value })} />}
              </Field>
              <ReasonField label="Razlog ispravka — obavezno" placeholder="Npr. ispravak prema službenoj evidenciji" value={state.reason} onChange={(reason) => set({ reason })} />
            </div>
          </div>
        )}
        {state.mode === 'delete' && (
          <div className="carryover__form">
            <p className="carryover__warning" role="note">
              Ova radnja postavlja preneseni GO na 0 i odmah ga uklanja iz ukupno raspoloživog stanja. Prije promjene program izrađuje sigurnosnu kopiju, a stara vrijednost i razlog ostaju u kontrolnom tragu.
            </p>
            <div className="form-grid">
              <ReasonField label="Razlog brisanja prijenosa — obavezno" placeholder="Npr. prijenos je istekao i ured je zaključio evidenciju" value={state.reason} onChange={(reason) => set({ reason })} />
              <Field label="Za potvrdu upišite samo ime radnika" wide>
                {[
                  (id) => (
                    <input id={id} className="field-input" placeholder={confirmationWordPlaceholder(name)} aria-describedby={`${id}-help`} value={state.word} onChange={(e) => set({ word: e.target.value })} />
                  ),
                  (id) => (
                    <span id={`${id}-help`} className="form-note">
                      Dovoljna je jedna točno upisana riječ iz imena i prezimena.
                    </span>
                  ),
                ]}
              </Field>
            </div>
          </div>
        )}
      </div>
      {state.mode !== 'summary' && (
        <DialogButtons>
          {back}
          {state.mode === 'exception' && (
            <button
              type="button"
              className="button button--primary"
              disabled={!untilValid || !canSaveException(state, today, year)}
              onClick={() => run(() => actions.approveException(state.basis, state.reason.trim(), state.until as IsoDate))}
            >
              Spremi zakonsku iznimku
            </button>
          )}
          {state.mode === 'correct' && (
            <button
              type="button"
              className="button button--primary"
              disabled={!canSaveCorrection(state)}
              onClick={() => run(() => actions.correctCarryover(Number(state.days.trim()), state.reason.trim(), false))}
            >
              Spremi ispravak
            </button>
          )}
          {state.mode === 'delete' && (
            <button type="button" className="button button--danger" disabled={!canDeleteCarryover(state, name)} onClick={() => run(() => actions.correctCarryover(0, state.reason.trim(), true))}>
              Obriši prijenos
            </button>
          )}
        </DialogButtons>
      )}
    </Modal>
  );
}

interface SummaryProps {
  employee: Employee;
  calc: EntitlementCalc;
  year: number;
  language: InterfaceLanguage;
  state: CarryoverState;
  setState(next: CarryoverState): void;
  run(operation: () => Promise<boolean>): Promise<void>;
  actions: Pick<CardActions, 'removeException'>;
}

function Summary({ employee, calc, year, language, state, setState, run, actions }: SummaryProps) {
  const note = summaryNote(employee, calc, year, language);
  const buttons = summaryActions(employee, calc);
  return (
    <>
      <div className="carryover__cells">
        {summaryCells(calc, year, language).map((cell) => (
          <div key={cell.label} className={`card-figure${cell.expired ? ' is-expired' : ''}`}>
            <span className="card-figure__label">{cell.label}</span>
            <strong className="card-figure__value" data-no-translate>{cell.value}</strong>
          </div>
        ))}
      </div>
      <p className={`carryover__note${note.expired ? ' is-expired' : ''}`}>{note.text}</p>
      <div className="carryover__actions">
        <button type="button" className="button" disabled={buttons.exceptionDisabled || state.busy} onClick={() => setState(toException(state, employee))}>
          {buttons.exceptionLabel}
        </button>
        {buttons.removeShown && (
          <button type="button" className="button" disabled={state.busy} onClick={() => run(actions.removeException)}>
            Ukloni zakonsku iznimku
          </button>
        )}
        <button type="button" className="button" disabled={state.busy} onClick={() => setState(toCorrect(state, calc))}>
          Ispravi pogrešan podatak
        </button>
        <button type="button" className="button button--danger" disabled={buttons.deleteDisabled || state.busy} onClick={() => setState(toDelete(state))}>
          Obriši prijenos
        </button>
      </div>
    </>
  );
}

