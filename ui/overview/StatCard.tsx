// One figure of the overview's head, pressable where it opens its list.
import type { ReactNode } from 'react';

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
