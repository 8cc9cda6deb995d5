// One employee in an overview list: initials (or a marker), the name and one line of detail.
import type { ReactNode } from 'react';
import { initials } from '../domain';
import { Name } from './TextParts';

interface PersonRowProps {
  name: string;
  detail: ReactNode;
  departed?: boolean;
  marker?: string;
  badge?: string;
  className?: string;
  onPress(): void;
}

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
