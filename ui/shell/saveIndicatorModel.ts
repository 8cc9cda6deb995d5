// What the saved indicator shows for the storage's save status.
import type { SaveStatus } from '../data';
import type { InterfaceLanguage } from '../domain';
import { localeOf } from '../i18n';

interface SaveIndicatorView {
  tone: 'saved' | 'saving' | 'unsaved';
  /** A sign before the label; none while saving (the label says it). */
  mark: string | null;
  label: string;
  /** The time the storage confirmed the latest register. */
  time: string | null;
  /** Why the register is not saved, in Croatian; translated like every title. */
  tooltip: string | null;
}

function clockTime(at: string, language: InterfaceLanguage): string {
  return new Intl.DateTimeFormat(localeOf(language), { hour: '2-digit', minute: '2-digit' }).format(new Date(at));
}

export function saveIndicatorView(status: SaveStatus, language: InterfaceLanguage): SaveIndicatorView {
  switch (status.kind) {
    case 'saved':
      return { tone: 'saved', mark: '✓', label: 'Spremljeno', time: clockTime(status.at, language), tooltip: null };
    case 'unsaved':
      return { tone: 'unsaved', mark: '!', label: 'Nije spremljeno', time: null, tooltip: status.reason };
    case 'saving':
    case 'starting':
      return { tone: 'saving', mark: null, label: 'Spremam…', time: null, tooltip: null };
  }
}
