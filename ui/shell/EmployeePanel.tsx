import { useEffect, useRef } from 'react';
import type { Employee } from '../domain';

export interface EmployeePanelProps {
  employee: Employee;
  onClose(): void;
  onEdit(): void;
}

/** The selected employee beside the current view, until the full record card takes its place. */
export function EmployeePanel({ employee, onClose, onEdit }: EmployeePanelProps) {
  const closeRef = useRef<HTMLButtonElement>(null);
  useEffect(() => closeRef.current?.focus(), [employee.id]);
  return (
    <aside className="employee-panel" aria-labelledby="employee-panel-name" onKeyDown={(event) => event.key === 'Escape' && onClose()}>
      <div className="employee-panel__head">
        <div>
          <span className="kicker">Karton radnika</span>
          <h2 id="employee-panel-name" data-no-translate>
            {employee.name || '—'}
          </h2>
          <span className="employee-panel__code">
            Šifra <span data-no-translate>{employee.code}</span>
          </span>
        </div>
        <button type="button" className="dialog__close" aria-label="Zatvori" title="Zatvori" onClick={onClose} ref={closeRef}>
          ×
        </button>
      </div>
      <button type="button" className="button button--primary" onClick={onEdit}>
        Uredi podatke radnika
      </button>
    </aside>
  );
}
