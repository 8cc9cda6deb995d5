// The audit trail: the newest thirty entries; one that names an employee opens that employee.
import { formatDateTime } from '../domain';
import type { CompanyData, InterfaceLanguage } from '../domain';
import { Panel } from './SettingNumber';

export function AuditPanel({ company, language, onOpenEmployee }: { company: CompanyData; language: InterfaceLanguage; onOpenEmployee(id: string): void }) {
  const log = company.auditLog ?? [];
  const known = new Set(company.employees.map((e) => e.id));
  return (
    <Panel kicker="Kontrolni trag" title="Evidencija promjena" wide>
      <p className="settings-help">
        Prikazane su najnovije radnje korisnika „Ured”. <strong>{log.length} zapisa</strong>
      </p>
      {log.length === 0 ? (
        <p className="settings-help">Nove promjene počet će se bilježiti od ove verzije.</p>
      ) : (
        <ul className="audit-list">
          {log.slice(0, 30).map((entry) => {
            const content = (
              <>
                <time>{formatDateTime(entry.createdAt, language)}</time>
                <strong>{entry.action}</strong>
                <span className="audit-list__detail">{entry.detail}</span>
                <small>{entry.actor}</small>
              </>
            );
            return (
              <li key={entry.id}>
                {entry.employeeId && known.has(entry.employeeId) ? (
                  <button type="button" className="audit-entry audit-entry--link" onClick={() => onOpenEmployee(entry.employeeId!)}>
                    {content}
                  </button>
                ) : (
                  <div className="audit-entry">{content}</div>
                )}
              </li>
            );
          })}
        </ul>
      )}
    </Panel>
  );
}
