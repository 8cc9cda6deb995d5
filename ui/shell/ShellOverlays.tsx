// What opens over the shell's views: the selected employee's record card, the employee form,
// the absence dialogs and the about dialog.
import { useMemo } from 'react';
import type { AppState, InterfaceLanguage, IsoDate } from '../domain';
import { RecordCard } from '../card/RecordCard';
import { cardActionsFor } from '../card/cardActions';
import { AbsenceDialogs } from '../dialogs/AbsenceDialogs';
import { EmployeeForm } from '../employee/EmployeeForm';
import type { createPageRunner, RegisterStore } from '../state';
import { AboutDialog } from './AboutDialog';
import type { ShellState } from './useShellState';

interface ShellOverlaysProps {
  document: AppState;
  store: RegisterStore;
  referenceDate: IsoDate;
  language: InterfaceLanguage;
  runner: ReturnType<typeof createPageRunner>;
  state: ShellState;
}

export function ShellOverlays({ document, store, referenceDate, language, runner, state }: ShellOverlaysProps) {
  const { selectedId, closeCard, editEmployee, requestAbsence } = state;
  const selected = selectedId ? document.employees.find((e) => e.id === selectedId) : undefined;
  const cardActions = useMemo(
    () => (selectedId ? cardActionsFor(selectedId, runner, { close: closeCard, editEmployee, requestAbsence }) : null),
    [selectedId, runner, closeCard, editEmployee, requestAbsence],
  );

  return (
    <>
      {selected && cardActions && (
        <RecordCard
          key={selected.id}
          document={document}
          employee={selected}
          today={referenceDate}
          language={language}
          carryoverRequested={state.carryoverRequest === selected.id}
          onCarryoverRequestServed={state.carryoverServed}
          actions={cardActions}
        />
      )}
      {state.form.open && (
        <EmployeeForm
          company={document}
          employeeId={state.form.employeeId}
          today={referenceDate}
          language={language}
          onClose={state.closeForm}
          onSave={state.saveFromForm}
        />
      )}
      {state.absenceRequest && (
        <AbsenceDialogs
          request={state.absenceRequest}
          store={store}
          referenceDate={referenceDate}
          language={language}
          onRequest={requestAbsence}
          onClose={state.closeAbsence}
          onSaved={state.absenceSaved}
        />
      )}
      {state.aboutOpen && <AboutDialog onClose={state.closeAbout} />}
    </>
  );
}
