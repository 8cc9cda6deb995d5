// A compact choice of year and month, shared by the calendar, the reports and the timesheets.
import { today as todayOf } from '../domain';
import type { InterfaceLanguage, IsoDate, IsoMonth } from '../domain';
import { getInterfaceLanguage } from '../i18n';
import { monthNames } from './calendarNames';
import { isoMonthOf, readYearMonth, yearChoices } from './monthPickerValue';

interface MonthPickerProps {
  /** YYYY-MM; a damaged part reads as the current year or January. */
  value: IsoMonth;
  onChange(month: IsoMonth): void;
  language?: InterfaceLanguage;
  /** Today, for a value without a readable year. */
  today?: () => IsoDate;
  disabled?: boolean;
}

const systemToday = () => todayOf(new Date());

export function MonthPicker({ value, onChange, language = getInterfaceLanguage(), today = systemToday, disabled }: MonthPickerProps) {
  const shown = readYearMonth(value, Number(today().slice(0, 4)));
  const months = monthNames(language);
  return (
    <div className="month-picker">
      {/* Month names come from the locale already; the page's translation must leave them. */}
      <select
        className="month-picker__month"
        aria-label="Mjesec"
        value={shown.month}
        disabled={disabled}
        data-no-translate
        onChange={(event) => onChange(isoMonthOf({ year: shown.year, month: Number(event.target.value) }))}
      >
        {months.map((name, index) => (
          <option key={index} value={index + 1}>
            {name}
          </option>
        ))}
      </select>
      <span className="month-picker__year">
        <span className="month-picker__year-text" aria-hidden="true">
          {shown.year} <span className="month-picker__mark">⌄</span>
        </span>
        <select
          className="month-picker__year-list"
          aria-label="Godina"
          value={shown.year}
          disabled={disabled}
          onChange={(event) => onChange(isoMonthOf({ year: Number(event.target.value), month: shown.month }))}
        >
          {yearChoices(shown.year).map((year) => (
            <option key={year} value={year}>
              {year}
            </option>
          ))}
        </select>
      </span>
    </div>
  );
}
