// The overview's modal lists; pressing an employee closes the list and opens the record card.
import type { ReactNode } from 'react';
import { formatDate, isDeparted } from '../domain';
import type { AppState, Employee, InterfaceLanguage } from '../domain';
import { CloseButton } from '../widgets/DialogButtons';
import { Modal } from '../widgets/Modal';
import type { OverviewData } from './overviewData';
import { attentionReason, carryoverLine, historyLine, offboardingLine, offboardingState, type AttentionFlags } from './overviewText';
import { LinkedList } from './LinkedEmployees';
import { TodayColumns } from './TodayColumns';
import { EmptyState, PersonRow } from './pieces';
import { Name } from './parts';

export type OverviewModal =
  | 'today'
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

export function OverviewModalView(props: OverviewModalProps) {
  const { data, language, onClose } = props;
  const d = data.today;
  const open = (id: string) => {
    onClose();
    props.onOpenEmployee(id);
  };
  const departed = (e: Employee) => isDeparted(e, d);
  const date = (value: string | null | undefined) => formatDate(value, language);

  switch (props.modal) {
    case 'today':
      return (
        <ListModal kicker="Današnje odsutnosti" title={`${date(d)} · ${data.absentees.length} radnika`} onClose={onClose}>
          <TodayColumns data={data} onOpen={open} />
        </ListModal>
      );
    case 'attention':
      return (
        <ListModal kicker="Traži pažnju" title={`${data.attention.length} radnika za provjeru`} onClose={onClose}>
          <div className="person-list">
            {data.attention.map((row) => (
              <PersonRow
                key={row.employee.id}
                marker="!"
                name={row.employee.name}
                detail={attentionReason(row, props.flags, language)}
                departed={departed(row.employee)}
                onPress={() => open(row.employee.id)}
              />
            ))}
          </div>
        </ListModal>
      );
    case 'historyThisYear':
    case 'historyEarlier': {
      const earlier = props.modal === 'historyEarlier';
      const rows = earlier ? data.awaitingEarlier : data.awaitingThisYear;
      return (
        <ListModal kicker="Zakonski obračun" title={`${rows.length} radnika čeka potvrdu`} onClose={onClose}>
          <p className="overview-modal__help">Otvorite radnika i odgovorite na oba pitanja u plavom polju „Podaci za zakonski obračun”.</p>
          {rows.length === 0 ? (
            <EmptyState text="Svi radnici zaposleni ove godine su potvrđeni." />
          ) : (
            <div className="person-list">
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
            </div>
          )}
        </ListModal>
      );
    }
    case 'sickSoon':
      return (
        <ListModal kicker="Sljedećih sedam dana" title={`Bolovanja završavaju uskoro · ${data.sickEndingSoon.length}`} onClose={onClose}>
          {data.sickEndingSoon.length === 0 ? (
            <EmptyState text="Nema bolovanja koja završavaju u sljedećih sedam dana." />
          ) : (
            <div className="person-list">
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
            </div>
          )}
        </ListModal>
      );
    case 'carryover':
      return (
        <ListModal kicker="Preneseni godišnji odmor" title={`Pregled prenesenog GO-a · ${data.carryover.length}`} onClose={onClose}>
          <p className="overview-modal__help">
            Do 30. lipnja prikazani su dani koje treba iskoristiti. Od 1. srpnja neiskorišteni prijenos automatski istječe, ne ulazi u raspoloživo stanje i ostaje vidljiv samo u povijesti.
          </p>
          {data.carryover.length === 0 ? (
            <EmptyState text="Nema radnika s neiskorištenim prenesenim godišnjim odmorom." />
          ) : (
            <div className="person-list">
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
            </div>
          )}
        </ListModal>
      );
    case 'leaveSoon':
      return (
        <ListModal kicker="Sljedećih sedam dana" title={`Uskoro na godišnji · ${data.leaveSoonEmployees}`} onClose={onClose}>
          {data.leaveSoon.length === 0 ? (
            <EmptyState text="Nema godišnjih koji počinju u sljedećih sedam dana." />
          ) : (
            <div className="person-list">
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
            </div>
          )}
        </ListModal>
      );
    case 'offboarding':
      return (
        <ListModal kicker="Završna obrada" title={`Odjavljeni za završiti · ${data.offboarding.length}`} onClose={onClose}>
          {data.offboarding.length === 0 ? (
            <EmptyState text="Nema odjavljenih radnika koji čekaju završnu obradu." />
          ) : (
            <div className="person-list">
              {data.offboarding.map((item) => {
                const state = offboardingState(item);
                return (
                  <div key={item.employee.id} className={`offboarding-row${item.ready ? ' is-ready' : ''}`}>
                    <PersonRow name={item.employee.name} detail={offboardingLine(item, language)} departed={departed(item.employee)} onPress={() => open(item.employee.id)} />
                    {state ? (
                      <span className="offboarding-row__state">{state}</span>
                    ) : (
                      <button type="button" className="button button--primary" onClick={() => props.onArchive(item.employee.id)}>
                        Arhiviraj radnika
                      </button>
                    )}
                  </div>
                );
              })}
            </div>
          )}
        </ListModal>
      );
    case 'linked':
      return (
        <ListModal kicker="Povezana poduzeća" title="Povezani radnici" onClose={onClose}>
          <LinkedList pairs={data.linked} document={props.document} language={language} onOpenInCompany={props.onOpenInCompany} onClose={onClose} />
        </ListModal>
      );
  }
}
