// The company-data form (with the new-company mode) and the linked-companies form.
import { useEffect, useMemo, useState } from 'react';
import { addCompany, currentCompanies, isValidOib, saveLinkSettings } from '../domain';
import type { AppState, CompanyDetails, IsoDate, LinkedCompany } from '../domain';
import { Field, TextField } from '../widgets/form';
import type { RegisterStore } from '../state';
import { Panel, Switch } from './SettingNumber';
import {
  COMPANY_SAVED,
  EMPTY_DETAILS,
  OIB_MISSING_NOTICE,
  companyFormProblem,
  normaliseDetails,
  typedOib,
  withDetails,
  workingDetails,
  type CompanyFormMode,
} from './companyForm';
import { firstLink, linkFor, linkNotice, linkWarning, partnerChoices, sharedEmployees } from './linkedCompanies';

interface CompanyFormProps {
  store: RegisterStore;
  document: AppState;
  today: IsoDate;
  onCompanyAdded(): void;
}

type Message = { kind: 'error' | 'saved'; text: string } | null;

const TEXT_FIELDS: ReadonlyArray<{ key: keyof CompanyDetails; label: string; placeholder?: string }> = [
  { key: 'shortName', label: 'Kratki naziv firme *', placeholder: 'Npr. Moja firma' },
  { key: 'legalName', label: 'Puni pravni naziv *', placeholder: 'Puni naziv iz registra' },
];
const ADDRESS_FIELDS: ReadonlyArray<{ key: keyof CompanyDetails; label: string }> = [
  { key: 'address', label: 'Ulica i kućni broj *' },
  { key: 'postalCode', label: 'Poštanski broj *' },
  { key: 'city', label: 'Sjedište / grad *' },
];

export function CompanyForm({ store, document, today, onCompanyAdded }: CompanyFormProps) {
  const stored = useMemo(() => workingDetails(document), [document]);
  const [mode, setMode] = useState<CompanyFormMode>('edit');
  const [details, setDetails] = useState<CompanyDetails>(stored);
  const [message, setMessage] = useState<Message>(null);
  const storedKey = JSON.stringify(stored) + document.activeCompanyId;
  // The working copy is taken afresh when the stored details or the active company change.
  useEffect(() => {
    if (mode === 'edit') setDetails(stored);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [storedKey]);

  const set = (key: keyof CompanyDetails, value: string) => {
    setDetails((d) => ({ ...d, [key]: key === 'oib' ? typedOib(value) : value }));
    setMessage(null);
  };

  const save = () => {
    const normal = normaliseDetails(details);
    const latest = store.getDocument();
    const problem = companyFormProblem(normal, mode, latest);
    if (problem) {
      setMessage({ kind: 'error', text: problem });
      return;
    }
    if (mode === 'new') {
      store.setDocument(addCompany(latest, normal, { now: new Date(), today }));
      setMode('edit');
      onCompanyAdded();
    } else {
      store.updateDocument((c) => withDetails(c, normal), { action: 'Promijenjeni podaci firme', detail: `${normal.shortName} · OIB ${normal.oib}` });
      setDetails(normal);
    }
    setMessage({ kind: 'saved', text: COMPANY_SAVED });
  };

  const actions =
    mode === 'edit' ? (
      <>
        <button
          type="button"
          className="button"
          onClick={() => {
            setMode('new');
            setDetails(EMPTY_DETAILS);
            setMessage(null);
          }}
        >
          + Dodaj poduzeće
        </button>
        <button type="submit" form="company-form" className="button button--primary">
          Spremi podatke firme
        </button>
      </>
    ) : (
      <>
        <button
          type="button"
          className="button"
          onClick={() => {
            setMode('edit');
            setDetails(stored);
            setMessage(null);
          }}
        >
          Odustani
        </button>
        <button type="submit" form="company-form" className="button button--primary">
          Spremi novo poduzeće
        </button>
      </>
    );

  const oibInvalid = details.oib !== '' && !isValidOib(details.oib);
  return (
    <Panel kicker="Osnovni podaci" title="Firma i razdoblje" wide actions={actions}>
      <form
        id="company-form"
        className="company-form"
        noValidate
        onSubmit={(e) => {
          e.preventDefault();
          save();
        }}
      >
        {TEXT_FIELDS.map((f) => (
          <TextField key={f.key} label={f.label} placeholder={f.placeholder} value={details[f.key]} onChange={(v) => set(f.key, v)} />
        ))}
        {/* Eleven digits at most, counted after the spaces and letters are dropped (typedOib). */}
        <Field label="OIB firme *">
          {(id) => (
            <input
              id={id}
              className={`field-input${oibInvalid ? ' field-input--invalid' : ''}`}
              inputMode="numeric"
              placeholder="11 znamenki"
              aria-invalid={oibInvalid}
              value={details.oib}
              onChange={(e) => set('oib', e.target.value)}
            />
          )}
        </Field>
        {ADDRESS_FIELDS.map((f) => (
          <TextField key={f.key} label={f.label} value={details[f.key]} onChange={(v) => set(f.key, v)} />
        ))}
        <Field label="E-mail *">
          {(id) => <input id={id} className="field-input" type="email" value={details.email} onChange={(e) => set('email', e.target.value)} />}
        </Field>
        <TextField label="Telefon" value={details.phone} onChange={(v) => set('phone', v)} />
        <TextField label="IBAN" placeholder="HR…" value={details.iban} onChange={(v) => set('iban', v)} />
        <div className="company-form__messages">
          {message?.kind === 'error' && (
            <p className="form-error" role="alert">
              {message.text}
            </p>
          )}
          {message?.kind === 'saved' && (
            <p className="form-success" role="status">
              {message.text}
            </p>
          )}
          {!message && !isValidOib(workingDetails(document).oib ?? '') && <p className="settings-notice">{OIB_MISSING_NOTICE}</p>}
        </div>
        <Field label="Poslovna godina">
          {(id) => <input id={id} className="field-input" readOnly value={String(document.year)} />}
        </Field>
        <p className="settings-help company-form__year">Stanje se automatski računa prema današnjem datumu.</p>
      </form>
    </Panel>
  );
}

export function LinkedCompaniesForm({ store, document }: { store: RegisterStore; document: AppState }) {
  const [link, setLink] = useState<LinkedCompany | null>(() => firstLink(document));
  useEffect(() => setLink(firstLink(store.getDocument())), [document.activeCompanyId, store]);

  const save = (next: LinkedCompany) => {
    setLink(next);
    store.setDocument(saveLinkSettings(store.getDocument(), next));
  };
  const partner = link ? currentCompanies(document).find((c) => c.id === link.companyId) : undefined;
  const counts = partner ? sharedEmployees(document, partner.data) : { shared: 0, differing: 0 };
  const off = !link || !link.enabled;
  const SWITCHES: ReadonlyArray<{ key: 'syncLeave' | 'syncSick' | 'syncUnexcused' | 'checkTimesheets'; label: string }> = [
    { key: 'syncLeave', label: 'Automatski usklađuj godišnje odmore' },
    { key: 'syncSick', label: 'Automatski usklađuj bolovanja' },
    { key: 'syncUnexcused', label: 'Automatski usklađuj neopravdane izostanke' },
    { key: 'checkTimesheets', label: 'Provjeravaj evidencije radnog vremena' },
  ];
  return (
    <Panel kicker="Zajednički radnici" title="Povezana poduzeća">
      <Switch label="Uključi povezana poduzeća" checked={!!link?.enabled} disabled={!link} onChange={(on) => link && save({ ...link, enabled: on })} />
      <Field label="Povezano poduzeće">
        {(id) => (
          <select
            id={id}
            className="field-input"
            value={link?.companyId ?? ''}
            onChange={(e) => {
              const chosen = e.target.value;
              if (!chosen) setLink(null);
              else save(linkFor(store.getDocument(), chosen));
            }}
          >
            <option value="">Odaberite poduzeće</option>
            {partnerChoices(document).map((c) => (
              <option key={c.id} value={c.id} data-no-translate>
                {c.name}
              </option>
            ))}
          </select>
        )}
      </Field>
      {link && (
        <div className={`linked-settings${off ? ' linked-settings--off' : ''}`}>
          <Field label="Uloga odabranog poduzeća">
            {(id) => (
              <select id={id} className="field-input" disabled={off} value={link.role} onChange={(e) => save({ ...link, role: e.target.value as LinkedCompany['role'] })}>
                <option value="maticni">Matični poslodavac</option>
                <option value="dodatni">Dodatni poslodavac</option>
              </select>
            )}
          </Field>
          {SWITCHES.map((s) => (
            <Switch key={s.key} label={s.label} checked={link[s.key] === true} disabled={off} onChange={(on) => save({ ...link, [s.key]: on })} />
          ))}
          <p className="settings-notice">{linkNotice(link.enabled !== false, counts.shared, counts.differing)}</p>
          {counts.differing > 0 && <p className="settings-warning">{linkWarning(counts.shared, counts.differing)}</p>}
        </div>
      )}
    </Panel>
  );
}
