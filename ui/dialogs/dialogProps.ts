// What the shell hands every absence dialog.
import type { DialogContext } from './dialogContext';
import type { KindRequest } from './request';
import type { DialogActions } from './useSubmit';

export interface DialogProps {
  ctx: DialogContext;
  request: KindRequest;
  actions: DialogActions;
  onClose(): void;
}
