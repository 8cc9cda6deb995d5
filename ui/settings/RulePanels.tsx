// The annual-leave rule, the presence rule, the work-time settings and the active categories.
import { WORK_TIME_FIELDS } from '../domain';
import type { CompanyData, WorkTimeFieldKey } from '../domain';
import { Panel, SettingNumber, Switch } from './SettingNumber';
import {
  CATEGORIES,
  NUMBER_SETTINGS,
  allFieldsChange,
  categoryChange,
  defaultFieldsChange,
  fieldVisibilityChange,
  isCategoryOn,
  numberChange,
  shownNumber,
  trackStartEndChange,
  visibleFields,
  type SettingChange,
} from './settingsValues';

interface RulePanelProps {
  company: CompanyData;
  /** False when the change was refused. */
  onChange(change: SettingChange): boolean | void;
}

function numberProps(company: CompanyData, key: keyof typeof NUMBER_SETTINGS, onChange: RulePanelProps['onChange']) {
  const setting = NUMBER_SETTINGS[key];
  return { setting, value: shownNumber(setting, company), onStore: (n: number) => onChange(numberChange(setting, n)) };
}

export function AnnualLeavePanel({ company, onChange }: RulePanelProps) {
  return (
    <Panel kicker="Zakonsko pravilo" title="Izračun prava">
      <SettingNumber label="Puno godišnje pravo" {...numberProps(company, 'defaultAnnualDays', onChange)} />
      <p className="settings-notice">
        Pravo se računa prema stvarnom današnjem datumu. Puno pravo vrijedi nakon ispunjenja zakonskih uvjeta; kod promjene poslodavca u istoj godini i kod
        prestanka rada računa se razmjerni dio. Radna povijest novog zaposlenika obvezno se potvrđuje u njegovoj kartici.
      </p>
    </Panel>
  );
}

export function PresencePanel({ company, onChange }: RulePanelProps) {
  return (
    <Panel kicker="Organizacija rada" title="Minimalna prisutnost">
      <div className="settings-fields">
        <SettingNumber label="Najviše odsutnih radnika" {...numberProps(company, 'maxAbsentEmployees', onChange)} />
        <SettingNumber label="Najmanje prisutnih (%)" {...numberProps(company, 'minimumPresentPercent', onChange)} />
      </div>
      <p className="settings-notice">Vrijednost 0 isključuje pojedino pravilo. Program upozorava, ali ured može potvrditi unos.</p>
    </Panel>
  );
}

function FieldGroup({ title, group, shown, onToggle }: { title: string; group: 'work' | 'absence'; shown: Set<WorkTimeFieldKey>; onToggle(key: WorkTimeFieldKey, on: boolean): void }) {
  return (
    <fieldset className="settings-checks">
      <legend>{title}</legend>
      {WORK_TIME_FIELDS.filter((f) => f.group === group).map((field) => (
        <label key={field.key} className="settings-check">
          <input type="checkbox" checked={shown.has(field.key)} onChange={(e) => onToggle(field.key, e.target.checked)} />
          {field.label}
        </label>
      ))}
    </fieldset>
  );
}

export function WorkTimePanel({ company, onChange }: RulePanelProps) {
  const shown = new Set(visibleFields(company));
  return (
    <Panel kicker="Evidencija radnog vremena" title="Postavke obračuna sati" wide>
      <SettingNumber label="Standardni broj sati dnevno" {...numberProps(company, 'standardDailyHours', onChange)} />
      <Switch
        label="Voditi početak i završetak rada"
        description="Uključite samo ako je ta obveza ugovorena ili uređena pravilnikom poslodavca."
        checked={company.trackWorkStartEnd === true}
        onChange={(on) => onChange(trackStartEndChange(on))}
      />
      <div className="settings-visible">
        <div className="settings-visible__head">
          <div>
            <strong>Vidljiva polja u dnevnoj evidenciji</strong>
            <p className="settings-help">
              Odaberite stupce koje ured želi stalno vidjeti. Skrivena polja i postojeći podatci ostaju sačuvani u obračunu i izvještajima.
            </p>
          </div>
          <div className="settings-buttons">
            <button type="button" className="button" onClick={() => onChange(allFieldsChange())}>
              Odaberi sve
            </button>
            <button type="button" className="button" onClick={() => onChange(defaultFieldsChange())}>
              Vrati zadano
            </button>
          </div>
        </div>
        <div className="settings-visible__groups">
          <FieldGroup title="Sati rada" group="work" shown={shown} onToggle={(key, on) => onChange(fieldVisibilityChange(key, on))} />
          <FieldGroup title="Izostanci i dopusti" group="absence" shown={shown} onToggle={(key, on) => onChange(fieldVisibilityChange(key, on))} />
        </div>
      </div>
    </Panel>
  );
}

export function CategoriesPanel({ company, onChange }: RulePanelProps) {
  return (
    <Panel kicker="Prikaz funkcija" title="Aktivne kategorije">
      <p className="settings-help">Isključena kategorija ostaje vidljiva, ali je posvijetljena i ne može se otvoriti. Postojeći podatci ostaju sačuvani.</p>
      {CATEGORIES.map((category) => (
        <Switch
          key={category.key}
          label={category.title}
          description={category.description}
          checked={isCategoryOn(company, category.key)}
          onChange={(on) => onChange(categoryChange(category.key, on))}
        />
      ))}
    </Panel>
  );
}
