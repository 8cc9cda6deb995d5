import { useCallback, useId, useMemo, useState, type ReactNode } from 'react';
import type { CompanyData, Employee, EmploymentType, IsoDate } from '../domain';
import { DateField } from '../widgets/DateField';
import { Modal } from '../widgets/Modal';
import {
  answersRequired,
  buildEmployee,
  EMPLOYMENT_TYPES,
  formNumber,
  initialFormValues,
  isLocked,
  oibHint,
  plannedDailyHours,
  validateEmployeeForm,
  withEmploymentType,
  type Answer,
  type EmployeeFormValues,
  type FormContext,
} from './employeeForm';

export interface EmployeeFormProps {
  company: CompanyData;
  employeeId: string | null;
  today: IsoDate;
  onClose(): void;
  onSave(employee: Employee, editing: boolean): void;
  now?: () => number;
}

type DateKey = 'employmentStart' | 'employmentEnd' | 'permanentAnnualBonusFrom';

export const INVALID_DATE_MESSAGE = 'Upišite ispravan datum u obliku dd. mm. gggg.';

export function EmployeeForm({ company, employeeId, today, onClose, onSave, now = Date.now }: EmployeeFormProps) {
  const stored = useMemo(() => company.employees.find((e) => e.id === employeeId), [company, employeeId]);
  const ctx: FormContext = { company, stored, today };
  const [values, setValues] = useState<EmployeeFormValues>(() => initialFormValues(ctx));
  const [error, setError] = useState<string | null>(null);
  const [badDates, setBadDates] = useState<Record<DateKey, boolean>>({
    employmentStart: false,
    employmentEnd: false,
    permanentAnnualBonusFrom: false,
  });
  const locked = isLocked(ctx);
  const oibWarning = oibHint(values.oib);
  const required = answersRequired(values, ctx);

  const set = <K extends keyof EmployeeFormValues>(key: K, value: EmployeeFormValues[K]) => setValues((v) => ({ ...v, [key]: value }));
  const validity = useCallback(
    (key: DateKey) => (valid: boolean) => setBadDates((current) => (current[key] === !valid ? current : { ...current, [key]: !valid })),
    [],
  );
  const startValidity = useMemo(() => validity('employmentStart'), [validity]);
  const endValidity = useMemo(() => validity('employmentEnd'), [validity]);
  const fromValidity = useMemo(() => validity('permanentAnnualBonusFrom'), [validity]);

  const bonus = formNumber(values.permanentAnnualBonus);
  const adjustment = formNumber(values.annualAdjustment);
  const fullEntitlement = Math.max(20, typeof company.defaultAnnualDays === 'number' ? company.defaultAnnualDays : 20) + bonus;
  const maxHours = values.employmentType === 'dodatni' ? 8 : 48;

  const submit = () => {
    const shownBonus = bonus > 0;
    const typedWrong = badDates.employmentStart || badDates.employmentEnd || (shownBonus && badDates.permanentAnnualBonusFrom);
    const refusal = typedWrong ? INVALID_DATE_MESSAGE : validateEmployeeForm(values, ctx);
    if (refusal) {
      setError(refusal);
      return;
    }
    setError(null);
    onSave(buildEmployee(values, ctx, now()), !!stored);
  };

  const stateLine = locked
    ? 'Radnik je odjavljen — podaci su zaključani i služe samo za pregled.'
    : required
      ? 'Oba odgovora obvezna su prije spremanja radnika.'
      : 'Za ovog dugogodišnjeg radnika unos nije obvezan i ne mijenja sadašnje pravo.';

  return (
    <Modal kicker={stored ? 'Podaci radnika' : 'Novi radnik'} title={stored ? 'Uredi radnika' : 'Dodaj radnika'} onClose={onClose}>
      <form
        className="dialog__form employee-form"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        <div className="dialog__body">
          <section className="form-section">
            <span className="kicker">Radni odnos</span>
            <h3>Podaci o zaposlenju</h3>
            <div className="form-grid">
              <Field label="Ime i prezime" wide>
                {(id) => (
                  <input id={id} className="field-input" value={values.name} placeholder="PREZIME IME" onChange={(e) => set('name', e.target.value)} />
                )}
              </Field>
              <Field label="Šifra radnika">
                {(id) => <input id={id} className="field-input" value={values.code} onChange={(e) => set('code', e.target.value)} />}
              </Field>
              <Field label="OIB / osobni identifikator">
                {(id) => (
                  <input
                    id={id}
                    className="field-input"
                    value={values.oib}
                    placeholder="OIB ili strani osobni identifikator"
                    aria-describedby={oibWarning ? `${id}-hint` : undefined}
                    onChange={(e) => set('oib', e.target.value)}
                  />
                )}
                {(id) =>
                  oibWarning && (
                    <span className="form-hint" id={`${id}-hint`}>
                      {oibWarning}
                    </span>
                  )
                }
              </Field>
              <Field label="Datum zaposlenja">
                {(id) => (
                  <DateField
                    id={id}
                    label="Datum zaposlenja"
                    value={values.employmentStart}
                    onChange={(date) => set('employmentStart', date)}
                    onValidityChange={startValidity}
                    today={() => today}
                  />
                )}
              </Field>
              <Field label="Datum odjave">
                {(id) => (
                  <DateField
                    id={id}
                    label="Datum odjave"
                    value={values.employmentEnd}
                    onChange={(date) => set('employmentEnd', date)}
                    onValidityChange={endValidity}
                    today={() => today}
                  />
                )}
              </Field>
            </div>
            <fieldset className="form-box">
              <legend>Radno vrijeme u ovoj firmi</legend>
              <div className="form-grid form-grid--three">
                <Field label="Vrsta zaposlenja">
                  {(id) => (
                    <select
                      id={id}
                      className="field-select"
                      value={values.employmentType}
                      onChange={(e) => setValues((v) => withEmploymentType(v, e.target.value as EmploymentType))}
                    >
                      {EMPLOYMENT_TYPES.map((type) => (
                        <option key={type.value} value={type.value}>
                          {type.label}
                        </option>
                      ))}
                    </select>
                  )}
                </Field>
                <Field label="Ugovoreni sati tjedno">
                  {(id) => (
                    <input
                      id={id}
                      className="field-input"
                      type="number"
                      min={0.25}
                      step={0.25}
                      max={maxHours}
                      value={values.weeklyHours}
                      onChange={(e) => set('weeklyHours', e.target.value)}
                    />
                  )}
                </Field>
                <Field label="Radnih dana tjedno">
                  {(id) => (
                    <select id={id} className="field-select" value={values.workweekDays} onChange={(e) => set('workweekDays', e.target.value as '5' | '6')}>
                      <option value="5">5 dana</option>
                      <option value="6">6 dana</option>
                    </select>
                  )}
                </Field>
              </div>
              <p className="form-note">
                <span>Planirano po danu:</span> <strong data-no-translate>{plannedDailyHours(values)}</strong> <span>sati.</span>{' '}
                <span>Ovaj podatak određuje sate godišnjeg i bolovanja u Evidencijama.</span>
              </p>
            </fieldset>
          </section>

          <section className="form-section">
            <span className="kicker">Godišnji odmor</span>
            <h3>Podaci godišnjeg odmora</h3>
            <fieldset className={`form-box${locked ? ' is-locked' : ''}`}>
              <legend>Podaci za zakonski obračun</legend>
              <p className={`form-note form-note--lead${required && !locked ? ' is-required' : ''}`}>{stateLine}</p>
              <Question
                text="Je li radnik radio kod drugog poslodavca u kalendarskoj godini u kojoj je zaposlen kod nas?"
                value={values.workedForAnotherEmployer}
                disabled={locked}
                onAnswer={(answer) => set('workedForAnotherEmployer', answer)}
              />
              <Question
                text="Je li ovo prvo zaposlenje ili je prekid između dva radna odnosa bio duži od osam dana?"
                value={values.sixMonthWaiting}
                disabled={locked}
                onAnswer={(answer) => set('sixMonthWaiting', answer)}
              />
              <p className="form-note">Godišnji od prethodnog poslodavca ne prenosi se u ovu firmu.</p>
            </fieldset>
            <div className="form-grid">
              <Field label="Prijenos iz prethodne godine">
                {(id) => (
                  <input
                    id={id}
                    className="field-input"
                    type="number"
                    disabled
                    value={Math.max(0, typeof stored?.carryover === 'number' ? stored.carryover : 0)}
                    title="Prijenos nastaje samo automatskim otvaranjem nove godine kod iste firme."
                  />
                )}
              </Field>
              <Field label="Trajni dodatak — dana godišnje">
                {(id) => (
                  <input
                    id={id}
                    className="field-input"
                    type="number"
                    min={0}
                    step={1}
                    value={values.permanentAnnualBonus}
                    onChange={(e) => set('permanentAnnualBonus', e.target.value)}
                  />
                )}
              </Field>
              {bonus > 0 && (
                <>
                  <Field label="Vrijedi od">
                    {(id) => (
                      <DateField
                        id={id}
                        label="Vrijedi od"
                        value={values.permanentAnnualBonusFrom}
                        onChange={(date) => set('permanentAnnualBonusFrom', date)}
                        onValidityChange={fromValidity}
                        today={() => today}
                      />
                    )}
                  </Field>
                  <Field label="Ukupno puno pravo">
                    {(id) => <input id={id} className="field-input" type="number" disabled value={fullEntitlement} />}
                  </Field>
                  <Field label="Razlog trajnog dodatka" wide>
                    {(id) => (
                      <input
                        id={id}
                        className="field-input"
                        value={values.permanentAnnualBonusReason}
                        placeholder="Npr. ugovor, pravilnik ili odluka uprave"
                        onChange={(e) => set('permanentAnnualBonusReason', e.target.value)}
                      />
                    )}
                  </Field>
                </>
              )}
              <Field label="Godišnja korekcija — dodatni dani">
                {(id) => (
                  <input
                    id={id}
                    className="field-input"
                    type="number"
                    min={0}
                    step={1}
                    value={values.annualAdjustment}
                    onChange={(e) => set('annualAdjustment', e.target.value)}
                  />
                )}
              </Field>
              {adjustment > 0 && (
                <Field label="Razlog godišnje korekcije" wide>
                  {(id) => (
                    <input
                      id={id}
                      className="field-input"
                      value={values.annualAdjustmentReason}
                      placeholder="Vrijedi samo za trenutačnu godinu"
                      onChange={(e) => set('annualAdjustmentReason', e.target.value)}
                    />
                  )}
                </Field>
              )}
            </div>
            <p className="form-note">
              Trajni dodatak automatski vrijedi i u novim godinama dok ga ured ne postavi na 0. Godišnja korekcija briše se pri otvaranju nove godine.
              Prijenos se ne prenosi od drugog poslodavca.
            </p>
            {values.employmentEnd && (
              <p className="form-note form-note--attention">Radnik će nakon spremanja biti prikazan među odjavljenima, a njegova povijest ostaje sačuvana.</p>
            )}
          </section>
        </div>

        <div className="dialog__footer">
          {error && (
            <p className="form-error" role="alert">
              {error}
            </p>
          )}
          <div className="dialog__buttons">
            <button type="button" className="button" onClick={onClose}>
              Odustani
            </button>
            <button type="submit" className="button button--primary">
              Spremi radnika
            </button>
          </div>
        </div>
      </form>
    </Modal>
  );
}

type FieldPart = (id: string) => ReactNode;

/** A label and its control; a second part (a hint) may follow the control. */
function Field({ label, wide = false, children }: { label: string; wide?: boolean; children: FieldPart | [FieldPart, FieldPart] }) {
  const id = useId();
  const [control, after] = Array.isArray(children) ? children : [children, undefined];
  return (
    <div className={`form-field${wide ? ' form-field--wide' : ''}`}>
      <label htmlFor={id}>{label}</label>
      {control(id)}
      {after?.(id)}
    </div>
  );
}

function Question({ text, value, disabled, onAnswer }: { text: string; value: Answer; disabled: boolean; onAnswer(answer: Answer): void }) {
  return (
    <div className="question" role="group" aria-label={text}>
      <p className="question__text">{text}</p>
      <div className="question__answers">
        {(['da', 'ne'] as const).map((answer) => (
          <button
            key={answer}
            type="button"
            className={`answer-button${value === answer ? ' is-chosen' : ''}`}
            aria-pressed={value === answer}
            disabled={disabled}
            onClick={() => onAnswer(answer)}
          >
            {value === answer && '✓ '}
            {answer === 'da' ? 'Da' : 'Ne'}
          </button>
        ))}
      </div>
    </div>
  );
}
