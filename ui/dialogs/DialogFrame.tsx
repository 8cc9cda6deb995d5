// The frame every absence dialog shares: heading, scrolling body, error line and the buttons.
import type { ReactNode } from 'react';
import { DialogButtons } from '../widgets/DialogButtons';
import { DialogForm } from '../widgets/DialogForm';
import { Modal } from '../widgets/Modal';

interface DialogFrameProps {
  kicker: string;
  title: string;
  saveLabel: string;
  error: string | null;
  busy: boolean;
  onSubmit(): void;
  onClose(): void;
  children: ReactNode;
}

export function DialogFrame({ kicker, title, saveLabel, error, busy, onSubmit, onClose, children }: DialogFrameProps) {
  return (
    <Modal kicker={kicker} title={title} onClose={onClose}>
      <DialogForm className="absence-dialog" onSubmit={onSubmit}>
        <div className="dialog__body">{children}</div>
        <DialogButtons error={error}>
          <button type="button" className="button" onClick={onClose}>
            Odustani
          </button>
          <button type="submit" className="button button--primary" disabled={busy}>
            {saveLabel}
          </button>
        </DialogButtons>
      </DialogForm>
    </Modal>
  );
}
