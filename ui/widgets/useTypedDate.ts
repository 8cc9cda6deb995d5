// The date field's text: what the office types, read as a date when it is one, and rewritten
// when the value changes from outside.
import { useEffect, useState } from 'react';
import { formatDate } from '../domain';
import type { InterfaceLanguage, IsoDate } from '../domain';
import { parseTypedDate, withinLimits } from './dateText';

interface TypedDateInput {
  value: IsoDate | '';
  language: InterfaceLanguage;
  min?: IsoDate;
  max?: IsoDate;
  onChange(value: IsoDate | ''): void;
  onValidityChange?(valid: boolean): void;
}

export function useTypedDate({ value, language, min, max, onChange, onValidityChange }: TypedDateInput) {
  const [text, setText] = useState(() => (value ? formatDate(value, language) : ''));
  const [invalid, setInvalid] = useState(false);

  // A value set from outside (or by the popup) replaces what was typed.
  useEffect(() => {
    const typed = parseTypedDate(text);
    if ((typed ?? '') !== value) {
      setText(value ? formatDate(value, language) : '');
      setInvalid(false);
    }
    // Only a change of the value itself should rewrite the text.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [value, language]);

  useEffect(() => {
    onValidityChange?.(!invalid);
  }, [invalid, onValidityChange]);

  /** A day chosen in the popup, or none. */
  const show = (date: IsoDate | '') => {
    setText(date ? formatDate(date, language) : '');
    setInvalid(false);
  };

  const onType = (typed: string) => {
    setText(typed);
    if (typed.trim() === '') {
      setInvalid(false);
      if (value) onChange('');
      return;
    }
    const date = parseTypedDate(typed);
    const usable = date !== null && withinLimits(date, min, max);
    setInvalid(!usable);
    if (usable && date !== value) onChange(date);
  };

  const onBlur = () => {
    if (!invalid && value) setText(formatDate(value, language));
  };

  return { text, invalid, show, onType, onBlur };
}
