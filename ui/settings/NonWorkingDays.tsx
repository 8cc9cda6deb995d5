// The public holidays and non-working days of the business year, with the add dialog and removal.
import { useState } from 'react';
import { firstDayOfYear, formatDate } from '../domain';
import type { CompanyData, Holiday, InterfaceLanguage, IsoDate } from '../domain';
import { DateField } from '../widgets/DateField';
import { DialogButtons } from '../widgets/DialogButtons';
import { Modal } from '../widgets/Modal';
import { Panel } from './SettingNumber';
import { holidaysOfYear } from './nonWorkingDaysModel';

export function NonWorkingDaysPanel({ company, language, onAdd, onRemove }: { company: CompanyData; language: InterfaceLanguage; onAdd(): void; onRemove(day: Holiday): void }) {
  const days = holidaysOfYear(company);
  return (
    <Panel
      kicker="Neradni dani"
      title={`Praznici ${company.year}.`}
      wide
      actions={
        <button type="button" className="button" onClick={onAdd}>
          + Novi neradni dan
        </button>
      }
    >
      <div className="holiday-cards">
        {days.map((day) => (
          <div className="holiday-card" key={day.date}>
            <span className="holiday-card__date">{formatDate(day.date, language)}</span>
            <span className="holiday-card__name">{day.name}</span>
            <button type="button" className="holiday-card__remove" aria-label={`Ukloni ${day.name}`} title="Ukloni" onClick={() => onRemove(day)}>
              ×
            </button>
          </div>
        ))}
      </div>
    </Panel>
  );
}

interface AddDayDialogProps {
  company: CompanyData;
  language: InterfaceLanguage;
  initialDate: IsoDate | '';
  /** Answers the refusal to show, or nothing when the day was added. */
  onSave(date: IsoDate | '', name: string): string | undefined;
  onClose(date: IsoDate | ''): void;
}

export function AddDayDialog({ company, language, initialDate, onSave, onClose }: AddDayDialogProps) {
  const [date, setDate] = useState<IsoDate | ''>(initialDate || firstDayOfYear(company.year));
  const [name, setName] = useState('');
  const [error, setError] = useState<string | null>(null);
  return (
    <Modal kicker="Kalendar" title="Dodaj neradni dan" size="small" onClose={() => onClose(date)}>
      <form
        onSubmit={(e) => {
          e.preventDefault();
          const problem = onSave(date, name);
          if (problem) setError(problem);
        }}
      >
        <div className="dialog__body">
          <div className="form-field">
            <label>Datum</label>
            <DateField
              label="Datum"
              value={date}
              language={language}
              onChange={(v) => {
                setDate(v);
                setError(null);
              }}
            />
          </div>
          <div className="form-field">
            <label htmlFor="holiday-name">Naziv</label>
            <input
              id="holiday-name"
              className="field-input"
              value={name}
              onChange={(e) => {
                setName(e.target.value);
                setError(null);
              }}
            />
          </div>
          {error && (
            <p className="form-error" role="alert">
              {error}
            </p>
          )}
        </div>
        <DialogButtons>
          <button type="button" className="button" onClick={() => onClose(date)}>
            Odustani
          </button>
          <button type="submit" className="button button--primary">
            Spremi
          </button>
        </DialogButtons>
      </form>
    </Modal>
  );
}
