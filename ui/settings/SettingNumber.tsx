// A number setting that is stored when the field is left or Enter is pressed, not at every key:
// clamping while typing would turn 25 typed over 20 into "2" → 20 → "205".
import { useEffect, useId, useState } from 'react';
import { formatNumber, getInterfaceLanguage } from '../i18n';
import { storedNumber, type NumberSetting } from './settingsValues';

interface SettingNumberProps {
  label: string;
  setting: NumberSetting;
  value: number;
  /** False when the value was refused; the field then shows the stored value again. */
  onStore(n: number): boolean | void;
}

export function SettingNumber({ label, setting, value, onStore }: SettingNumberProps) {
  const id = useId();
  const shown = (n: number) => formatNumber(n, getInterfaceLanguage());
  const [text, setText] = useState(shown(value));
  // A stored value changed elsewhere (another company, a restore) replaces what the field shows.
  useEffect(() => setText(formatNumber(value, getInterfaceLanguage())), [value]);
  const commit = () => {
    const n = storedNumber(setting, text);
    setText(shown(n));
    if (n !== value && onStore(n) === false) setText(shown(value));
  };
  return (
    <div className="form-field">
      <label htmlFor={id}>{label}</label>
      <input
        id={id}
        className="field-input"
        // A number input reads the system's decimal mark, not the interface's: in English
        // Windows it drops the comma of "7,5" and hands over 75. As text both marks arrive.
        type="text"
        inputMode="decimal"
        autoComplete="off"
        value={text}
        onChange={(e) => setText(e.target.value)}
        onBlur={commit}
        onKeyDown={(e) => {
          if (e.key === 'Enter') {
            e.preventDefault();
            commit();
          }
        }}
      />
    </div>
  );
}

interface SwitchProps {
  label: string;
  checked: boolean;
  disabled?: boolean;
  description?: string;
  onChange(on: boolean): void;
}

export function Switch({ label, checked, disabled, description, onChange }: SwitchProps) {
  return (
    <label className={`setting-switch${disabled ? ' setting-switch--disabled' : ''}${checked ? '' : ' setting-switch--off'}`}>
      <input type="checkbox" role="switch" checked={checked} disabled={disabled} onChange={(e) => onChange(e.target.checked)} />
      <span className="setting-switch__text">
        <strong>{label}</strong>
        {description && <small>{description}</small>}
      </span>
    </label>
  );
}

export function Panel({ kicker, title, wide, children, actions }: { kicker: string; title: string; wide?: boolean; children: React.ReactNode; actions?: React.ReactNode }) {
  return (
    <section className={`settings-panel${wide ? ' settings-panel--wide' : ''}`} aria-label={title}>
      <div className="settings-panel__head">
        <div>
          <span className="kicker">{kicker}</span>
          <h3>{title}</h3>
        </div>
        {actions && <div className="settings-panel__actions">{actions}</div>}
      </div>
      {children}
    </section>
  );
}
