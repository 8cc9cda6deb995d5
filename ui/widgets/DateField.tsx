// A date typed as dd. mm. gggg. or chosen in a month popup; an icon-only variant has the popup alone.
import { useEffect, useId, useRef, useState } from 'react';
import { monthOf, today as todayOf } from '../domain';
import type { InterfaceLanguage, IsoDate } from '../domain';
import { getInterfaceLanguage } from '../i18n';
import { DatePopup } from './DatePopup';
import { useTypedDate } from './useTypedDate';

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
  const typed = useTypedDate({ value: current, language, min, max, onChange, onValidityChange });
  const [open, setOpen] = useState(false);
  const [shownMonth, setShownMonth] = useState(() => monthOf(current || today()));
  const rootRef = useRef<HTMLDivElement>(null);
  const toggleRef = useRef<HTMLButtonElement>(null);
  const focusDay = useRef(false);
  const popupId = useId();

  useEffect(() => {
    if (!open) return;
    const onPointer = (event: MouseEvent) => {
      if (rootRef.current && !rootRef.current.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('mousedown', onPointer);
    return () => document.removeEventListener('mousedown', onPointer);
  }, [open]);

  const close = (returnFocus: boolean) => {
    setOpen(false);
    if (returnFocus) toggleRef.current?.focus();
  };

  const toggle = () => {
    if (disabled) return;
    if (!open) {
      setShownMonth(monthOf(current || today()));
      focusDay.current = true;
    }
    setOpen(!open);
  };

  const choose = (date: IsoDate | '') => {
    typed.show(date);
    onChange(date);
    close(true);
  };

  return (
    <div
      className={`date-field${iconOnly ? ' date-field--icon' : ''}${typed.invalid ? ' date-field--invalid' : ''}`}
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
          value={typed.text}
          placeholder="dd. mm. gggg."
          aria-label={label}
          aria-invalid={typed.invalid || undefined}
          disabled={disabled}
          onChange={(event) => typed.onType(event.target.value)}
          onBlur={typed.onBlur}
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
        <DatePopup
          id={popupId}
          label={label}
          anchor={rootRef}
          language={language}
          value={current}
          shownMonth={shownMonth}
          today={today()}
          min={min}
          max={max}
          focusDay={focusDay}
          clearable={!iconOnly}
          onShowMonth={setShownMonth}
          onChoose={choose}
          onClose={() => close(true)}
        />
      )}
    </div>
  );
}
