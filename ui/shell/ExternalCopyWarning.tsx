// Shown in the top bar for as long as the external copy fails.
import type { BackupStorageInfo } from '../data';
import { externalCopyWarning } from './externalCopyStatus';

export function ExternalCopyWarning({ info }: { info: BackupStorageInfo | null | undefined }) {
  const warning = externalCopyWarning(info);
  if (!warning) return null;
  return (
    <div className="topbar__copy-warning" role="alert" data-testid="external-copy-warning">
      {warning}
    </div>
  );
}
