// The employee record card: a panel sliding in over the current view with everything the
// office keeps about one employee. It changes nothing itself; every action goes to the shell.
import { useEffect, useMemo, useRef, useState } from 'react';
import type { AppState, Employee, EmploymentHistoryField, InterfaceLanguage, IsoDate } from '../domain';
import type { CardActions } from './cardActions';
import { cardView } from './cardModel';
import { recordSections } from './recordSectionsModel';
import { settlementView } from './settlementModel';
import { CardHead } from './CardHead';
import { AnswersPanel, StatutoryPanel } from './StatutoryPanel';
import { RecordSections } from './RecordSections';
import { SettlementPanel } from './SettlementPanel';
import { DangerZone } from './DangerZone';
import { CarryoverModal } from './CarryoverModal';

interface RecordCardProps {
  document: AppState;
  employee: Employee;
  today: IsoDate;
  language: InterfaceLanguage;
  /** The shell's one-shot request to open carry-over management as soon as the card shows. */
  carryoverRequested: boolean;
  onCarryoverRequestServed(): void;
  actions: CardActions;
}

// One card is open at a time; its name is found under this id by the views and tests around it.
const headingId = 'employee-panel-name';

export function RecordCard({ document, employee, today, language, carryoverRequested, onCarryoverRequestServed, actions }: RecordCardProps) {
  const closeRef = useRef<HTMLButtonElement>(null);
  const [editingAnswers, setEditingAnswers] = useState(false);
  const [carryoverOpen, setCarryoverOpen] = useState(false);
  const [busy, setBusy] = useState(false);

  const view = useMemo(
    () => cardView({ document, employee, today, editingAnswers, language }),
    [document, employee, today, editingAnswers, language],
  );
  const sections = useMemo(() => recordSections(employee, document, today, language), [employee, document, today, language]);
  const settlement = useMemo(() => settlementView(employee, view.calc, today, document.year, language), [employee, view.calc, today, document.year, language]);

  // Focus moves into the card; closing gives it back to what opened the card. The move waits
  // for the next frame: focusing forces a layout, which would otherwise be done twice, once
  // before the page's translation has rewritten the card's texts and once after.
  useEffect(() => {
    const opener = window.document.activeElement;
    const frame = requestAnimationFrame(() => closeRef.current?.focus({ preventScroll: true }));
    return () => {
      cancelAnimationFrame(frame);
      if (opener instanceof HTMLElement && opener.isConnected) opener.focus({ preventScroll: true });
    };
  }, []);

  useEffect(() => {
    if (!carryoverRequested) return;
    setCarryoverOpen(true);
    onCarryoverRequestServed();
  }, [carryoverRequested, onCarryoverRequestServed]);

  const guarded = async (action: () => Promise<boolean>) => {
    setBusy(true);
    try {
      return await action();
    } finally {
      setBusy(false);
    }
  };

  const answer = (field: EmploymentHistoryField, value: boolean) => void guarded(() => actions.answerHistory(field, value));

  return (
    // "employee-panel" keeps the name under which the shell's side panel was always found.
    <aside
      className="record-card employee-panel"
      aria-labelledby={headingId}
      onKeyDown={(event) => {
        if (event.key === 'Escape' && !carryoverOpen) actions.close();
      }}
    >
      <CardHead
        view={view}
        name={employee.name}
        code={employee.code}
        oib={employee.oib}
        headingId={headingId}
        onClose={actions.close}
        onEdit={actions.editEmployee}
        onOpenCarryover={() => setCarryoverOpen(true)}
        closeRef={closeRef}
      />
      <div className="record-card__body">
        <StatutoryPanel lines={view.statutory} />
        <AnswersPanel box={view.answers} departed={view.departed} busy={busy} onToggle={() => setEditingAnswers((on) => !on)} onAnswer={answer} />
        <dl className="card-details">
          {view.details.map((pair) => (
            <div key={pair.label}>
              <dt>{pair.label}</dt>
              <dd>{pair.value}</dd>
            </div>
          ))}
        </dl>
        {view.archivedLine && <p className="card-archived">{view.archivedLine}</p>}
        <RecordSections
          sections={sections}
          busy={busy}
          onRequest={actions.requestAbsence}
          onDelete={(kind, recordId) => void guarded(() => actions.deleteRecord(kind, recordId))}
        />
        <SettlementPanel view={settlement} onRecord={actions.recordPayout} onCancel={actions.cancelPayout} onArchive={actions.archive} />
        <DangerZone busy={busy} onDelete={() => void guarded(actions.deleteEmployee)} />
      </div>
      {carryoverOpen && (
        <CarryoverModal
          employee={employee}
          calc={view.calc}
          year={document.year}
          today={today}
          language={language}
          actions={actions}
          onClose={() => setCarryoverOpen(false)}
        />
      )}
    </aside>
  );
}
