// The employee form: details, employment, the statutory answers and the extra days, in one dialog.
import { useCallback, useMemo, useState } from 'react';
import type { CompanyData, Employee, EmploymentType, InterfaceLanguage, IsoDate } from '../domain';
import { DialogButtons } from '../widgets/DialogButtons';
import { DialogForm } from '../widgets/DialogForm';
import { Modal } from '../widgets/Modal';
import { DateInput, DecimalField, Field, NumberField, Question, TextField } from '../widgets/form';
import { formatNumber } from '../i18n';
import {
  answersRequired,
  buildEmployee,
  departureNote,
  EMPLOYMENT_TYPES,
  fullEntitlementOf,
  formNumber,
  initialFormValues,
  isLocked,
  oibHint,
  plannedDailyHours,
  storedCarryover,
  validateEmployeeForm,
  withEmploymentType,
  type EmployeeFormValues,
  type FormContext,
} from './employeeFormModel';

interface EmployeeFormProps {
  company: CompanyData;
  employeeId: string | null;
  today: IsoDate;
  onClose(): void;
  onSave(employee: Employee, editing: boolean): void;
  now?: () => number;
  language?: InterfaceLanguage;
}

const DATE_KEYS = ['employmentStart', 'employmentEnd', 'permanentAnnualBonusFrom'] as const;
type DateKey = (typeof DATE_KEYS)[number];
type TextKey = 'name' | 'code' | 'oib' | 'weeklyHours' | 'permanentAnnualBonus' | 'permanentAnnualBonusReason' | 'annualAdjustment' | 'annualAdjustmentReason';

const INVALID_DATE_MESSAGE = 'Upišite ispravan datum u obliku dd. mm. gggg.';

export function EmployeeForm({ company, employeeId, today, onClose, onSave, now = Date.now, language = 'hr' }: EmployeeFormProps) {
  const stored = useMemo(() => company.employees.find((e) => e.id === employeeId), [company, employeeId]);
  const ctx: FormContext = { company, stored, today, language };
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
  // One stable callback per field, so that a date field does not report again on every render.
  const validities = useMemo(
    () => Object.fromEntries(DATE_KEYS.map((key) => [key, validity(key)])) as Record<DateKey, (valid: boolean) => void>,
    [validity],
  );
  const text = (key: TextKey) => ({ value: values[key], onChange: (value: string) => set(key, value) });
  const date = (key: DateKey) => ({ value: values[key], onChange: (value: IsoDate | '') => set(key, value), onValidityChange: validities[key], today });

  const bonus = formNumber(values.permanentAnnualBonus);
  const adjustment = formNumber(values.annualAdjustment);
  const fullEntitlement = fullEntitlementOf(values, company);
  const departure = departureNote(values.employmentEnd, today);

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
      <DialogForm className="employee-form" onSubmit={submit}>
        <div className="dialog__body">
          <section className="form-section">
            <span className="kicker">Radni odnos</span>
            <h3>Podaci o zaposlenju</h3>
            <div className="form-grid">
              <TextField label="Ime i prezime" wide placeholder="PREZIME IME" {...text('name')} />
              <TextField label="Šifra radnika" {...text('code')} />
              <TextField label="OIB / osobni identifikator" placeholder="OIB ili strani osobni identifikator" hint={oibWarning} {...text('oib')} />
              <DateInput label="Datum zaposlenja" {...date('employmentStart')} />
              <DateInput label="Datum odjave" {...date('employmentEnd')} />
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
                <DecimalField label="Ugovoreni sati tjedno" {...text('weeklyHours')} />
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
                <span>Planirano po danu:</span> <strong data-no-translate>{formatNumber(plannedDailyHours(values), language)}</strong> <span>sati.</span>{' '}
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
              <NumberField
                label="Prijenos iz prethodne godine"
                value={storedCarryover(stored)}
                title="Prijenos nastaje samo automatskim otvaranjem nove godine kod iste firme."
              />
              <NumberField label="Trajni dodatak — dana godišnje" {...text('permanentAnnualBonus')} />
              {bonus > 0 && (
                <>
                  <DateInput label="Vrijedi od" {...date('permanentAnnualBonusFrom')} />
                  <NumberField label="Ukupno puno pravo" value={fullEntitlement} />
                  <TextField label="Razlog trajnog dodatka" wide placeholder="Npr. ugovor, pravilnik ili odluka uprave" {...text('permanentAnnualBonusReason')} />
                </>
              )}
              <NumberField label="Godišnja korekcija — dodatni dani" {...text('annualAdjustment')} />
              {adjustment > 0 && (
                <TextField label="Razlog godišnje korekcije" wide placeholder="Vrijedi samo za trenutačnu godinu" {...text('annualAdjustmentReason')} />
              )}
            </div>
            <p className="form-note">
              Trajni dodatak automatski vrijedi i u novim godinama dok ga ured ne postavi na 0. Godišnja korekcija briše se pri otvaranju nove godine.
              Prijenos se ne prenosi od drugog poslodavca.
            </p>
            {departure && <p className="form-note form-note--attention">{departure}</p>}
          </section>
        </div>

        <DialogButtons error={error}>
          <button type="button" className="button" onClick={onClose}>
            Odustani
          </button>
          <button type="submit" className="button button--primary">
            Spremi radnika
          </button>
        </DialogButtons>
      </DialogForm>
    </Modal>
  );
}
