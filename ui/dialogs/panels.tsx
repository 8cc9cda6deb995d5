// The notices the absence dialogs show above and below their fields.
import type { ReactNode } from 'react';
import type { Employee, InterfaceLanguage, IsoDate } from '../domain';
import { dateEndingSentence } from '../i18n';
import type { CurrentAbsence } from './conflicts';

function CurrentAbsencePanel({ absences, language }: { absences: readonly CurrentAbsence[]; language: InterfaceLanguage }) {
  if (absences.length === 0) return null;
  return (
    <div className="absence-alert" role="note">
      <p className="absence-alert__title">
        <span className="absence-alert__mark" aria-hidden="true">
          !
        </span>{' '}
        <span>Radnik je trenutačno odsutan</span>
      </p>
      {absences.map((absence) => (
        <p key={absence.label}>
          <span>{absence.label}</span> {dateEndingSentence(absence.end, language)}
        </p>
      ))}
    </div>
  );
}

interface AlertedView {
  employee?: Employee;
  currentAbsences: readonly CurrentAbsence[];
  afterDeparture: boolean;
}

/**
 * Above the fields: the absences the employee is on today, what the dialog tells between them
 * (`children`), and, for a period past the termination, the departure alert.
 */
export function AbsenceAlerts({ view, departure, language, children }: { view: AlertedView; departure: { title: string; text: string }; language: InterfaceLanguage; children?: ReactNode }) {
  const employmentEnd = view.employee?.employmentEnd;
  return (
    <>
      <CurrentAbsencePanel absences={view.currentAbsences} language={language} />
      {children}
      {view.afterDeparture && employmentEnd && <DepartureAlert title={departure.title} text={departure.text} employmentEnd={employmentEnd} language={language} />}
    </>
  );
}

/** "! {title}" and "Odjava: {employmentEnd}. {text}". */
function DepartureAlert({ title, text, employmentEnd, language }: { title: string; text: string; employmentEnd: IsoDate; language: InterfaceLanguage }) {
  return (
    <div className="absence-alert absence-alert--danger" role="note">
      <p className="absence-alert__title">
        <span className="absence-alert__mark" aria-hidden="true">
          !
        </span>{' '}
        <span>{title}</span>
      </p>
      <p>
        <span>Odjava:</span> {dateEndingSentence(employmentEnd, language)} <span>{text}</span>
      </p>
    </div>
  );
}

export function Preview({ mark, tone, title, children }: { mark: string; tone: 'ok' | 'warning' | 'neutral'; title: string; children: ReactNode }) {
  return (
    <div className={`absence-preview absence-preview--${tone}`} aria-live="polite">
      <span className="absence-preview__mark" aria-hidden="true">
        {mark}
      </span>
      <div>
        <strong className="absence-preview__title">{title}</strong>
        <p className="absence-preview__text">{children}</p>
      </div>
    </div>
  );
}

export function Notice({ children }: { children: ReactNode }) {
  return <p className="absence-notice">{children}</p>;
}
