// The six record sections of the card, each with its add buttons, rows and delete "×".
import type { AbsenceKind } from '../domain';
import type { AbsenceDialogRequest } from '../dialogs/request';
import type { RecordSection } from './recordSectionsModel';

interface RecordSectionsProps {
  sections: RecordSection[];
  busy: boolean;
  onRequest(request: AbsenceDialogRequest): void;
  onDelete(kind: AbsenceKind, recordId: string): void;
}

export function RecordSections({ sections, busy, onRequest, onDelete }: RecordSectionsProps) {
  return (
    <>
      {sections.map((section) => {
        const headingId = `card-section-${section.kind}`;
        return (
          <section
            key={section.kind}
            className={`card-section card-records card-records--${section.kind}${section.faded ? ' is-faded' : ''}`}
            aria-labelledby={headingId}
          >
            <div className="card-section__title">
              <div>
                <span className="kicker">{section.kicker}</span>
                <h3 id={headingId}>{section.heading}</h3>
              </div>
              {section.adds.length > 0 && (
                <div className="card-records__adds">
                  {section.adds.map((add) => (
                    <button key={add.label} type="button" className="button button--small" disabled={section.faded} onClick={() => onRequest(add.request)}>
                      {add.label}
                    </button>
                  ))}
                </div>
              )}
            </div>
            {section.rows.length === 0 ? (
              <p className="card-records__empty">{section.emptyText}</p>
            ) : (
              <ul className="card-records__list">
                {section.rows.map((row, index) => {
                  return (
                    <li key={`${row.id}-${index}`} className={`card-record${row.badge ? ` is-${row.badge.key}` : ''}`}>
                      <span className="card-record__line" aria-hidden="true" />
                      <button type="button" className="card-record__open" disabled={section.faded} onClick={() => onRequest(row.edit)}>
                        <span className="card-record__period" data-no-translate>
                          {row.period}
                        </span>
                        <span className="card-record__detail">
                          {row.detail.map((part, index) =>
                            part.data ? (
                              <span key={index} data-no-translate>
                                {part.text}
                              </span>
                            ) : (
                              part.text
                            ),
                          )}
                        </span>
                      </button>
                      {row.badge && <span className={`card-record__badge is-${row.badge.key}`}>{row.badge.text}</span>}
                      <button
                        type="button"
                        className="card-record__delete"
                        title={row.deleteTitle}
                        aria-label={row.deleteTitle}
                        disabled={section.faded || busy}
                        onClick={() => onDelete(section.kind, row.id)}
                      >
                        ×
                      </button>
                    </li>
                  );
                })}
              </ul>
            )}
          </section>
        );
      })}
    </>
  );
}
