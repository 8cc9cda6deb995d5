// The shell's one entry to the absence dialogs: shows the chooser or the dialog asked for, runs
// the save against the latest register and tells the shell which employee to show afterwards.
import { useMemo, useSyncExternalStore, type ComponentType } from 'react';
import type { AbsenceKind, InterfaceLanguage, IsoDate } from '../domain';
import { confirmAction as pageConfirm } from '../data';
import { translateText } from '../i18n';
import { runOperation, type RegisterStore } from '../state';
import { AnnualLeaveDialog } from './AnnualLeaveDialog';
import type { DialogContext } from './dialogContext';
import type { DialogProps } from './dialogProps';
import { KindChooser } from './KindChooser';
import type { AbsenceDialogRequest } from './request';
import { SickLeaveDialog } from './SickLeaveDialog';
import { ApprovedLeaveDialog, FamilyLeaveDialog, SpecialAbsenceDialog } from './StandaloneAbsenceDialog';
import { UnexcusedAbsenceDialog } from './UnexcusedAbsenceDialog';
import type { DialogActions } from './useSubmit';

const DIALOGS: Record<AbsenceKind, ComponentType<DialogProps>> = {
  leave: AnnualLeaveDialog,
  sick: SickLeaveDialog,
  unexcused: UnexcusedAbsenceDialog,
  family: FamilyLeaveDialog,
  approved: ApprovedLeaveDialog,
  special: SpecialAbsenceDialog,
};

type ConfirmFunction = (message: string, options?: { okLabel?: string; cancelLabel?: string }) => Promise<boolean>;

/** The confirmation shows the labels it is given as they are: the operation's labels are Croatian. */
function withTranslatedLabels(confirm: ConfirmFunction): ConfirmFunction {
  return (message, options) =>
    confirm(
      message,
      options && {
        ...(options.okLabel ? { okLabel: translateText(options.okLabel) } : {}),
        ...(options.cancelLabel ? { cancelLabel: translateText(options.cancelLabel) } : {}),
      },
    );
}

interface AbsenceDialogsProps {
  request: AbsenceDialogRequest;
  store: RegisterStore;
  referenceDate: IsoDate;
  language: InterfaceLanguage;
  /** Opens another request: the chooser hands over to the kind chosen. */
  onRequest(request: AbsenceDialogRequest): void;
  onClose(): void;
  /** After a save: the shell closes the dialog and shows the employee. */
  onSaved(employeeId: string): void;
  confirm?: ConfirmFunction;
  now?: () => Date;
}

export function AbsenceDialogs({ request, store, referenceDate, language, onRequest, onClose, onSaved, confirm = pageConfirm, now }: AbsenceDialogsProps) {
  const document = useSyncExternalStore(store.subscribe, store.getDocument);
  const ctx: DialogContext = useMemo(() => ({ document, today: referenceDate, language }), [document, referenceDate, language]);
  const actions: DialogActions = useMemo(
    () => ({
      confirm: (message) => confirm(message),
      async save(operation, input, employeeId, report) {
        const saved = await runOperation(
          {
            getDocument: store.getDocument,
            setDocument: store.setDocument,
            confirmAction: withTranslatedLabels(confirm),
            alert: report,
            today: () => referenceDate,
            now,
          },
          operation,
          input,
        );
        if (saved) onSaved(employeeId);
        return saved;
      },
    }),
    [confirm, store, referenceDate, now, onSaved],
  );

  if (request.kind === 'chooser') {
    return (
      <KindChooser
        modules={document.enabledModules}
        onClose={onClose}
        onChoose={(item) => onRequest({ kind: item.kind, employeeId: request.employeeId, approvedKind: item.approvedKind })}
      />
    );
  }
  const Dialog = DIALOGS[request.kind];
  // A new key per request, so that a dialog opened for another record starts from its own values.
  return <Dialog key={`${request.kind}:${request.employeeId ?? ''}:${request.recordId ?? ''}:${request.approvedKind ?? ''}`} ctx={ctx} request={request} actions={actions} onClose={onClose} />;
}
