// The screens in place of the shell: loading, a start that failed, the register open in another
// tab, and a tab whose register another tab took over.
import { useEffect, useRef, type ReactNode } from 'react';
import type { InterfaceLanguage } from '../domain';
import { applyInterfaceLanguage, startLiveTranslation } from '../i18n';
import { AppIcon } from './AppIcon';

function Screen({ language, role, children }: { language: InterfaceLanguage; role: 'status' | 'alert'; children: ReactNode }) {
  const ref = useRef<HTMLDivElement>(null);
  useEffect(() => (ref.current ? applyInterfaceLanguage(ref.current, language) : undefined), [language]);
  return (
    <div className="loading-screen session-screen" role={role} ref={ref}>
      <AppIcon size={56} />
      {children}
    </div>
  );
}

export function LoadingScreen({ language }: { language: InterfaceLanguage }) {
  return (
    <Screen language={language} role="status">
      <p>Pripremam evidenciju…</p>
    </Screen>
  );
}

export function StartFailedScreen({ language, message, onRetry }: { language: InterfaceLanguage; message: string; onRetry(): void }) {
  return (
    <Screen language={language} role="alert">
      <h1 className="session-screen__title">Evidencija nije otvorena</h1>
      <p className="session-screen__text">{message}</p>
      <button type="button" className="button button--primary" onClick={onRetry}>
        Pokušaj ponovno
      </button>
    </Screen>
  );
}

export function OtherTabScreen({ language, takingOver, onTakeOver }: { language: InterfaceLanguage; takingOver: boolean; onTakeOver(): void }) {
  return (
    <Screen language={language} role="alert">
      <h1 className="session-screen__title">Evidencija je otvorena u drugoj kartici</h1>
      <p className="session-screen__text">
        Podatke u pregledniku smije mijenjati samo jedna kartica. Nastavite u drugoj kartici ili preuzmite evidenciju ovdje: druga kartica najprije dovrši spremanje i prestaje spremati.
      </p>
      <button type="button" className="button button--primary" onClick={onTakeOver} disabled={takingOver}>
        {takingOver ? 'Preuzimam…' : 'Preuzmi evidenciju ovdje'}
      </button>
    </Screen>
  );
}

export function LostScreen({ language, onTakeBack }: { language: InterfaceLanguage; onTakeBack(): void }) {
  return (
    <Screen language={language} role="alert">
      <h1 className="session-screen__title">Evidencija je preuzeta u drugoj kartici</h1>
      <p className="session-screen__text">
        Ova kartica više ne sprema promjene, kako ne bi prepisala rad iz druge kartice. Sve spremljeno do preuzimanja ostaje sačuvano.
      </p>
      <button type="button" className="button button--primary" onClick={onTakeBack}>
        Nastavi u ovoj kartici
      </button>
    </Screen>
  );
}

/** Shown over the shell while the window waits for a save before it closes; outside the shell's own translation. */
export function ClosingNotice({ language }: { language: InterfaceLanguage }) {
  const ref = useRef<HTMLDivElement>(null);
  useEffect(() => (ref.current ? startLiveTranslation(ref.current, language) : undefined), [language]);
  return (
    <div className="closing-notice" role="status" ref={ref}>
      <span className="closing-notice__box">Spremam…</span>
    </div>
  );
}
