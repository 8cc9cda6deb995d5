// The head of the record card: avatar, status, name, code and OIB, the linked-pair badge,
// the edit button and the six leave figures.
import type { CardView } from './cardModel';

interface CardHeadProps {
  view: CardView;
  name: string;
  code: string;
  oib: string;
  headingId: string;
  onClose(): void;
  onEdit(): void;
  onOpenCarryover(): void;
  closeRef: React.Ref<HTMLButtonElement>;
}

export function CardHead({ view, name, code, oib, headingId, onClose, onEdit, onOpenCarryover, closeRef }: CardHeadProps) {
  return (
    <header className="record-card__head">
      <div className="record-card__identity">
        <span className="record-card__avatar" aria-hidden="true" data-no-translate>
          {view.initials}
        </span>
        <div className="record-card__who">
          <span className={`chip chip--${view.chip.tone}`}>{view.chip.label}</span>
          <h2 id={headingId} className="record-card__name" data-no-translate>
            {name || '—'}
          </h2>
          <p className="record-card__code">
            {'Šifra '}
            <span data-no-translate>{code}</span>
            {' · OIB '}
            <span data-no-translate>{oib}</span>
          </p>
          {view.linked && (
            <p className={`record-card__linked${view.linked.aligned ? '' : ' is-warning'}`}>
              <span>↔ Povezani radnik</span> <span data-no-translate>{view.linked.companies}</span>
              {' · '}
              <span>{view.linked.state}</span>
            </p>
          )}
        </div>
        <button type="button" className="dialog__close record-card__close" aria-label="Zatvori" title="Zatvori" onClick={onClose} ref={closeRef}>
          ×
        </button>
      </div>
      <button type="button" className="button button--primary record-card__edit" onClick={onEdit}>
        Uredi podatke radnika
      </button>
      <div className="record-card__figures">
        {view.figures.map((figure) =>
          figure.key === 'carryover' ? (
            <button
              key={figure.key}
              type="button"
              className={`card-figure card-figure--button is-${figure.tone}`}
              title="Otvori upravljanje prenesenim godišnjim odmorom"
              onClick={onOpenCarryover}
            >
              <span className="card-figure__label">{figure.label}</span>
              <strong className="card-figure__value" data-no-translate>{figure.value}</strong>
              <span className="card-figure__hint">Kliknite za detalje</span>
            </button>
          ) : (
            <div key={figure.key} className={`card-figure is-${figure.tone}`}>
              <span className="card-figure__label">{figure.label}</span>
              <strong className="card-figure__value" data-no-translate>{figure.value}</strong>
            </div>
          ),
        )}
      </div>
    </header>
  );
}
