// The overview the application starts with: today's workforce, what comes next and what waits for the office.
import { useMemo, useState } from 'react';
import { formatDate } from '../domain';
import type { AppState, InterfaceLanguage, IsoDate } from '../domain';
import { formatMonth } from '../i18n';
import type { ListFilter } from '../employee/employeeRows';
import type { EmployeeCalc } from './alerts';
import { OverviewModalView, type OverviewModal } from './OverviewModals';
import { attentionFlags } from './overviewText';
import { computeOverview, type OverviewData } from './overviewData';
import { AlertsPanel, OfficePanel, UpcomingPanel } from './OverviewPanels';
import { StatCard } from './StatCard';

type OverviewTarget = 'employees' | 'calendar' | 'timesheets' | 'settings';

interface OverviewViewProps {
  document: AppState;
  rows: readonly EmployeeCalc[];
  referenceDate: IsoDate;
  language: InterfaceLanguage;
  onView(view: OverviewTarget): void;
  /** Sets the employee list's filter and shows the list. */
  onListFilter(filter: ListFilter): void;
  onOpenEmployee(id: string): void;
  onOpenInCompany(companyId: string, employeeId: string): void;
  onArchive(employeeId: string): void;
}

export function OverviewView(props: OverviewViewProps) {
  const { document, rows, referenceDate, language } = props;
  const data = useMemo(() => computeOverview(document, rows, referenceDate), [document, rows, referenceDate]);
  const flags = useMemo(() => attentionFlags(data), [data]);
  const [modal, setModal] = useState<OverviewModal | null>(null);
  const timesheetsOn = document.enabledModules?.timesheets !== false;

  return (
    <section className="overview" aria-labelledby="overview-heading">
      <h2 id="overview-heading" className="visually-hidden">
        Pregled
      </h2>
      <Notices data={data} onOpen={setModal} />
      <div className={`overview__top${timesheetsOn ? '' : ' overview__top--single'}`}>
        <WorkforcePanel data={data} language={language} onOpen={setModal} onListFilter={props.onListFilter} />
        {timesheetsOn && <TimesheetPanel data={data} trackTimes={!!document.trackWorkStartEnd} language={language} onOpen={() => props.onView('timesheets')} />}
      </div>
      <StatCards data={data} onOpen={setModal} onListFilter={props.onListFilter} />
      <div className="overview__panels">
        <UpcomingPanel data={data} document={document} language={language} onCalendar={() => props.onView('calendar')} onOpenEmployee={props.onOpenEmployee} />
        <AlertsPanel data={data} language={language} onEmployees={() => props.onView('employees')} onOpenEmployee={props.onOpenEmployee} />
      </div>
      <OfficePanel
        data={data}
        language={language}
        onSettings={() => props.onView('settings')}
        onCalendar={() => props.onView('calendar')}
        onLowBalance={() => props.onListFilter('low')}
        onOpen={setModal}
      />
      {modal && (
        <OverviewModalView
          modal={modal}
          data={data}
          document={document}
          flags={flags}
          language={language}
          onClose={() => setModal(null)}
          onOpenEmployee={props.onOpenEmployee}
          onOpenInCompany={props.onOpenInCompany}
          onArchive={props.onArchive}
        />
      )}
    </section>
  );
}

function Notices({ data, onOpen }: { data: OverviewData; onOpen(modal: OverviewModal): void }) {
  const awaitingNow = data.awaitingThisYear.length;
  const awaitingEarlier = data.awaitingEarlier.length;
  return (
    <>
      {data.hiredThisYear.length > 0 && (
        <div className="overview-notice">
          <div>
            <span className="kicker">Obvezna početna provjera</span>
            <strong className="overview-notice__title">
              {'Radnici zaposleni tijekom '}
              {data.year}
              {': '}
              {data.hiredThisYear.length}
            </strong>
            <p>
              {'Čeka potvrdu '}
              {awaitingNow}
              {'. '}
              {'Ured treba jednom odgovoriti na dva pitanja u kartici svakog novog radnika.'}
            </p>
          </div>
          <button type="button" className="button button--primary" onClick={() => onOpen('historyThisYear')}>
            {`Pregledaj radnike (${awaitingNow})`}
          </button>
        </div>
      )}
      {awaitingEarlier > 0 && (
        <div className="overview-notice overview-notice--earlier">
          <div>
            <span className="kicker">Prijelaz uvjeta šest mjeseci</span>
            <strong className="overview-notice__title">Radnici zaposleni prethodne godine</strong>
            <p>{`${awaitingEarlier} radnika još nije navršilo šest mjeseci i čeka zasebnu potvrdu prethodnog zaposlenja.`}</p>
          </div>
          <button type="button" className="button button--primary" onClick={() => onOpen('historyEarlier')}>
            {`Pregledaj prijelaz (${awaitingEarlier})`}
          </button>
        </div>
      )}
    </>
  );
}

const SEGMENTS = [
  { key: 'working', label: 'U radu' },
  { key: 'leave', label: 'Godišnji odmor' },
  { key: 'sick', label: 'Bolovanje' },
  { key: 'unexcused', label: 'Neopravdani izostanci' },
  { key: 'otherAbsence', label: 'Ostale odsutnosti' },
  { key: 'notEmployed', label: 'Nisu u radnom odnosu' },
] as const;

function WorkforcePanel(props: {
  data: OverviewData;
  language: InterfaceLanguage;
  onOpen(modal: OverviewModal): void;
  onListFilter(filter: ListFilter): void;
}) {
  const { workforce } = props.data;
  const width = (count: number) => `${(count * 100) / Math.max(1, workforce.total)}%`;
  const press = (key: (typeof SEGMENTS)[number]['key']) => {
    if (key === 'working') props.onListFilter('active');
    else if (key === 'otherAbsence') props.onOpen('otherAbsence');
    else if (key === 'notEmployed') props.onOpen('notEmployed');
    else props.onOpen('today');
  };
  return (
    <section className="overview-panel workforce">
      <span className="kicker">{`Stanje na dan ${formatDate(props.data.today, props.language)}`}</span>
      <div className="workforce__head">
        <h3>Trenutačni raspored radnika</h3>
        <span className="workforce__total">
          <strong>{workforce.total}</strong> ukupno evidentiranih
        </span>
      </div>
      <div className="workforce__bar" role="img" aria-label="Grafički prikaz stanja radnika">
        {SEGMENTS.map(({ key }) => (
          <span key={key} className={`workforce__segment workforce__segment--${key}`} style={{ width: width(workforce[key]) }} />
        ))}
      </div>
      <div className="workforce__legend">
        {SEGMENTS.map(({ key, label }) => (
          <button key={key} type="button" className="workforce__item" onClick={() => press(key)}>
            <span className={`workforce__mark workforce__segment--${key}`} aria-hidden="true" />
            <strong>{workforce[key]}</strong>
            <span>{label}</span>
          </button>
        ))}
      </div>
    </section>
  );
}

function TimesheetPanel(props: { data: OverviewData; trackTimes: boolean; language: InterfaceLanguage; onOpen(): void }) {
  const figures = props.data.timesheets;
  const items: { value: string; title: string; line: string; marked?: boolean; month?: boolean }[] = [
    { value: `${figures.processed}/${figures.active}`, title: 'Obrađeno danas', line: 'Potvrđeni dnevni zapisi' },
    { value: String(figures.waiting), title: 'Čeka obradu', line: 'Radnici bez današnje potvrde', marked: figures.waiting > 0 },
    { value: figures.monthClosed ? 'Zaključen' : 'Otvoren', title: 'Obračunski mjesec', line: formatMonth(props.data.today, props.language), month: true },
  ];
  if (props.trackTimes && figures.incomplete !== null) {
    items.push({ value: String(figures.incomplete), title: 'Nepotpuna vremena', line: 'Nedostaje početak ili završetak rada', marked: figures.incomplete > 0 });
  }
  return (
    <section className="overview-panel timesheet-panel">
      <div className="section-header">
        <div>
          <span className="kicker">Današnja obrada</span>
          <h3>Evidencija radnog vremena</h3>
        </div>
        <button type="button" className="section-header__action" onClick={props.onOpen}>
          Otvori →
        </button>
      </div>
      <div className="timesheet-panel__items">
        {items.map((item) => (
          <button key={item.title} type="button" className={`timesheet-item${item.marked ? ' is-marked' : ''}`} onClick={props.onOpen}>
            <strong className="timesheet-item__value">{item.value}</strong>
            <span className="timesheet-item__title">{item.title}</span>
            <span className="timesheet-item__line" data-no-translate={item.month ? true : undefined}>
              {item.line}
            </span>
          </button>
        ))}
      </div>
    </section>
  );
}

function StatCards({ data, onOpen, onListFilter }: { data: OverviewData; onOpen(modal: OverviewModal): void; onListFilter(filter: ListFilter): void }) {
  const differing = data.linked.filter((p) => !p.aligned).length;
  const absent = data.absentees.length;
  return (
    <div className="stat-cards">
      <StatCard
        tone="blue"
        icon="R"
        label="Aktivni radnici"
        value={data.workforce.active}
        detail={`${data.workforce.departed} odjavljenih`}
        onPress={() => onListFilter('active')}
      />
      <StatCard
        tone="green"
        icon="●"
        label="Danas odsutni"
        value={absent}
        detail={absent > 0 ? 'Kliknite za popis godišnjih i bolovanja' : 'Nema evidentiranih'}
        onPress={() => onOpen('today')}
      />
      <StatCard
        tone="amber"
        icon="↗"
        label="Uskoro na godišnji"
        value={data.leaveSoonEmployees}
        detail="Kliknite za popis · sljedećih sedam dana"
        onPress={() => onOpen('leaveSoon')}
      />
      <StatCard tone="red" icon="!" label="Traži pažnju" value={data.attention.length} detail="Kliknite za popis radnika" onPress={() => onOpen('attention')} />
      {data.linked.length > 0 && (
        <StatCard
          tone={differing > 0 ? 'amber' : 'blue'}
          icon="↔"
          label="Povezani radnici"
          value={data.linked.length}
          detail={differing > 0 ? `Razlike za provjeru: ${differing}` : `Usklađeni: ${data.linked.length} · razlike: 0`}
          onPress={() => onOpen('linked')}
        />
      )}
    </div>
  );
}
