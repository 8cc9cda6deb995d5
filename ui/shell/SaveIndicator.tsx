// The top bar's saved indicator: saved only once the storage confirmed the latest register.
import type { SaveStatus } from '../data';
import type { InterfaceLanguage } from '../domain';
import { saveIndicatorView } from './saveIndicatorModel';

export function SaveIndicator({ status, emphasised, language }: { status: SaveStatus; emphasised: boolean; language: InterfaceLanguage }) {
  const view = saveIndicatorView(status, language);
  return (
    <div
      className={`saved-indicator saved-indicator--${view.tone}${emphasised && view.tone === 'saved' ? ' is-emphasised' : ''}`}
      role="status"
      title={view.tooltip ?? undefined}
      data-testid="save-indicator"
    >
      {view.mark && (
        <span className="saved-indicator__tick" aria-hidden="true">
          {view.mark}
        </span>
      )}
      <span>{view.label}</span>
      {view.time && <span className="saved-indicator__time">{view.time}</span>}
    </div>
  );
}
