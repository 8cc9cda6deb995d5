// Daily mode: the processing date and the employee list, the monthly card and the day table.
import { useRef } from 'react';
import { addDays, formatDate, isDeparted, isProcessed } from '../domain';
import type { AppState, Employee, InterfaceLanguage, IsoDate, WorkTimeField } from '../domain';
import { DateField } from '../widgets/DateField';
import type { DayRow, MonthlyCard } from './dayRows';
import { hoursCell } from './hoursText';
import { useRowWindow } from '../widgets/useRowWindow';

/** The fixed height of an entry of the employee list, which the row window counts on. */
const PERSON_WINDOW = { rowHeight: 46 };

interface DailyModeProps {
  company: AppState;
  employees: readonly Employee[];
  listed: readonly Employee[];
  chosen: Employee;
  search: string;
  onSearch(text: string): void;
  onChoose(id: string): void;
  processingDate: IsoDate;
  onProcessingDate(date: IsoDate): void;
  dateComplete: boolean;
  card: MonthlyCard;
  rows: readonly DayRow[];
  fields: readonly WorkTimeField[];
  trackTimes: boolean;
  closed: boolean;
  today: IsoDate;
  onOpenCard(): void;
  onConfirmProposals(): void;
  onOpenDay(date: IsoDate): void;
  language: InterfaceLanguage;
}

const CARD_TOTALS: ReadonlyArray<[string, (c: MonthlyCard['totals']) => number]> = [
  ['Redovni sati', (t) => t.regular],
  ['Prekovremeni', (t) => t.overtime],
  ['Godišnji', (t) => t.annual],
  ['Bolovanje', (t) => t.sick],
  ['Rodiljni / obiteljski', (t) => t.family],
  ['Plaćeni dopust', (t) => t.paid],
  ['Neplaćeni dopust', (t) => t.unpaid],
  ['Ostale odsutnosti', (t) => t.holiday + t.other + t.unexcused],
];

function rowClass(row: DayRow): string {
  const marks = ['ts-day', row.stored ? 'is-stored' : 'is-proposed'];
  if (row.missing) marks.push('is-missing');
  if (row.processing) marks.push('is-processing');
  if (row.saturday) marks.push('is-saturday');
  if (row.sunday) marks.push('is-sunday');
  if (row.holidayName !== null) marks.push('is-holiday');
  if (row.nonWorking) marks.push('is-nonworking');
  if (row.afterDeparture) marks.push('is-after-departure');
  return marks.join(' ');
}

export function DailyMode(props: DailyModeProps) {
  const { company, chosen, card, rows, fields, trackTimes, closed, processingDate, language } = props;
  const list = useRef<HTMLUListElement>(null);
  const { start, end, padTop, padBottom } = useRowWindow(list, props.listed.length, PERSON_WINDOW);
  const open = (date: IsoDate) => {
    props.onProcessingDate(date);
    if (!closed) props.onOpenDay(date);
  };
  return (
    <div className="ts-daily">
      <aside className={`ts-panel ts-people${props.dateComplete ? ' is-complete' : ''}`} aria-label="Radnici">
        <span className="kicker">Obrada za datum</span>
        <div className="ts-date-nav">
          <button type="button" className="ts-step" aria-label="Prethodni datum" title="Prethodni datum" onClick={() => props.onProcessingDate(addDays(processingDate, -1))}>
            ‹
          </button>
          <strong className="ts-date-nav__date" data-no-translate>{formatDate(processingDate, language)}</strong>
          <button type="button" className="ts-step" aria-label="Sljedeći datum" title="Sljedeći datum" onClick={() => props.onProcessingDate(addDays(processingDate, 1))}>
            ›
          </button>
          <DateField iconOnly label="Odaberi datum obrade" value={processingDate} onChange={(d) => d && props.onProcessingDate(d)} language={language} today={() => props.today} />
        </div>
        <input className="field-input" type="search" placeholder="Pretraži radnika…" aria-label="Pretraži radnika…" value={props.search} onChange={(e) => props.onSearch(e.target.value)} />
        <ul className="ts-people__list" ref={list}>
          {padTop > 0 && <li aria-hidden="true" style={{ height: padTop }} />}
          {props.listed.slice(start, end).map((e) => {
            const marks = ['ts-person'];
            if (e.id === chosen.id) marks.push('is-chosen');
            if (isProcessed(e, processingDate, company)) marks.push('is-processed');
            if (isDeparted(e, props.today)) marks.push('is-departed');
            return (
              <li key={e.id}>
                <button type="button" className={marks.join(' ')} aria-pressed={e.id === chosen.id} onClick={() => props.onChoose(e.id)}>
                  <span className="ts-name" data-no-translate>{e.name}</span>
                  <span className="ts-code">Šifra <span data-no-translate>{e.code || '—'}</span></span>
                </button>
              </li>
            );
          })}
          {padBottom > 0 && <li aria-hidden="true" style={{ height: padBottom }} />}
        </ul>
      </aside>
      <section className="ts-panel ts-card" aria-label="Mjesečna kartica">
        <div className="ts-panel__head">
          <div>
            <span className="kicker">Mjesečna kartica</span>
            <h3 data-no-translate>{chosen.name}</h3>
            <p className="ts-muted">
              <span>{card.processedDays}</span> obrađenih dana · <span>{card.waitingDays}</span> starijih od 7 dana čeka potvrdu
            </p>
          </div>
          <div className="ts-card__actions">
            <button type="button" className="button" onClick={props.onOpenCard}>Otvori karticu radnika</button>
            <button type="button" className="button button--primary" disabled={closed} onClick={props.onConfirmProposals}>
              Potvrdi prijedloge do danas
            </button>
          </div>
        </div>
        {closed && <p className="ts-closed" role="status">Mjesec je zaključen za obračun plaće.</p>}
        <dl className="ts-totals">
          {CARD_TOTALS.map(([label, value]) => (
            <div key={label}>
              <dt>{label}</dt>
              <dd>{hoursCell(value(card.totals))}</dd>
            </div>
          ))}
        </dl>
        <div className="ts-table-frame">
          <table className="ts-table ts-days">
            <thead>
              <tr>
                <th scope="col">Datum</th>
                {trackTimes && <th scope="col">Početak</th>}
                {trackTimes && <th scope="col">Završetak</th>}
                {fields.map((f) => (
                  <th key={f.key} scope="col" title={f.label} className="is-numeric">{f.shortLabel}</th>
                ))}
                <th scope="col">Napomena</th>
              </tr>
            </thead>
            <tbody>
              {rows.map((row) => (
                <tr
                  key={row.date}
                  className={rowClass(row)}
                  tabIndex={0}
                  aria-disabled={closed || undefined}
                  onClick={() => open(row.date)}
                  onKeyDown={(e) => {
                    if (e.key === 'Enter' || e.key === ' ') {
                      e.preventDefault();
                      open(row.date);
                    }
                  }}
                >
                  <td className="ts-day__date">
                    <span data-no-translate>{formatDate(row.date, language)}</span> <span className="ts-day__weekday">{row.weekdayName}</span>
                    {row.afterDeparture && ' · nakon odjave'}
                    {row.holidayName !== null && (
                      <span className="ts-day__holiday">
                        Blagdan · <span data-no-translate>{row.holidayName}</span>
                      </span>
                    )}
                  </td>
                  {trackTimes && <td>{row.entry.startTime || '—'}</td>}
                  {trackTimes && <td>{row.entry.endTime || '—'}</td>}
                  {fields.map((f) => (
                    <td key={f.key} className="is-numeric">{hoursCell(row.entry[f.key])}</td>
                  ))}
                  <td>
                    {row.note.label ? (
                      <span className="ts-label">{row.note.text}</span>
                    ) : (
                      <span className="ts-note" data-no-translate={row.stored || undefined}>{row.note.text}</span>
                    )}
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      </section>
    </div>
  );
}
