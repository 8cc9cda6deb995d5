import { useEffect, useId, useLayoutEffect, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import { addMonthsToMonth, formatDate, monthOf, today as todayOf } from '../domain';
import type { InterfaceLanguage, IsoDate } from '../domain';
import { formatMonth, getInterfaceLanguage, localeOf } from '../i18n';
import { monthGrid, parseTypedDate, withinLimits } from './dateText';

export interface DateFieldProps {
  value: IsoDate | '' | null | undefined;
  onChange(value: IsoDate | ''): void;
  /** Told whether the typed text is a usable date (empty counts as usable). */
  onValidityChange?(valid: boolean): void;
  min?: IsoDate;
  max?: IsoDate;
  disabled?: boolean;
  /** Accessible name of the field and its popup. */
  label?: string;
  iconOnly?: boolean;
  id?: string;
  language?: InterfaceLanguage;
  today?: () => IsoDate;
}

// Weekday and button names come from the locale, not from the page's translation.
const CLEAR_LABEL: Record<InterfaceLanguage, string> = { hr: 'Očisti', en: 'Clear' };

function capitalise(text: string): string {
  return text.charAt(0).toLocaleUpperCase() + text.slice(1);
}

function weekdayNames(language: InterfaceLanguage): string[] {
  const format = new Intl.DateTimeFormat(localeOf(language), { weekday: 'short' });
  // 5 January 2026 is a Monday.
  return Array.from({ length: 7 }, (_, i) => capitalise(format.format(new Date(2026, 0, 5 + i, 12))).replace(/\.$/, ''));
}

function todayLabel(language: InterfaceLanguage): string {
  return capitalise(new Intl.RelativeTimeFormat(localeOf(language), { numeric: 'auto' }).format(0, 'day'));
}

function systemToday(): IsoDate {
  return todayOf(new Date());
}

export function DateField({
  value,
  onChange,
  onValidityChange,
  min,
  max,
  disabled = false,
  label = 'Odaberi datum',
  iconOnly = false,
  id,
  language = getInterfaceLanguage(),
  today = systemToday,
}: DateFieldProps) {
  const current = value || '';
  const [text, setText] = useState(() => (current ? formatDate(current, language) : ''));
  const [invalid, setInvalid] = useState(false);
  const [open, setOpen] = useState(false);
  const [shownMonth, setShownMonth] = useState(() => monthOf(current || today()));
  const rootRef = useRef<HTMLDivElement>(null);
  const popupRef = useRef<HTMLDivElement>(null);
  const toggleRef = useRef<HTMLButtonElement>(null);
  const focusOnOpen = useRef(false);
  const popupId = useId();
  const weekdays = useMemo(() => weekdayNames(language), [language]);

  // A value set from outside (or by the popup) replaces what was typed.
  useEffect(() => {
    const typed = parseTypedDate(text);
    if ((typed ?? '') !== current) {
      setText(current ? formatDate(current, language) : '');
      setInvalid(false);
    }
    // Only a change of the value itself should rewrite the text.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [current, language]);

  useEffect(() => {
    onValidityChange?.(!invalid);
  }, [invalid, onValidityChange]);

  useEffect(() => {
    if (!open) return;
    const onPointer = (event: MouseEvent) => {
      if (rootRef.current && !rootRef.current.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('mousedown', onPointer);
    return () => document.removeEventListener('mousedown', onPointer);
  }, [open]);

  // The popup sits over everything (dialogs scroll); open it upwards when there is no room below.
  useLayoutEffect(() => {
    const popup = popupRef.current;
    const anchor = rootRef.current;
    if (!open || !popup || !anchor) return;
    const box = anchor.getBoundingClientRect();
    const height = popup.offsetHeight;
    const width = popup.offsetWidth;
    const below = box.bottom + 4;
    const top = below + height > window.innerHeight && box.top - height - 4 > 0 ? box.top - height - 4 : below;
    const left = Math.max(4, Math.min(box.left, window.innerWidth - width - 4));
    popup.style.top = `${top}px`;
    popup.style.left = `${left}px`;
    // Keyboard users land on the chosen day (or today), so the arrows can take it from there.
    if (focusOnOpen.current) {
      focusOnOpen.current = false;
      const day =
        popup.querySelector<HTMLButtonElement>('.date-popup__day.is-selected:not(:disabled)') ??
        popup.querySelector<HTMLButtonElement>('.date-popup__day.is-today:not(:disabled)') ??
        popup.querySelector<HTMLButtonElement>('.date-popup__day:not(:disabled)');
      day?.focus();
    }
  }, [open, shownMonth]);

  const close = (returnFocus: boolean) => {
    setOpen(false);
    if (returnFocus) toggleRef.current?.focus();
  };

  // Arrows move between the days of the shown month: a day left or right, a week up or down.
  const onDayKey = (event: KeyboardEvent<HTMLButtonElement>) => {
    const step = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -7, ArrowDown: 7 }[event.key];
    if (step === undefined) return;
    event.preventDefault();
    const days = [...(popupRef.current?.querySelectorAll<HTMLButtonElement>('.date-popup__day') ?? [])];
    const index = days.indexOf(event.currentTarget);
    days[Math.max(0, Math.min(days.length - 1, index + step))]?.focus();
  };

  const toggle = () => {
    if (disabled) return;
    if (!open) {
      setShownMonth(monthOf(current || today()));
      focusOnOpen.current = true;
    }
    setOpen(!open);
  };

  const choose = (date: IsoDate | '') => {
    setText(date ? formatDate(date, language) : '');
    setInvalid(false);
    onChange(date);
    close(true);
  };

  const onType = (typed: string) => {
    setText(typed);
    if (typed.trim() === '') {
      setInvalid(false);
      if (current) onChange('');
      return;
    }
    const date = parseTypedDate(typed);
    const usable = date !== null && withinLimits(date, min, max);
    setInvalid(!usable);
    if (usable && date !== current) onChange(date);
  };

  const onBlur = () => {
    if (!invalid && current) setText(formatDate(current, language));
  };

  const todayDate = today();
  const cells = monthGrid(shownMonth);

  return (
    <div
      className={`date-field${iconOnly ? ' date-field--icon' : ''}${invalid ? ' date-field--invalid' : ''}`}
      ref={rootRef}
      onKeyDown={(event) => {
        if (event.key === 'Escape' && open) {
          event.stopPropagation();
          close(true);
        }
      }}
    >
      {!iconOnly && (
        <input
          id={id}
          className="date-field__input"
          type="text"
          inputMode="numeric"
          autoComplete="off"
          value={text}
          placeholder="dd. mm. gggg."
          aria-label={label}
          aria-invalid={invalid || undefined}
          disabled={disabled}
          onChange={(event) => onType(event.target.value)}
          onBlur={onBlur}
        />
      )}
      <button
        type="button"
        className="date-field__toggle"
        ref={toggleRef}
        aria-label={label}
        title={label}
        aria-haspopup="dialog"
        aria-expanded={open}
        aria-controls={open ? popupId : undefined}
        disabled={disabled}
        onClick={toggle}
      >
        ▦
      </button>
      {open && (
        <div className="date-popup" role="dialog" aria-label={label} id={popupId} ref={popupRef}>
          <div className="date-popup__head">
            <button type="button" aria-label="Prethodni mjesec" onClick={() => setShownMonth(addMonthsToMonth(shownMonth, -1))}>
              ‹
            </button>
            <span className="date-popup__month" data-no-translate>
              {formatMonth(shownMonth, language)}
            </span>
            <button type="button" aria-label="Sljedeći mjesec" onClick={() => setShownMonth(addMonthsToMonth(shownMonth, 1))}>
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
              {cells.map((date, index) =>
                date === null ? (
                  <span key={`empty-${index}`} className="date-popup__empty" />
                ) : (
                  <button
                    type="button"
                    role="gridcell"
                    key={date}
                    className={`date-popup__day${date === current ? ' is-selected' : ''}${date === todayDate ? ' is-today' : ''}`}
                    aria-selected={date === current}
                    aria-current={date === todayDate ? 'date' : undefined}
                    aria-label={formatDate(date, language)}
                    disabled={!withinLimits(date, min, max)}
                    onClick={() => choose(date)}
                    onKeyDown={onDayKey}
                  >
                    {Number(date.slice(8))}
                  </button>
                ),
              )}
            </div>
          </div>
          <div className="date-popup__foot" data-no-translate>
            <button
              type="button"
              onClick={() => (withinLimits(todayDate, min, max) ? choose(todayDate) : close(true))}
            >
              {todayLabel(language)}
            </button>
            {!iconOnly && (
              <button type="button" onClick={() => choose('')}>
                {CLEAR_LABEL[language]}
              </button>
            )}
          </div>
        </div>
      )}
    </div>
  );
}
