// A dialog's footer: its error line when there is one, then its buttons at the right, the main one last.
import type { ReactNode } from 'react';

interface DialogButtonsProps {
  error?: string | null;
  /** What stands at the left, apart from the buttons (a delete button). */
  aside?: ReactNode;
  children: ReactNode;
}

export function DialogButtons({ error, aside, children }: DialogButtonsProps) {
  return (
    <div className="dialog__footer">
      {error && (
        <p className="form-error" role="alert">
          {error}
        </p>
      )}
      {aside}
      <div className="dialog__buttons">{children}</div>
    </div>
  );
}

/** The footer of a dialog whose one button closes it; the button takes the focus when the dialog opens. */
export function CloseButton({ label = 'Zatvori', focused = true, onClose }: { label?: string; focused?: boolean; onClose(): void }) {
  return (
    <DialogButtons>
      <button type="button" className={focused ? 'button dialog__primary-focus' : 'button'} onClick={onClose}>
        {label}
      </button>
    </DialogButtons>
  );
}
