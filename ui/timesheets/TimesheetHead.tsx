// The timesheets' head panel: the mode switch, the month, the bulk fill, closing, scope and output.
import type { InterfaceLanguage, IsoDate, IsoMonth } from '../domain';
import { MonthPicker } from '../widgets/MonthPicker';
import type { ExportScope } from './timesheetSheets';

export type TimesheetMode = 'daily' | 'overview';
export type OutputKind = 'excel' | 'pdf' | 'print';

interface TimesheetHeadProps {
  mode: TimesheetMode;
  onMode(mode: TimesheetMode): void;
  month: IsoMonth;
  onMonth(month: IsoMonth): void;
  closed: boolean;
  onBulk(): void;
  onCloseMonth(): void;
  scope: ExportScope;
  onScope(scope: ExportScope): void;
  onOutput(kind: OutputKind): void;
  language: InterfaceLanguage;
  today: IsoDate;
}

const MODES: ReadonlyArray<[TimesheetMode, string]> = [
  ['daily', 'Dnevni unos'],
  ['overview', 'Pregled radnika'],
];

export function TimesheetHead(props: TimesheetHeadProps) {
  const { mode, closed } = props;
  return (
    <header className="ts-head">
      <div className="ts-head__title">
        <span className="kicker">Podaci za obračun plaće</span>
        <h2>Evidencija radnog vremena</h2>
        <p className="ts-head__text">
          Automatski preuzima godišnje, bolovanja, rodiljne i obiteljske, plaćene i neplaćene dopuste, neopravdane izostanke i blagdane. Ured potvrđuje ili mijenja stvarno stanje.
        </p>
      </div>
      <div className="ts-head__switch" role="group" aria-label="Način prikaza">
        {MODES.map(([value, label]) => (
          <button
            key={value}
            type="button"
            aria-pressed={mode === value}
            className={`ts-switch${mode === value ? ' is-active' : ''}`}
            onClick={() => props.onMode(value)}
          >
            {label}
          </button>
        ))}
      </div>
      <div className="ts-head__actions">
        <MonthPicker value={props.month} onChange={props.onMonth} language={props.language} today={() => props.today} />
        <button type="button" className="button" disabled={closed} onClick={props.onBulk}>
          Grupno uređivanje
        </button>
        <button type="button" className={`button${closed ? '' : ' button--primary'}`} onClick={props.onCloseMonth}>
          {closed ? 'Ponovno otvori' : 'Zaključi mjesec'}
        </button>
        {mode === 'daily' ? (
          <select className="field-select ts-head__scope" aria-label="Opseg izvoza" value={props.scope} onChange={(e) => props.onScope(e.target.value as ExportScope)}>
            <option value="employee">Odabrani radnik</option>
            <option value="all">Svi radnici</option>
          </select>
        ) : (
          <span className="ts-head__scope-text">Prikazani radnici</span>
        )}
        <button type="button" className="button" onClick={() => props.onOutput('excel')}>
          Excel
        </button>
        <button type="button" className="button" onClick={() => props.onOutput('pdf')}>
          PDF
        </button>
        <button type="button" className="button" onClick={() => props.onOutput('print')}>
          Ispis
        </button>
      </div>
    </header>
  );
}
