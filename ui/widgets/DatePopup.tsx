// The date field's popup: the shown month's days under the locale's weekday names, placed over
// everything next to its field, with today's and the clearing button.
import { useLayoutEffect, useMemo, useRef, type KeyboardEvent, type RefObject } from 'react';
import { addMonthsToMonth, formatDate } from '../domain';
import type { InterfaceLanguage, IsoDate, IsoMonth } from '../domain';
import { formatMonth } from '../i18n';
import { clearLabel, todayLabel, weekdayNames } from './calendarNames';
import { monthGrid, withinLimits } from './dateText';

interface DatePopupProps {
  id: string;
  label: string;
  anchor: RefObject<HTMLElement | null>;
  language: InterfaceLanguage;
  value: IsoDate | '';
  shownMonth: IsoMonth;
  today: IsoDate;
  min?: IsoDate;
  max?: IsoDate;
  /** Keyboard users land on the chosen day (or today) when the popup opens. */
  focusDay: RefObject<boolean>;
  clearable: boolean;
  onShowMonth(month: IsoMonth): void;
  onChoose(date: IsoDate | ''): void;
  onClose(): void;
}

// Arrows move between the days of the shown month: a day left or right, a week up or down.
function moveBetweenDays(event: KeyboardEvent<HTMLButtonElement>, popup: HTMLElement | null) {
  const step = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -7, ArrowDown: 7 }[event.key];
  if (step === undefined) return;
  event.preventDefault();
  const days = [...(popup?.querySelectorAll<HTMLButtonElement>('.date-popup__day') ?? [])];
  const index = days.indexOf(event.currentTarget);
  days[Math.max(0, Math.min(days.length - 1, index + step))]?.focus();
}

export function DatePopup({ id, label, anchor, language, value, shownMonth, today, min, max, focusDay, clearable, onShowMonth, onChoose, onClose }: DatePopupProps) {
  const popupRef = useRef<HTMLDivElement>(null);
  const weekdays = useMemo(() => weekdayNames(language), [language]);

  // The popup sits over everything (dialogs scroll); open it upwards when there is no room below.
  useLayoutEffect(() => {
    const popup = popupRef.current;
    const field = anchor.current;
    if (!popup || !field) return;
    const box = field.getBoundingClientRect();
    const height = popup.offsetHeight;
    const width = popup.offsetWidth;
    const below = box.bottom + 4;
    const top = below + height > window.innerHeight && box.top - height - 4 > 0 ? box.top - height - 4 : below;
    const left = Math.max(4, Math.min(box.left, window.innerWidth - width - 4));
    popup.style.top = `${top}px`;
    popup.style.left = `${left}px`;
    if (focusDay.current) {
      focusDay.current = false;
      const day =
        popup.querySelector<HTMLButtonElement>('.date-popup__day.is-selected:not(:disabled)') ??
        popup.querySelector<HTMLButtonElement>('.date-popup__day.is-today:not(:disabled)') ??
        popup.querySelector<HTMLButtonElement>('.date-popup__day:not(:disabled)');
      day?.focus();
    }
  }, [anchor, focusDay, shownMonth]);

  return (
    <div className="date-popup" role="dialog" aria-label={label} id={id} ref={popupRef}>
      <div className="date-popup__head">
        <button type="button" aria-label="Prethodni mjesec" onClick={() => onShowMonth(addMonthsToMonth(shownMonth, -1))}>
          ‹
        </button>
        <span className="date-popup__month" data-no-translate>
          {formatMonth(shownMonth, language)}
        </span>
        <button type="button" aria-label="Sljedeći mjesec" onClick={() => onShowMonth(addMonthsToMonth(shownMonth, 1))}>
          ›
        </button>
      </div>
      <div className="date-popup__grid" role="grid">
        <div role="row" className="date-popup__row date-popup__weekdays" data-no-translate>
          {weekdays.map((name) => (
            <span role="columnheader" key={name}>
              {name}
            </span>
          ))}
        </div>
        <div role="row" className="date-popup__row date-popup__days">
          {monthGrid(shownMonth).map((date, index) =>
            date === null ? (
              <span key={`empty-${index}`} className="date-popup__empty" />
            ) : (
              <button
                type="button"
                role="gridcell"
                key={date}
                className={`date-popup__day${date === value ? ' is-selected' : ''}${date === today ? ' is-today' : ''}`}
                aria-selected={date === value}
                aria-current={date === today ? 'date' : undefined}
                aria-label={formatDate(date, language)}
                disabled={!withinLimits(date, min, max)}
                onClick={() => onChoose(date)}
                onKeyDown={(event) => moveBetweenDays(event, popupRef.current)}
              >
                {Number(date.slice(8))}
              </button>
            ),
          )}
        </div>
      </div>
      <div className="date-popup__foot" data-no-translate>
        <button type="button" onClick={() => (withinLimits(today, min, max) ? onChoose(today) : onClose())}>
          {todayLabel(language)}
        </button>
        {clearable && (
          <button type="button" onClick={() => onChoose('')}>
            {clearLabel(language)}
          </button>
        )}
      </div>
    </div>
  );
}
