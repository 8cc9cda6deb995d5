import { useCallback, useEffect, useRef, useState } from 'react';
import { today as todayOf } from '../domain';
import type { AppState, InterfaceLanguage, IsoDate } from '../domain';
import { createStorageLifecycle, type StorageLifecycle } from '../data/storageLifecycle';
import { pageStorage } from '../data';
import type { MANUAL_REASON } from '../data/types';
import { applyInterfaceLanguage, readStoredLanguage, setInterfaceLanguage, storeLanguage } from '../i18n';
import { AppIcon } from './AppIcon';
import { createSaveQueue } from './saveQueue';
import { Shell } from './Shell';
import { createRegisterStore, type RegisterStore } from './store';

/** Loads the register, then hands it to the shell; saving and the timers run from here. */
export function App() {
  const [language, setLanguage] = useState<InterfaceLanguage>(() => {
    const stored = readStoredLanguage();
    setInterfaceLanguage(stored);
    return stored;
  });
  const [store, setStore] = useState<RegisterStore | null>(null);
  const [referenceDate, setReferenceDate] = useState<IsoDate>(() => todayOf(new Date()));
  const [savedAt, setSavedAt] = useState<Date | null>(null);
  const [emphasis, setEmphasis] = useState(false);
  const referenceRef = useRef(referenceDate);
  referenceRef.current = referenceDate;
  const lifecycleRef = useRef<StorageLifecycle | null>(null);

  useEffect(() => {
    let live = true;
    let current: RegisterStore | null = null;
    const lifecycle = createStorageLifecycle({
      getDocument: () => current!.getDocument(),
      onSaved(at) {
        if (live) setSavedAt(at);
      },
      onSavedEmphasis(emphasised) {
        if (live) setEmphasis(emphasised);
      },
      onReferenceDateChange(date) {
        if (live) setReferenceDate(date);
      },
      alert: (message) => window.alert(message),
    });
    lifecycleRef.current = lifecycle;
    let unsubscribe = () => {};
    const saves = createSaveQueue((document) => lifecycle.documentChanged(document));
    lifecycle.start().then((document) => {
      if (!live) return;
      current = createRegisterStore(document, () => referenceRef.current);
      const store = current;
      unsubscribe = store.subscribe(() => saves.push(store.getDocument()));
      lifecycle.documentChanged(document);
      setStore(store);
    });
    return () => {
      live = false;
      unsubscribe();
      saves.flush();
      lifecycle.stop();
    };
  }, []);

  // A protective backup of the register as it is now; the list of backups follows.
  const backupDocument = useCallback(
    async (reason: typeof MANUAL_REASON) => {
      if (!store) return false;
      const made = await pageStorage.backupDocument(store.getDocument(), reason);
      if (made) await lifecycleRef.current?.refreshBackups().catch(() => undefined);
      return made;
    },
    [store],
  );

  const chooseLanguage = (next: InterfaceLanguage) => {
    setInterfaceLanguage(next);
    storeLanguage(next);
    setLanguage(next);
  };

  if (!store) return <LoadingScreen language={language} />;
  return (
    <Shell
      store={store}
      referenceDate={referenceDate}
      language={language}
      onLanguage={chooseLanguage}
      savedAt={savedAt}
      savedEmphasis={emphasis}
      backupDocument={backupDocument}
    />
  );
}

function LoadingScreen({ language }: { language: InterfaceLanguage }) {
  const ref = useRef<HTMLDivElement>(null);
  useEffect(() => (ref.current ? applyInterfaceLanguage(ref.current, language) : undefined), [language]);
  return (
    <div className="loading-screen" role="status" ref={ref}>
      <AppIcon size={56} />
      <p>Pripremam evidenciju…</p>
    </div>
  );
}
