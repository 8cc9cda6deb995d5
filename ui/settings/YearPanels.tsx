// The archive of closed years with its dialog, and the opening of the next business year with its preview.
import { compareNames, formatDate, formatDateTime, isoDateOf, yearOpeningPreview } from '../domain';
import type { CompanyData, InterfaceLanguage, IsoDate, YearArchive } from '../domain';
import { CloseButton, DialogButtons } from '../widgets/DialogButtons';
import { Modal } from '../widgets/Modal';
import { Panel } from './SettingNumber';

export function ArchivePanel({ company, language, onOpen }: { company: CompanyData; language: InterfaceLanguage; onOpen(archive: YearArchive): void }) {
  const archives = [...(company.yearArchives ?? [])].sort((a, b) => b.year - a.year);
  return (
    <Panel kicker="Zaključane godine" title={`Arhiva (${archives.length})`}>
      {archives.length === 0 ? (
        <p className="settings-help">Prva arhiva nastat će kada otvorite sljedeću poslovnu godinu.</p>
      ) : (
        <div className="archive-list">
          {archives.map((archive) => (
            <button type="button" key={archive.year} className="archive-button" onClick={() => onOpen(archive)}>
              <strong>{archive.year}.</strong>
              <span>{archive.employeeStates.length} radnika</span>
              <small>Zaključano {formatDateTime(archive.closedAt, language)}</small>
            </button>
          ))}
        </div>
      )}
    </Panel>
  );
}

/** Whether the opening may be started: from 1 December of the business year on. */
function openingAvailable(company: CompanyData, today: IsoDate): boolean {
  return today >= isoDateOf(company.year, 12, 1);
}

export function YearOpeningPanel({ company, today, onPreview }: { company: CompanyData; today: IsoDate; onPreview(): void }) {
  const Y = company.year;
  const available = openingAvailable(company, today);
  return (
    <Panel kicker="Prijelaz godine kod istog poslodavca" title={`Otvori ${Y + 1}. godinu`}>
      <p className="settings-help">{`Prije prijenosa program sprema zaključanu arhivu ${Y}. godine sa svim godišnjima i bolovanjima.`}</p>
      <button
        type="button"
        className="button button--primary"
        disabled={!available}
        title={available ? `Otvori ${Y + 1}. godinu` : `Dostupno od 1. 12. ${Y}.`}
        onClick={onPreview}
      >
        Pregledaj prijenos
      </button>
      {!available && <p className="settings-notice">{`Otvaranje je dostupno od 1. 12. ${Y}.`}</p>}
    </Panel>
  );
}

export function YearOpeningDialog({ company, onClose, onConfirm }: { company: CompanyData; onClose(): void; onConfirm(): void }) {
  const Y = company.year;
  const preview = yearOpeningPreview(company);
  return (
    <Modal kicker="Pregled prije potvrde" title={`Otvaranje ${Y + 1}. godine`} onClose={onClose}>
      <div className="dialog__body">
        <div className="opening-figures">
          <div>
            <span>Aktivnih</span>
            <strong>{preview.carried}</strong>
          </div>
          <div>
            <span>Dana za prijenos</span>
            <strong>{preview.daysToCarry}</strong>
          </div>
          <div>
            <span>Arhiva</span>
            <strong>{Y}</strong>
          </div>
        </div>
        {/* One text, so that the translation reads it whole. */}
        <p className="settings-notice">
          {`Godina ${Y}. bit će spremljena i zaključana za pregled. Prenosi se samo pozitivni ostatak iz ${Y}. godine. Pravo za ${Y + 1}. računa se zasebno prema datumu zaposlenja, prethodnom zaposlenju i uvjetu od šest mjeseci. Godišnja korekcija se briše, a trajni dodatak ostaje.`}
        </p>
        <ul className="opening-list">
          {preview.amounts.map(({ employee, days }) => (
            <li key={employee.id}>
              <span data-no-translate>{employee.name}</span>
              <strong>{days} dana</strong>
            </li>
          ))}
        </ul>
      </div>
      <DialogButtons>
        <button type="button" className="button" onClick={onClose}>
          Odustani
        </button>
        <button type="button" className="button button--primary" onClick={onConfirm}>
          Potvrdi i otvori {Y + 1}.
        </button>
      </DialogButtons>
    </Modal>
  );
}

export function ArchiveDialog({ archive, company, onClose }: { archive: YearArchive; company: CompanyData; onClose(): void }) {
  const nameOf = (id: string, stored?: string) => stored || company.employees.find((e) => e.id === id)?.name || id;
  const rows = [...archive.employeeStates].sort((a, b) => compareNames(nameOf(a.employeeId, a.name), nameOf(b.employeeId, b.name)));
  return (
    <Modal kicker="Zaključana arhiva" title={`Poslovna godina ${archive.year}.`} onClose={onClose}>
      <div className="dialog__body">
        <p className="settings-notice">
          {`Arhiva je samo za pregled. Sadrži stanje na ${formatDate(archive.calculationDate)} i ne mijenja trenutačnu godinu.`}
        </p>
        <table className="archive-table">
          <thead>
            <tr>
              <th>Radnik</th>
              <th>Pravo</th>
              <th>Iskorišteno</th>
              <th>Rezervirano</th>
              <th>Isplaćeno</th>
              <th>Stanje</th>
              <th>GO / bolovanja</th>
            </tr>
          </thead>
          <tbody>
            {rows.map((state) => {
              const paid = (state.leavePayouts ?? [])
                .filter((p) => p.entitlementYear === archive.year && p.status === 'isplaceno')
                .reduce((sum, p) => sum + Math.max(0, p.days), 0);
              return (
                <tr key={state.employeeId}>
                  <td>
                    <strong data-no-translate>{nameOf(state.employeeId, state.name)}</strong>
                    <br />
                    <small>Šifra {state.code || '—'}</small>
                  </td>
                  <td>{state.entitlement}</td>
                  <td>{state.used}</td>
                  <td>{state.reserved ?? 0}</td>
                  <td>{paid}</td>
                  <td>{state.balance}</td>
                  <td>
                    {(state.leaves ?? []).length} / {(state.sickLeaves ?? []).length}
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
      <CloseButton onClose={onClose} />
    </Modal>
  );
}
