// The month calendar: who is absent on each day of the shown month, with holidays and weekends.
import { memo, useMemo, useState } from 'react';
import { addMonthsToMonth, WEEKDAY_SHORT_NAMES } from '../domain';
import type { CompanyData, InterfaceLanguage, IsoDate, IsoMonth } from '../domain';
import { formatMonth } from '../i18n';
import { MonthPicker } from '../widgets/MonthPicker';
import { readYearMonth, isoMonthOf } from '../widgets/monthPickerValue';
import { DayDialog } from './DayDialog';
import { kindWord, monthView, type DayCell } from './monthRecords';

interface CalendarViewProps {
  company: Pick<CompanyData, 'employees' | 'holidays'>;
  month: IsoMonth;
  onMonth(month: IsoMonth): void;
  referenceDate: IsoDate;
  language: InterfaceLanguage;
  onOpenEmployee(id: string): void;
}

const LEGEND = [
  { kind: 'leave', label: 'Godišnji odmor' },
  { kind: 'sick', label: 'Bolovanje' },
  { kind: 'family', label: 'Rodiljni / obiteljski dopust' },
  { kind: 'paid', label: 'Plaćeni dopust' },
  { kind: 'unpaid', label: 'Neplaćeni dopust' },
  { kind: 'unexcused', label: 'Neopravdani izostanak' },
  { kind: 'holiday', label: 'Praznik' },
  { kind: 'weekend', label: 'Vikend' },
];

export function CalendarView({ company, month: storedMonth, onMonth, referenceDate, language, onOpenEmployee }: CalendarViewProps) {
  // A damaged month reads as the picker reads it, so the grid and the picker agree.
  const month = isoMonthOf(readYearMonth(storedMonth, Number(referenceDate.slice(0, 4))));
  const view = useMemo(() => monthView(company, month, referenceDate), [company, month, referenceDate]);
  const [dayOpen, setDayOpen] = useState<IsoDate | null>(null);

  return (
    <section className="calendar" aria-label="Kalendar">
      <div className="calendar__main">
        <div className="calendar__head">
          <div>
            <span className="kicker">Mjesečni raspored</span>
            <h2 data-no-translate>{formatMonth(month, language)}</h2>
          </div>
          <div className="calendar__nav">
            <button type="button" className="calendar__step" aria-label="Prethodni mjesec" title="Prethodni mjesec" onClick={() => onMonth(addMonthsToMonth(month, -1))}>
              ‹
            </button>
            <MonthPicker value={month} onChange={onMonth} language={language} />
            <button type="button" className="calendar__step" aria-label="Sljedeći mjesec" title="Sljedeći mjesec" onClick={() => onMonth(addMonthsToMonth(month, 1))}>
              ›
            </button>
          </div>
        </div>
        <div className="calendar__weekdays" aria-hidden="true">
          {WEEKDAY_SHORT_NAMES.map((day) => (
            <span key={day}>{day}</span>
          ))}
        </div>
        <div className="calendar__grid">
          {Array.from({ length: view.leading }, (_, i) => (
            <div key={`lead-${i}`} className="calendar-cell calendar-cell--empty" />
          ))}
          {view.cells.map((cell) => (
            <DayCellView key={cell.date} cell={cell} onDay={setDayOpen} onOpenEmployee={onOpenEmployee} />
          ))}
        </div>
      </div>
      <aside className="calendar__side">
        <span className="kicker">U mjesecu</span>
        <h3>
          {view.records.length}
          {' odsutnosti'}
        </h3>
        <p className="calendar__distinct">
          <strong>{view.distinctEmployees}</strong>
          {' različitih odsutnih radnika'}
        </p>
        <ul className="calendar__legend">
          {LEGEND.map((item) => (
            <li key={item.kind}>
              <span className={`legend-mark legend-mark--${item.kind}`} aria-hidden="true" />
              {item.label}
            </li>
          ))}
        </ul>
        <h4>Praznici</h4>
        <ul className="calendar__holidays">
          {view.holidays.map((holiday, index) => (
            <li key={`${holiday.date}-${index}`}>
              <strong>{Number(holiday.date.slice(8, 10))}.</strong> <span>{holiday.name}</span>
            </li>
          ))}
        </ul>
      </aside>
      {dayOpen && (
        <DayDialog
          date={dayOpen}
          records={view.records}
          language={language}
          onClose={() => setDayOpen(null)}
          onOpenEmployee={(id) => {
            setDayOpen(null);
            onOpenEmployee(id);
          }}
        />
      )}
    </section>
  );
}

const DayCellView = memo(function DayCellView({ cell, onDay, onOpenEmployee }: { cell: DayCell; onDay(date: IsoDate): void; onOpenEmployee(id: string): void }) {
  const className = ['calendar-cell', cell.weekend ? 'is-weekend' : '', cell.today ? 'is-today' : '', cell.holiday ? 'is-holiday' : ''].filter(Boolean).join(' ');
  return (
    <div className={className} data-date={cell.date}>
      <div className="calendar-cell__top">
        <button type="button" className="calendar-cell__day" title="Prikaži sve odsutne" onClick={() => onDay(cell.date)}>
          {cell.day}
        </button>
        {cell.holiday && <span className="calendar-cell__holiday" title={cell.holiday.name} role="img" aria-label={cell.holiday.name} />}
      </div>
      {cell.entries.map((entry) => {
        const name = typeof entry.employee.name === 'string' ? entry.employee.name : '';
        const tint = entry.kind === 'leave' ? `leave-${entry.shade}` : entry.kind;
        return (
          <button
            key={`${entry.employee.id}-${entry.kind}-${entry.record.id}`}
            type="button"
            className={`calendar-entry calendar-entry--${tint}${entry.departed ? ' is-departed' : ''}`}
            title={`${name} · ${kindWord(entry)}`}
            onClick={() => onOpenEmployee(entry.employee.id)}
          >
            <span className="calendar-entry__name" data-no-translate>
              {name}
            </span>
            {entry.departed && <span className="calendar-entry__tag">ODJ</span>}
          </button>
        );
      })}
      {cell.more > 0 && (
        <button type="button" className="calendar-cell__more" onClick={() => onDay(cell.date)}>
          {`+ još ${cell.more}`}
        </button>
      )}
    </div>
  );
});

