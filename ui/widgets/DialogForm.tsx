// A dialog's form: the browser's own checks stay off (the dialog shows its own messages), and
// pressing the save button or Enter in a field calls onSubmit instead of leaving the page.
import type { ReactNode } from 'react';

export function DialogForm({ className, onSubmit, children }: { className: string; onSubmit(): unknown; children: ReactNode }) {
  return (
    <form
      className={`dialog__form ${className}`}
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        void onSubmit();
      }}
    >
      {children}
    </form>
  );
}
