// The overview's modal lists; pressing an employee closes the list and opens the record card.
import type { ReactNode } from 'react';
import { formatDate, isDeparted } from '../domain';
import type { AppState, Employee, InterfaceLanguage } from '../domain';
import { CloseButton } from '../widgets/DialogButtons';
import { Modal } from '../widgets/Modal';
import type { OverviewData } from './overviewData';
import { attentionReason, carryoverLine, historyLine, offboardingLine, offboardingState, otherAbsenceLine, type AttentionFlags } from './overviewText';
import { LinkedList } from './LinkedEmployees';
import { TodayColumns } from './TodayColumns';
import { EmptyState } from './EmptyState';
import { PersonRow } from './PersonRow';
import { Name } from './TextParts';

export type OverviewModal =
  | 'today'
  | 'otherAbsence'
  | 'notEmployed'
  | 'attention'
  | 'historyThisYear'
  | 'historyEarlier'
  | 'sickSoon'
  | 'carryover'
  | 'leaveSoon'
  | 'offboarding'
  | 'linked';

interface OverviewModalProps {
  modal: OverviewModal;
  data: OverviewData;
  document: AppState;
  flags: AttentionFlags;
  language: InterfaceLanguage;
  onClose(): void;
  onOpenEmployee(id: string): void;
  onOpenInCompany(companyId: string, employeeId: string): void;
  onArchive(employeeId: string): void;
}

function ListModal({ kicker, title, onClose, children }: { kicker: string; title: string; onClose(): void; children: ReactNode }) {
  return (
    <Modal kicker={kicker} title={title} onClose={onClose}>
      <div className="dialog__body overview-modal">{children}</div>
      <CloseButton onClose={onClose} />
    </Modal>
  );
}

/** The list's rows, or the sentence that says it has none. */
function PersonList({ empty, children }: { empty: string; children: ReactNode[] }) {
  return children.length === 0 ? <EmptyState text={empty} /> : <div className="person-list">{children}</div>;
}

/** What every list is handed: the overview's data and how to open an employee from it. */
interface ListProps {
  data: OverviewData;
  language: InterfaceLanguage;
  onClose(): void;
  /** Closes the list and opens the employee's record. */
  open(id: string): void;
  departed(employee: Employee): boolean;
  date(value: string | null | undefined): string;
}

function TodayList({ data, onClose, open, date }: ListProps) {
  return (
    <ListModal kicker="Današnje odsutnosti" title={`${date(data.today)} · ${data.absentees.length} radnika`} onClose={onClose}>
      <TodayColumns data={data} onOpen={open} />
    </ListModal>
  );
}

function OtherAbsenceList({ data, onClose, open }: ListProps) {
  return (
    <ListModal kicker="Današnje odsutnosti" title={`Ostale odsutnosti · ${data.otherAbsent.length}`} onClose={onClose}>
      <PersonList empty="Nema radnika u ovoj skupini.">
        {data.otherAbsent.map(({ employee, labels }) => (
          <PersonRow key={employee.id} name={employee.name} detail={otherAbsenceLine(labels)} onPress={() => open(employee.id)} />
        ))}
      </PersonList>
    </ListModal>
  );
}

function NotEmployedList({ data, onClose, open, departed, date }: ListProps) {
  return (
    <ListModal kicker={`Stanje na dan ${date(data.today)}`} title={`Nisu u radnom odnosu · ${data.notEmployed.length}`} onClose={onClose}>
      <PersonList empty="Nema radnika u ovoj skupini.">
        {data.notEmployed.map((employee) => (
          <PersonRow
            key={employee.id}
            name={employee.name}
            badge={departed(employee) ? 'Odjavljen' : undefined}
            detail={departed(employee) ? `Odjava ${date(employee.employmentEnd)}` : `Počinje raditi ${date(employee.employmentStart)}`}
            departed={departed(employee)}
            onPress={() => open(employee.id)}
          />
        ))}
      </PersonList>
    </ListModal>
  );
}

function AttentionList({ data, language, onClose, open, departed, flags }: ListProps & { flags: AttentionFlags }) {
  return (
    <ListModal kicker="Traži pažnju" title={`${data.attention.length} radnika za provjeru`} onClose={onClose}>
      <div className="person-list">
        {data.attention.map((row) => (
          <PersonRow
            key={row.employee.id}
            marker="!"
            name={row.employee.name}
            detail={attentionReason(row, flags, language)}
            departed={departed(row.employee)}
            onPress={() => open(row.employee.id)}
          />
        ))}
      </div>
    </ListModal>
  );
}

function HistoryList({ data, language, onClose, open, departed, earlier }: ListProps & { earlier: boolean }) {
  const rows = earlier ? data.awaitingEarlier : data.awaitingThisYear;
  return (
    <ListModal kicker="Zakonski obračun" title={`${rows.length} radnika čeka potvrdu`} onClose={onClose}>
      <p className="overview-modal__help">Otvorite radnika i odgovorite na oba pitanja u plavom polju „Podaci za zakonski obračun”.</p>
      <PersonList empty="Svi radnici zaposleni ove godine su potvrđeni.">
        {rows.map(({ employee }) => (
          <PersonRow
            key={employee.id}
            marker="!"
            name={employee.name}
            detail={historyLine(employee, earlier, language)}
            departed={departed(employee)}
            onPress={() => open(employee.id)}
          />
        ))}
      </PersonList>
    </ListModal>
  );
}

function SickSoonList({ data, onClose, open, departed, date }: ListProps) {
  return (
    <ListModal kicker="Sljedećih sedam dana" title={`Bolovanja završavaju uskoro · ${data.sickEndingSoon.length}`} onClose={onClose}>
      <PersonList empty="Nema bolovanja koja završavaju u sljedećih sedam dana.">
        {data.sickEndingSoon.map(({ employee, sick }) => (
          <PersonRow
            key={`${employee.id}-${sick.id}`}
            name={employee.name}
            detail={
              <>
                {`Bolovanje završava ${date(sick.end)} · `}
                {sick.note?.trim() ? <Name>{sick.note}</Name> : 'Bez napomene'}
              </>
            }
            departed={departed(employee)}
            onPress={() => open(employee.id)}
          />
        ))}
      </PersonList>
    </ListModal>
  );
}

function CarryoverList({ data, language, onClose, open, departed }: ListProps) {
  return (
    <ListModal kicker="Preneseni godišnji odmor" title={`Pregled prenesenog GO-a · ${data.carryover.length}`} onClose={onClose}>
      <p className="overview-modal__help">
        Do 30. lipnja prikazani su dani koje treba iskoristiti. Od 1. srpnja neiskorišteni prijenos automatski istječe, ne ulazi u raspoloživo stanje i ostaje vidljiv samo u povijesti.
      </p>
      <PersonList empty="Nema radnika s neiskorištenim prenesenim godišnjim odmorom.">
        {data.carryover.map((row) => (
          <PersonRow
            key={row.employee.id}
            name={row.employee.name}
            detail={carryoverLine(row, language)}
            departed={departed(row.employee)}
            className={row.calc.expiredCarryover > 0 ? 'is-overdue' : ''}
            onPress={() => open(row.employee.id)}
          />
        ))}
      </PersonList>
    </ListModal>
  );
}

function LeaveSoonList({ data, onClose, open, departed, date }: ListProps) {
  return (
    <ListModal kicker="Sljedećih sedam dana" title={`Uskoro na godišnji · ${data.leaveSoonEmployees}`} onClose={onClose}>
      <PersonList empty="Nema godišnjih koji počinju u sljedećih sedam dana.">
        {data.leaveSoon.map(({ employee, leave }) => {
          const gone = !!employee.employmentEnd && employee.employmentEnd < leave.start;
          return (
            <PersonRow
              key={`${employee.id}-${leave.id}`}
              name={employee.name}
              badge={gone ? 'Odjavljen' : undefined}
              detail={`${date(leave.start)} – ${date(leave.end)}${gone ? ` · odjava ${date(employee.employmentEnd)}` : ''}`}
              departed={departed(employee)}
              onPress={() => open(employee.id)}
            />
          );
        })}
      </PersonList>
    </ListModal>
  );
}

function OffboardingList({ data, language, onClose, open, departed, onArchive }: ListProps & { onArchive(employeeId: string): void }) {
  return (
    <ListModal kicker="Završna obrada" title={`Odjavljeni za završiti · ${data.offboarding.length}`} onClose={onClose}>
      <PersonList empty="Nema odjavljenih radnika koji čekaju završnu obradu.">
        {data.offboarding.map((item) => {
          const state = offboardingState(item);
          return (
            <div key={item.employee.id} className={`offboarding-row${item.ready ? ' is-ready' : ''}`}>
              <PersonRow name={item.employee.name} detail={offboardingLine(item, language)} departed={departed(item.employee)} onPress={() => open(item.employee.id)} />
              {state ? (
                <span className="offboarding-row__state">{state}</span>
              ) : (
                <button type="button" className="button button--primary" onClick={() => onArchive(item.employee.id)}>
                  Arhiviraj radnika
                </button>
              )}
            </div>
          );
        })}
      </PersonList>
    </ListModal>
  );
}

export function OverviewModalView(props: OverviewModalProps) {
  const { data, language, onClose } = props;
  const list: ListProps = {
    data,
    language,
    onClose,
    open: (id) => {
      onClose();
      props.onOpenEmployee(id);
    },
    departed: (employee) => isDeparted(employee, data.today),
    date: (value) => formatDate(value, language),
  };
  switch (props.modal) {
    case 'today':
      return <TodayList {...list} />;
    case 'otherAbsence':
      return <OtherAbsenceList {...list} />;
    case 'notEmployed':
      return <NotEmployedList {...list} />;
    case 'attention':
      return <AttentionList {...list} flags={props.flags} />;
    case 'historyThisYear':
    case 'historyEarlier':
      return <HistoryList {...list} earlier={props.modal === 'historyEarlier'} />;
    case 'sickSoon':
      return <SickSoonList {...list} />;
    case 'carryover':
      return <CarryoverList {...list} />;
    case 'leaveSoon':
      return <LeaveSoonList {...list} />;
    case 'offboarding':
      return <OffboardingList {...list} onArchive={props.onArchive} />;
    case 'linked':
      return (
        <ListModal kicker="Povezana poduzeća" title="Povezani radnici" onClose={onClose}>
          <LinkedList pairs={data.linked} document={props.document} language={language} onOpenInCompany={props.onOpenInCompany} onClose={onClose} />
        </ListModal>
      );
  }
}
