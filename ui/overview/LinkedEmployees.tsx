// The linked-employees list: each person of the active company with the same OIB in a linked company.
import { plannedDailyHours } from '../domain';
import type { AppState, Employee, InterfaceLanguage, LinkedPair } from '../domain';
import { formatNumber } from '../i18n';
import { Name } from './TextParts';

function partnerData(document: AppState, companyId: string) {
  return companyId === document.activeCompanyId ? document : document.companies.find((c) => c.id === companyId)?.data;
}

export function LinkedList(props: { pairs: LinkedPair[]; document: AppState; language: InterfaceLanguage; onOpenInCompany(companyId: string, employeeId: string): void; onClose(): void }) {
  const hours = (employee: Employee, companyId: string) => {
    const data = partnerData(props.document, companyId);
    return formatNumber(plannedDailyHours(employee, { standardDailyHours: data?.standardDailyHours ?? 8 }), props.language);
  };
  const openIn = (companyId: string, employeeId: string) => {
    props.onClose();
    props.onOpenInCompany(companyId, employeeId);
  };
  return (
    <>
      <p className="overview-modal__help">
        {`${props.pairs.length} radnika povezano je prema OIB-u. `}
        {'Godišnji odmori i izostanci se usklađuju, a radni sati vode se zasebno u svakom poduzeću.'}
      </p>
      <div className="linked-list">
        {props.pairs.map((pair) => (
          <section key={`${pair.employee.id}-${pair.partnerCompanyId}`} className={`linked-pair ${pair.aligned ? 'is-aligned' : 'needs-check'}`}>
            <div className="linked-pair__head">
              <strong>
                <Name>{pair.employee.name}</Name>
              </strong>
              <span className="linked-pair__oib">
                {'OIB '}
                <span data-no-translate>{pair.employee.oib}</span>
              </span>
              <span className="linked-pair__state">{pair.aligned ? 'Usklađeno' : 'Potrebna provjera'}</span>
            </div>
            <div className="linked-pair__sides">
              <LinkedSide company={pair.companyName} employee={pair.employee} hours={hours(pair.employee, pair.companyId)} />
              <span className="linked-pair__arrow" aria-hidden="true">
                ↔
              </span>
              <LinkedSide company={pair.partnerCompanyName} employee={pair.partner} hours={hours(pair.partner, pair.partnerCompanyId)} />
            </div>
            <div className="linked-pair__actions">
              <button type="button" className="button" onClick={() => openIn(pair.companyId, pair.employee.id)}>
                {'Otvori u '}
                <Name>{pair.companyName}</Name>
              </button>
              <button type="button" className="button" onClick={() => openIn(pair.partnerCompanyId, pair.partner.id)}>
                {'Otvori u '}
                <Name>{pair.partnerCompanyName}</Name>
              </button>
            </div>
          </section>
        ))}
      </div>
    </>
  );
}

function LinkedSide({ company, employee, hours }: { company: string; employee: Employee; hours: string }) {
  return (
    <div className="linked-side">
      <strong>
        <Name>{company}</Name>
      </strong>
      <span>
        {'Šifra '}
        <span data-no-translate>{employee.code}</span>
      </span>
      <span>{`${hours} sati dnevno`}</span>
    </div>
  );
}
