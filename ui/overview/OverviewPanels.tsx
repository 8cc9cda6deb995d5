// The overview's three lower panels: coming absences, alerts, and the office's deadlines.
import { formatDate, isDeparted } from '../domain';
import type { AppState, InterfaceLanguage } from '../domain';
import type { OverviewModal } from './OverviewModals';
import type { OverviewData, UpcomingAbsence } from './overviewData';
import { alertText, dateTile, upcomingDetail } from './overviewText';
import { EmptyState } from './EmptyState';
import { SectionHeader } from './SectionHeader';
import { Name, Parts } from './TextParts';

function upcomingTint(item: UpcomingAbsence): string {
  if (item.kind === 'approved') return (item.record as { kind?: string }).kind === 'paid' ? 'paid' : 'unpaid';
  return item.kind;
}

export function UpcomingPanel(props: {
  data: OverviewData;
  document: AppState;
  language: InterfaceLanguage;
  onCalendar(): void;
  onOpenEmployee(id: string): void;
}) {
  const { data, language } = props;
  return (
    <section className="overview-panel">
      <SectionHeader eyebrow="Sljedeće" title="Trenutačne i nadolazeće odsutnosti" action="Otvori kalendar" onAction={props.onCalendar} />
      {data.upcoming.length === 0 ? (
        <EmptyState text="Nema nadolazećih razdoblja u trenutačnim podacima." />
      ) : (
        <ul className="upcoming-list">
          {data.upcoming.map((item) => {
            const tile = dateTile(item.record.start, language);
            const departed = isDeparted(item.employee, data.today);
            return (
              <li key={`${item.employee.id}-${item.kind}-${item.record.id}`}>
                <button
                  type="button"
                  className={`upcoming-row upcoming-row--${upcomingTint(item)}${departed ? ' is-departed' : ''}`}
                  onClick={() => props.onOpenEmployee(item.employee.id)}
                >
                  <span className="date-tile" data-no-translate>
                    <strong>{tile.day}</strong>
                    <span>{tile.month}</span>
                  </span>
                  <span className="upcoming-row__text">
                    <strong>
                      <Name>{item.employee.name}</Name>
                    </strong>
                    <span className="upcoming-row__detail">{upcomingDetail(item, props.document, language)}</span>
                  </span>
                  <span className="upcoming-row__period">{`${formatDate(item.record.start, language)} → ${formatDate(item.record.end, language)}`}</span>
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}

export function AlertsPanel(props: { data: OverviewData; language: InterfaceLanguage; onEmployees(): void; onOpenEmployee(id: string): void }) {
  const { alerts } = props.data;
  return (
    <section className="overview-panel">
      <SectionHeader eyebrow="Kontrola" title="Upozorenja i provjere" action="Radnici" onAction={props.onEmployees} />
      {alerts.length === 0 ? (
        <EmptyState text="Nema upozorenja. Svi zapisi prolaze osnovne kontrole." />
      ) : (
        <ul className="alert-list">
          {alerts.map((alert, index) => {
            const text = alertText(alert, props.language);
            return (
              <li key={index}>
                <button type="button" className={`alert-row alert-row--${alert.tone}`} onClick={() => props.onOpenEmployee(alert.employee.id)}>
                  <span className="alert-row__mark" aria-hidden="true">
                    {alert.tone === 'danger' ? '!' : '△'}
                  </span>
                  <span className="alert-row__text">
                    <strong>
                      <Parts parts={text.title} />
                    </strong>
                    <span>
                      <Parts parts={text.text} />
                    </span>
                  </span>
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}

export function OfficePanel(props: {
  data: OverviewData;
  language: InterfaceLanguage;
  onSettings(): void;
  onCalendar(): void;
  onLowBalance(): void;
  onOpen(modal: OverviewModal): void;
}) {
  const { data } = props;
  const ready = data.offboarding.filter((o) => o.ready).length;
  const expired = data.carryover.filter((r) => r.calc.expiredCarryover > 0).length;
  const firstCrowded = data.crowdedDays[0];
  return (
    <section className="overview-panel">
      <SectionHeader eyebrow="Ured danas" title="Rokovi i organizacija rada" action="Postavke" onAction={props.onSettings} />
      <div className="office-items">
        <OfficeItem value={data.lowBalance} title="Nisko ili negativno stanje" line="Radnici koje treba provjeriti" onPress={props.onLowBalance} />
        <OfficeItem
          value={data.crowdedDays.length}
          title="Dani s previše odsutnih"
          line={firstCrowded ? `Prvi: ${formatDate(firstCrowded.date, props.language)}` : 'Nema prekoračenja u 30 dana'}
          onPress={props.onCalendar}
        />
        <OfficeItem
          value={data.sickEndingSoon.length}
          title="Bolovanja završavaju uskoro"
          line="Kliknite za popis · sljedećih sedam dana"
          onPress={() => props.onOpen('sickSoon')}
        />
        <OfficeItem
          value={data.offboarding.length}
          title="Odjavljeni za završiti"
          line={ready > 0 ? `${ready} spremno za arhivu` : 'Preostali GO i završna obrada'}
          onPress={() => props.onOpen('offboarding')}
        />
        <OfficeItem
          value={data.carryover.length}
          overdue={expired > 0}
          title={expired > 0 ? 'Istekli preneseni GO' : 'Preneseni GO za iskoristiti'}
          line={expired > 0 ? `${expired} s isteklim danima · kliknite za popis` : 'Rok korištenja do 30. lipnja · kliknite za popis'}
          onPress={() => props.onOpen('carryover')}
        />
      </div>
    </section>
  );
}

function OfficeItem(props: { value: number; title: string; line: string; overdue?: boolean; onPress(): void }) {
  return (
    <button type="button" className={`office-item${props.overdue ? ' is-overdue' : ''}`} onClick={props.onPress}>
      <strong className="office-item__value">{props.value}</strong>
      <span className="office-item__title">{props.title}</span>
      <span className="office-item__line">{props.line}</span>
    </button>
  );
}
