// Small presentational pieces of the overview: section headers, stat cards, empty states, list rows.
import type { ReactNode } from 'react';
import { initials } from '../domain';
import { Name } from './parts';

export function SectionHeader({ eyebrow, title, action, onAction }: { eyebrow: string; title: string; action: string; onAction(): void }) {
  return (
    <div className="section-header">
      <div>
        <span className="kicker">{eyebrow}</span>
        <h3>{title}</h3>
      </div>
      <button type="button" className="section-header__action" onClick={onAction}>
        {action} →
      </button>
    </div>
  );
}

type Tone = 'blue' | 'green' | 'amber' | 'red';

export function StatCard(props: { tone: Tone; icon: string; label: string; value: number; detail: ReactNode; onPress?(): void }) {
  const body = (
    <>
      <span className="stat-card__icon" aria-hidden="true">
        {props.icon}
      </span>
      <span className="stat-card__label">{props.label}</span>
      <strong className="stat-card__value">{props.value}</strong>
      <span className="stat-card__detail">{props.detail}</span>
    </>
  );
  const className = `stat-card stat-card--${props.tone}`;
  return props.onPress ? (
    <button type="button" className={className} onClick={props.onPress}>
      {body}
    </button>
  ) : (
    <div className={className}>{body}</div>
  );
}

export function EmptyState({ text }: { text: string }) {
  return (
    <p className="empty-state">
      <span className="empty-state__tick" aria-hidden="true">
        ✓
      </span>
      <span>{text}</span>
    </p>
  );
}

interface PersonRowProps {
  name: string;
  detail: ReactNode;
  departed?: boolean;
  marker?: string;
  badge?: string;
  className?: string;
  onPress(): void;
}

/** One employee in a list: initials (or a marker), the name and one line of detail. */
export function PersonRow({ name, detail, departed, marker, badge, className = '', onPress }: PersonRowProps) {
  return (
    <button type="button" className={`person-row${departed ? ' is-departed' : ''} ${className}`.trim()} onClick={onPress}>
      <span className={marker ? 'person-row__marker' : 'person-row__avatar'} aria-hidden={marker ? 'true' : undefined} data-no-translate={marker ? undefined : true}>
        {marker ?? initials(name)}
      </span>
      <span className="person-row__text">
        <span className="person-row__name">
          <Name>{name}</Name>
          {badge && <span className="person-row__badge">{badge}</span>}
        </span>
        <span className="person-row__detail">{detail}</span>
      </span>
    </button>
  );
}
