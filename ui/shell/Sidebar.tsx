// The sidebar: the views, the language switch and the about button.
import type { InterfaceLanguage } from '../domain';
import { AppIcon } from './AppIcon';
import { BritishFlag, CroatianFlag } from './Flags';

export type ViewName = 'overview' | 'employees' | 'calendar' | 'timesheets' | 'prints' | 'settings';

export const VIEWS: { view: ViewName; label: string }[] = [
  { view: 'overview', label: 'Pregled' },
  { view: 'employees', label: 'Radnici' },
  { view: 'calendar', label: 'Kalendar' },
  { view: 'timesheets', label: 'Evidencije' },
  { view: 'prints', label: 'Izvještaji' },
  { view: 'settings', label: 'Postavke' },
];

interface SidebarProps {
  view: ViewName;
  onView(view: ViewName): void;
  collapsed: boolean;
  onToggle(): void;
  employeeCount: number;
  timesheetsEnabled: boolean;
  language: InterfaceLanguage;
  onLanguage(language: InterfaceLanguage): void;
  onAbout(): void;
}

export function Sidebar(props: SidebarProps) {
  const toggleLabel = props.collapsed ? 'Prikaži kategorije' : 'Sakrij kategorije';
  return (
    <aside className={`sidebar${props.collapsed ? ' sidebar--collapsed' : ''}`}>
      <button type="button" className="sidebar__toggle" title={toggleLabel} aria-label={toggleLabel} onClick={props.onToggle}>
        {props.collapsed ? '›' : '‹'}
      </button>
      {!props.collapsed && (
        <>
          <div className="sidebar__brand">
            <AppIcon size={34} />
            <h1 className="sidebar__brand-text">
              <span className="sidebar__brand-kicker">ORVENTA</span> <span className="sidebar__brand-name">Dovrika</span>
            </h1>
          </div>
          <nav className="sidebar__nav" aria-label="Glavna navigacija">
            <div role="tablist" aria-orientation="vertical" aria-label="Glavna navigacija">
              {VIEWS.map(({ view, label }) => {
                const disabled = view === 'timesheets' && !props.timesheetsEnabled;
                return (
                  <TabButton
                    key={view}
                    label={label}
                    count={view === 'employees' ? props.employeeCount : undefined}
                    active={props.view === view}
                    disabled={disabled}
                    onPress={() => props.onView(view)}
                  />
                );
              })}
            </div>
          </nav>
          <div className="sidebar__language" role="group" aria-label="Odabir jezika">
            <button
              type="button"
              className={`language-button${props.language === 'hr' ? ' is-active' : ''}`}
              title="Hrvatski"
              aria-pressed={props.language === 'hr'}
              onClick={() => props.onLanguage('hr')}
            >
              <CroatianFlag /> HR
            </button>
            <button
              type="button"
              className={`language-button${props.language === 'en' ? ' is-active' : ''}`}
              title="English"
              aria-pressed={props.language === 'en'}
              onClick={() => props.onLanguage('en')}
            >
              <BritishFlag /> EN
            </button>
          </div>
          <button type="button" className="sidebar__about" onClick={props.onAbout}>
            <span className="sidebar__about-badge" aria-hidden="true">
              i
            </span>
            <span className="sidebar__about-text">
              <span className="sidebar__about-title">O programu</span>
              <span className="sidebar__about-product">ORVENTA Dovrika</span>
            </span>
          </button>
        </>
      )}
    </aside>
  );
}

function TabButton(props: { label: string; count?: number; active: boolean; disabled: boolean; onPress(): void }) {
  return (
    <button
      type="button"
      role="tab"
      className={`tab-button${props.active ? ' is-active' : ''}`}
      aria-selected={props.active}
      disabled={props.disabled}
      onClick={props.onPress}
    >
      <span className="tab-button__label">{props.label}</span>
      {props.count !== undefined && <span className="tab-button__count">{props.count}</span>}
    </button>
  );
}
