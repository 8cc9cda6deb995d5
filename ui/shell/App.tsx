// Holds the register for the page: one writer per register, the start, saving and the timers;
// the shell once the register is loaded, a screen in its place otherwise.
import { useCallback, useEffect, useRef, useState } from 'react';
import { today as todayOf } from '../domain';
import type { InterfaceLanguage, IsoDate } from '../domain';
import {
  confirmAction,
  createCloseGuard,
  createRegisterLock,
  createStorageLifecycle,
  failureText,
  installCloseGuard,
  isHostPresent,
  pageStorage,
  startFailedMessage,
  type BackupStorageInfo,
  type BackupSummary,
  type SaveStatus,
  type StorageClient,
  type StorageLifecycle,
  type StorageLifecycleOptions,
  type MANUAL_REASON,
} from '../data';
import { readStoredLanguage, setInterfaceLanguage, storeLanguage } from '../i18n';
import { ClosingNotice, LoadingScreen, LostScreen, OtherTabScreen, StartFailedScreen } from './SessionScreens';
import { Shell } from './Shell';
import { createRegisterStore, createSaveQueue, createStorageActivity, type RegisterStore } from '../state';

type Phase = { kind: 'loading' } | { kind: 'other-tab' } | { kind: 'lost' } | { kind: 'failed'; message: string } | { kind: 'ready'; store: RegisterStore };

interface AppProps {
  /** The storage behaviour; tests give their own. */
  createLifecycle?: (options: StorageLifecycleOptions) => StorageLifecycle;
}

export function App({ createLifecycle = createStorageLifecycle }: AppProps) {
  const [language, setLanguage] = useState<InterfaceLanguage>(() => {
    const stored = readStoredLanguage();
    setInterfaceLanguage(stored);
    return stored;
  });
  const [phase, setPhase] = useState<Phase>({ kind: 'loading' });
  // A new session loads the register anew: after a take-over or a retry.
  const [session, setSession] = useState(0);
  const [takingOver, setTakingOver] = useState(false);
  const takeOver = useRef<() => void>(() => undefined);
  const takeOverAtStart = useRef(false);
  const [referenceDate, setReferenceDate] = useState<IsoDate>(() => todayOf(new Date()));
  const [saveStatus, setSaveStatus] = useState<SaveStatus>({ kind: 'starting' });
  const [emphasis, setEmphasis] = useState(false);
  const [closing, setClosing] = useState(false);
  const [backups, setBackups] = useState<BackupSummary[]>([]);
  const [storageInfo, setStorageInfo] = useState<BackupStorageInfo | null>(null);
  const referenceRef = useRef(referenceDate);
  referenceRef.current = referenceDate;
  const lifecycleRef = useRef<StorageLifecycle | null>(null);

  useEffect(() => {
    let live = true;
    let current: RegisterStore | null = null;
    let unsubscribe = () => {};
    let uninstallGuard = () => {};
    const activity = createStorageActivity();
    const client: StorageClient = {
      ...pageStorage,
      ensureDailyBackup: (document, day) => activity.checking(pageStorage.ensureDailyBackup(document, day)),
    };
    const lifecycle = createLifecycle({
      getDocument: () => current!.getDocument(),
      client,
      onSaveStatus: (status) => {
        if (!live) return;
        activity.status(status);
        setSaveStatus(status);
      },
      onSavedEmphasis: (emphasised) => live && setEmphasis(emphasised),
      onReferenceDateChange: (date) => live && setReferenceDate(date),
      alert: (message) => window.alert(message),
      onBackupsChange: (list) => live && setBackups(list),
      onStorageInfoChange: (info) => live && setStorageInfo(info),
    });
    lifecycleRef.current = lifecycle;
    const saves = createSaveQueue((document) => lifecycle.documentChanged(document), undefined, activity.waiting);
    const finishSaves = () => {
      saves.drain();
      return lifecycle.settle();
    };
    const lock = createRegisterLock({
      beforeRelease: finishSaves,
      onLost() {
        // Another tab has the register now: anything saved from here would overwrite its work.
        lifecycle.stop();
        activity.end();
        if (live) setPhase({ kind: 'lost' });
      },
    });
    takeOver.current = () => {
      setTakingOver(true);
      void lock.takeOver().finally(() => live && setTakingOver(false));
    };

    const begin = async () => {
      // The desktop host keeps one window per data directory itself.
      if (!isHostPresent() && !(await lock.tryAcquire())) {
        if (!live) return;
        if (takeOverAtStart.current) takeOver.current();
        else setPhase({ kind: 'other-tab' });
        await lock.whenFree();
        if (!live) return;
        setPhase({ kind: 'loading' });
      }
      takeOverAtStart.current = false;
      const document = await lifecycle.start();
      if (!live) return;
      current = createRegisterStore(document, () => referenceRef.current);
      const store = current;
      unsubscribe = store.subscribe(() => saves.push(store.getDocument()));
      // The first register is stored like every change, once the shell has painted it: writing a
      // large register must not keep the office waiting for the first screen.
      saves.push(document);
      if (isHostPresent()) {
        uninstallGuard = installCloseGuard(
          createCloseGuard({
            isSettled: () => !saves.pending() && lifecycle.getSaveStatus().kind === 'saved',
            settle: finishSaves,
            onClosing: (on) => live && setClosing(on),
            confirm: confirmAction,
          }),
        );
      }
      setPhase({ kind: 'ready', store });
    };
    begin().catch((error: unknown) => {
      // Nothing was saved: the stored register stays as it is.
      lifecycle.stop();
      if (live) setPhase({ kind: 'failed', message: startFailedMessage(failureText(error)) });
    });

    return () => {
      live = false;
      unsubscribe();
      uninstallGuard();
      saves.flush();
      lifecycle.stop();
      activity.end();
      lock.release();
    };
  }, [session, createLifecycle]);

  const store = phase.kind === 'ready' ? phase.store : null;
  // For the start benchmark: the shell with the register is on the screen.
  useEffect(() => {
    if (store) performance.mark('dovrika:shell-shown');
  }, [store]);
  // A protective backup of the register as it is now; the list of backups follows.
  const backupDocument = useCallback(
    async (reason: typeof MANUAL_REASON) => {
      const lifecycle = lifecycleRef.current;
      if (!store || !lifecycle) return false;
      const made = await lifecycle.backupDocument(store.getDocument(), reason);
      if (made) await lifecycle.refreshBackups().catch(() => undefined);
      return made;
    },
    [store],
  );

  const chooseLanguage = (next: InterfaceLanguage) => {
    setInterfaceLanguage(next);
    storeLanguage(next);
    setLanguage(next);
  };
  const newSession = (takeOverFirst: boolean) => {
    takeOverAtStart.current = takeOverFirst;
    setSaveStatus({ kind: 'starting' });
    setPhase({ kind: 'loading' });
    setSession((n) => n + 1);
  };

  switch (phase.kind) {
    case 'loading':
      return <LoadingScreen language={language} />;
    case 'failed':
      return <StartFailedScreen language={language} message={phase.message} onRetry={() => newSession(false)} />;
    case 'other-tab':
      return <OtherTabScreen language={language} takingOver={takingOver} onTakeOver={() => takeOver.current()} />;
    case 'lost':
      return <LostScreen language={language} onTakeBack={() => newSession(true)} />;
    case 'ready':
      return (
        <>
          <Shell
            store={phase.store}
            referenceDate={referenceDate}
            language={language}
            onLanguage={chooseLanguage}
            saveStatus={saveStatus}
            savedEmphasis={emphasis}
            backupDocument={backupDocument}
            storage={lifecycleRef.current ?? undefined}
            backups={backups}
            storageInfo={storageInfo}
            onStorageInfo={setStorageInfo}
          />
          {closing && <ClosingNotice language={language} />}
        </>
      );
  }
}
